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
#include <functional>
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
    // A rasterisation's key; looked up by a view of it, so a frame that draws
    // what it drew before allocates nothing.
    struct RasterKey {
        std::string path;
        int width;
        int height;
        bool silhouette;
    };
    struct RasterKeyView {
        std::string_view path;
        int width;
        int height;
        bool silhouette;
    };
    struct RasterKeyCompare {
        using is_transparent = void;
        bool operator()(const RasterKey& a, const RasterKey& b) const { return Less(a, b); }
        bool operator()(const RasterKey& a, const RasterKeyView& b) const { return Less(a, b); }
        bool operator()(const RasterKeyView& a, const RasterKey& b) const { return Less(a, b); }
        template <class A, class B>
        static bool Less(const A& a, const B& b) {
            const std::string_view ap(a.path);
            const std::string_view bp(b.path);
            return std::tie(ap, a.width, a.height, a.silhouette) <
                   std::tie(bp, b.width, b.height, b.silhouette);
        }
    };
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    // The file each key asked for so far resolves to.
    const std::string& ResolvedPath(std::string_view key);

    std::map<RasterKey, TexturePtr, RasterKeyCompare> textures_;
    std::unordered_map<std::string, std::string, StringHash, std::equal_to<>> resolved_;
    std::unordered_map<std::string, bool> reportedMissing_;
};

}  // namespace mg::engine
