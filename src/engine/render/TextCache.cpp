/*
 * Renders a string the first time its key is asked for and hands back the stored texture after
 * that. Get stamps the entry with the current frame number, and Trim advances that number and
 * drops entries whose stamp is too old. The map owns the textures; callers hold plain pointers.
 */
#include "engine/render/TextCache.h"

namespace mg::engine {
namespace {

int TtfAlign(LineAlign align) {
    switch (align) {
        case LineAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case LineAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case LineAlign::Centre:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

SDL_Texture* TextCache::Get(const TextKey& key, std::string_view text) {
    if (text.empty()) {
        return nullptr;
    }
    // The copy also supplies the terminating zero that SDL_ttf needs and a string_view doesn't
    // promise.
    auto lookup = std::make_pair(key, std::string(text));
    if (auto found = entries_.find(lookup); found != entries_.end()) {
        found->second.lastUsed = frame_;
        return found->second.texture.get();
    }
    FontLookup font = fonts_.Get(key.weight, key.pixelSize, key.outlinePixels);
    // Failures aren't stored, so the next call with the same key tries again.
    if (!font) {
        return nullptr;
    }
    const SDL_Color white{255, 255, 255, 255};
    SurfacePtr surface;
    if (key.wrapPixels > 0) {
        // Alignment is a setting on the font object and isn't passed to Fonts, so it is set before
        // each wrapped render.
        TTF_SetFontWrappedAlign(font.font, TtfAlign(key.align));
        surface.reset(TTF_RenderUTF8_Blended_Wrapped(font.font, lookup.second.c_str(), white,
                                                     static_cast<Uint32>(key.wrapPixels)));
    } else {
        surface.reset(TTF_RenderUTF8_Blended(font.font, lookup.second.c_str(), white));
    }
    if (!surface) {
        return nullptr;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // Taken before the move below empties the handle.
    SDL_Texture* raw = texture.get();
    entries_.emplace(std::move(lookup), Entry{std::move(texture), frame_});
    return raw;
}

void TextCache::Trim() {
    ++frame_;
    if (entries_.size() <= kSoftLimit) {
        return;
    }
    std::erase_if(entries_, [this](const auto& entry) {
        // A string last used in frame 100 survives frame 280 and goes in 281.
        return frame_ - entry.second.lastUsed > kKeepFrames;
    });
}

}  // namespace mg::engine
