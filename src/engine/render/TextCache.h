// Rendered strings, kept as white textures and tinted when drawn, so a colour
// change or a fade never re-renders a string. A texture is keyed by everything
// that changes its pixels (weight, pixel size, outline, wrap width, line
// alignment and the string itself) and is reused as long as it is drawn.
//
// Counters that tick every frame (cash counting up) would otherwise fill the
// cache without bound, so strings not drawn for a few seconds are dropped
// once the cache holds more than a few hundred.
#pragma once

#include "engine/render/Texture.h"
#include "engine/resources/Fonts.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace mg::engine {

enum class LineAlign { Left, Centre, Right };

struct TextKey {
    FontWeight weight = FontWeight::Bold;
    int pixelSize = 32;
    int outlinePixels = 0;
    // 0 keeps the string on one line; otherwise lines wrap at this width.
    int wrapPixels = 0;
    LineAlign align = LineAlign::Centre;

    friend bool operator<(const TextKey& a, const TextKey& b) {
        return std::tie(a.weight, a.pixelSize, a.outlinePixels, a.wrapPixels, a.align) <
               std::tie(b.weight, b.pixelSize, b.outlinePixels, b.wrapPixels, b.align);
    }
};

class TextCache {
  public:
    static constexpr std::size_t kSoftLimit = 384;
    static constexpr std::uint64_t kKeepFrames = 180;

    TextCache(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

    // Null for an empty string or when the font is missing (reported once by
    // Fonts). The texture stays valid until the next Trim that finds it unused.
    SDL_Texture* Get(const TextKey& key, std::string_view text);

    // Advances the frame counter and drops long-unused strings when the cache
    // is large. Called once per rendered frame.
    void Trim();
    std::size_t Size() const { return entries_.size(); }

  private:
    struct Entry {
        TexturePtr texture;
        std::uint64_t lastUsed = 0;
    };

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    std::uint64_t frame_ = 0;
    std::map<std::pair<TextKey, std::string>, Entry, std::less<>> entries_;
};

}  // namespace mg::engine
