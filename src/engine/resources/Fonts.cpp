/*
 * Opens the typeface through SDL_ttf on demand and keeps each opened font for the life of the
 * object. A request is answered from the map when it can be; otherwise the weight picks a file,
 * which is opened and stored. Failures come back as text in the lookup and are not stored, so a
 * later request tries the disk again. The map owns the fonts, so returned pointers must not
 * outlive the object.
 */
#include "engine/resources/Fonts.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <filesystem>

namespace mg::engine {

Fonts::Fonts(AssetFolder assets) : assets_(std::move(assets)) {
    started_ = TTF_Init() == 0;
    if (!started_) {
        spdlog::error("Text is off: SDL_ttf did not start: {}", TTF_GetError());
    }
}

Fonts::~Fonts() {
    // Fonts must close before the library shuts down.
    fonts_.clear();
    // TTF_Quit is called only to balance a TTF_Init that succeeded.
    if (started_) {
        TTF_Quit();
    }
}

std::string Fonts::RelativePathOf(FontWeight weight) {
    switch (weight) {
        case FontWeight::Regular:
            return "fonts/Quicksand-Regular.ttf";
        case FontWeight::Medium:
            return "fonts/Quicksand-Medium.ttf";
        case FontWeight::Bold:
            break;
    }
    return "fonts/Quicksand-Bold.ttf";
}

FontLookup Fonts::Get(FontWeight weight, int pixelSize, int outlinePixels) {
    // Clamping comes before the key is built, so sizes 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 512);
    outlinePixels = std::max(outlinePixels, 0);
    const auto key = std::make_tuple(weight, pixelSize, outlinePixels);
    if (auto found = fonts_.find(key); found != fonts_.end()) {
        return FontLookup{found->second.get(), {}};
    }
    FontLookup result;
    const std::string relative = RelativePathOf(weight);
    const std::filesystem::path path = assets_.Resolve(relative);
    if (!started_) {
        result.error = "SDL_ttf is not running";
    } else if (!std::filesystem::exists(path)) {
        result.error =
            "Font file " + path.string() + " is missing; " + AssetFolder::InstallHint(relative);
    } else if (TTF_Font* font = TTF_OpenFont(path.string().c_str(), pixelSize); font == nullptr) {
        result.error = "Font " + path.string() + " could not be opened: " + TTF_GetError();
    } else {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        TTF_SetFontOutline(font, outlinePixels);
        fonts_.emplace(key, font);
        result.font = font;
        return result;
    }
    // The flag is per weight, so a failure at another size stays out of the log but still returns
    // its error.
    if (!reportedMissing_[weight]) {
        reportedMissing_[weight] = true;
        spdlog::error("Text cannot be drawn: {}", result.error);
    }
    return result;
}

}  // namespace mg::engine
