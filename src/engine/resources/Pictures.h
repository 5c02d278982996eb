// Pictures by key, rasterised from SVG at the pixel size they are drawn at.
//
// A key names an SVG file of the asset folder: "twemoji/1f355" is
// twemoji/1f355.svg, a bare "Panel" is svg/Panel.svg, and Alias() lets the game
// give art a name of its own ("Pizza" -> "twemoji/1f355"). Each picture is
// rasterised once per pixel size and kept: callers ask for their on-screen size
// without the pressed-look or tween scale, so a pulsing button does not churn
// the cache. A missing file is reported once per key in the device log and the
// lookup names the file and the command that restores it.
#pragma once

#include "engine/render/Texture.h"
#include "engine/resources/AssetFolder.h"

#include <SDL.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace mg::engine {

struct PictureLookup {
    SDL_Texture* texture = nullptr;
    // Why there is no texture; empty on success.
    std::string error;

    explicit operator bool() const { return texture != nullptr; }
};

class Pictures {
  public:
    // Rasterising is capped so a runaway size cannot allocate gigabytes.
    static constexpr int kMaxPixels = 2048;

    Pictures(SDL_Renderer* renderer, AssetFolder assets)
        : renderer_(renderer), assets_(std::move(assets)) {}

    void Alias(std::string key, std::string target);
    // The asset-relative file a key stands for, aliases followed.
    std::string RelativePathOf(std::string_view key) const;
    std::filesystem::path PathOf(std::string_view key) const {
        return assets_.Resolve(RelativePathOf(key));
    }
    bool Exists(std::string_view key) const { return std::filesystem::exists(PathOf(key)); }

    // The picture fitted inside width × height pixels with its aspect kept; a
    // height of 0 sizes it by width alone. The texture stays owned by the
    // cache until Clear(). A silhouette keeps the picture's shape (its alpha)
    // and paints it all white, so a tint gives it any one colour: what an
    // outline is drawn from.
    PictureLookup Get(std::string_view key, int width, int height, bool silhouette = false);

    // Drops every rasterised picture (say, after the window's density
    // changed) and the SVG texts read so far.
    void Clear();
    std::size_t CachedCount() const { return textures_.size(); }

  private:
    const std::string* SvgText(const std::string& relative, std::string* error);

    SDL_Renderer* renderer_;
    AssetFolder assets_;
    std::unordered_map<std::string, std::string> aliases_;
    std::unordered_map<std::string, std::string> svgTexts_;
    std::map<std::tuple<std::string, int, int, bool>, TexturePtr> textures_;
    std::unordered_map<std::string, bool> reportedMissing_;
};

}  // namespace mg::engine
