// Key resolution, SVG text caching and per-size rasterisation (Pictures.h).
#include "engine/resources/Pictures.h"

#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>

namespace mg::engine {
namespace {

// Every pixel white, its alpha kept.
SurfacePtr Whitened(SurfacePtr surface) {
    // RGBA32 fixes the byte order as R, G, B, A on any platform, so the loop can write bytes 0 to
    // 2 and leave alpha in byte 3. If the conversion fails, the surface comes back with its own
    // colours.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        return surface;
    }
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are found by pitch because a row may be padded beyond 4 * w bytes.
        auto* row = static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            row[4 * x + 0] = 255;
            row[4 * x + 1] = 255;
            row[4 * x + 2] = 255;
        }
    }
    SDL_UnlockSurface(rgba.get());
    return rgba;
}

}  // namespace

// Setting an existing key replaces its target. Textures can stay, since they are stored under the
// final file path and not under the key.
void Pictures::Alias(std::string key, std::string target) {
    aliases_[std::move(key)] = std::move(target);
    // An alias can change what any key resolves to (they chain).
    resolved_.clear();
}

// Remembers the result of RelativePathOf per key. The returned reference survives later insertions
// but not the next Alias call, which empties the map.
const std::string& Pictures::ResolvedPath(std::string_view key) {
    if (auto found = resolved_.find(key); found != resolved_.end()) {
        return found->second;
    }
    return resolved_.emplace(std::string(key), RelativePathOf(key)).first->second;
}

std::string Pictures::RelativePathOf(std::string_view key) const {
    std::string resolved(key);
    // Aliases may chain ("Pizza" -> "Food/Pizza" -> "twemoji/1f355"); the
    // bound stops a cycle someone typed by mistake.
    for (int hop = 0; hop < 8; ++hop) {
        auto found = aliases_.find(resolved);
        if (found == aliases_.end()) {
            break;
        }
        resolved = found->second;
    }
    if (resolved.find('/') == std::string::npos) {
        resolved = "svg/" + resolved;
    }
    // A key that already carries the extension is left alone: "Panel.svg" becomes "svg/Panel.svg".
    if (!resolved.ends_with(".svg")) {
        resolved += ".svg";
    }
    return resolved;
}

// Returns a pointer into the text cache, good until Clear(), or null with *error filled in. A
// failed read is not cached, so a file that appears later is found.
const std::string* Pictures::SvgText(const std::string& relative, std::string* error) {
    if (auto cached = svgTexts_.find(relative); cached != svgTexts_.end()) {
        return &cached->second;
    }
    const std::filesystem::path path = assets_.Resolve(relative);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error =
            "Picture file " + path.string() + " is missing; " + AssetFolder::InstallHint(relative);
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return &svgTexts_.emplace(relative, text.str()).first->second;
}

PictureLookup Pictures::Get(std::string_view key, int width, int height, bool silhouette) {
    width = std::clamp(width, 1, kMaxPixels);
    // Zero or negative becomes 0, which tells the SVG loader to derive the height from the width;
    // 5000 becomes 2048.
    height = height <= 0 ? 0 : std::clamp(height, 1, kMaxPixels);
    const std::string& relative = ResolvedPath(key);
    if (auto cached = textures_.find(RasterKeyView{relative, width, height, silhouette});
        cached != textures_.end()) {
        return PictureLookup{cached->second.get(), {}};
    }
    RasterKey cacheKey{relative, width, height, silhouette};

    PictureLookup result;
    const std::string* svg = SvgText(relative, &result.error);
    if (svg != nullptr) {
        // The stream reads the cached text in place without copying it, so the text must stay put
        // until the surface is made.
        SDL_RWops* stream = SDL_RWFromConstMem(svg->data(), static_cast<int>(svg->size()));
        SurfacePtr surface(IMG_LoadSizedSVG_RW(stream, width, height));
        SDL_RWclose(stream);
        if (surface && silhouette) {
            surface = Whitened(std::move(surface));
        }
        if (!surface) {
            result.error = "Picture " + assets_.Resolve(relative).string() +
                           " could not be rasterised: " + IMG_GetError();
        } else if (TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
                   !texture) {
            result.error = "Picture " + relative + " could not become a texture: " + SDL_GetError();
        } else {
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
            // The raw pointer is taken before the move below hands ownership to the cache.
            result.texture = texture.get();
            textures_.emplace(std::move(cacheKey), std::move(texture));
            return result;
        }
    }
    // Tracked by the key as asked for, so two aliases of one missing file each log once.
    if (!reportedMissing_[std::string(key)]) {
        reportedMissing_[std::string(key)] = true;
        spdlog::warn("Picture \"{}\" unavailable: {}", key, result.error);
    }
    return result;
}

// Every texture pointer handed out by Get dangles after this. Aliases, resolved paths and the
// reported flags are kept.
void Pictures::Clear() {
    textures_.clear();
    svgTexts_.clear();
}

}  // namespace mg::engine
