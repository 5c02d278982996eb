// Owning handles for SDL objects the presentation side keeps, so a cache entry
// or a renderer frees what it made exactly once and nothing is freed twice.
#pragma once

#include <SDL.h>

#include <memory>

namespace mg::engine {

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Pixel size of a texture, {0, 0} for none.
inline SDL_Point TextureSize(SDL_Texture* texture) {
    SDL_Point size{0, 0};
    if (texture != nullptr) {
        SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    }
    return size;
}

}  // namespace mg::engine
