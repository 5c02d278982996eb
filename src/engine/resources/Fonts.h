// The game's typeface (Quicksand, rounded and friendly) opened per weight,
// pixel size and outline width. SDL_ttf keeps the outline as state of an open
// font, so an outlined size is its own entry rather than a toggled flag.
#pragma once

#include "engine/resources/AssetFolder.h"

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace mg::engine {

enum class FontWeight { Regular, Medium, Bold };

struct FontLookup {
    TTF_Font* font = nullptr;
    // Why there is no font; empty on success.
    std::string error;

    explicit operator bool() const { return font != nullptr; }
};

class Fonts {
  public:
    explicit Fonts(AssetFolder assets);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    static std::string RelativePathOf(FontWeight weight);

    // A missing font file is reported once per weight in the device log.
    FontLookup Get(FontWeight weight, int pixelSize, int outlinePixels = 0);

  private:
    struct FontCloser {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };

    AssetFolder assets_;
    bool started_ = false;
    std::map<std::tuple<FontWeight, int, int>, std::unique_ptr<TTF_Font, FontCloser>> fonts_;
    std::map<FontWeight, bool> reportedMissing_;
};

}  // namespace mg::engine
