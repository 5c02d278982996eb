#include "engine/render/TextWidth.h"

#include "engine/app/App.h"
#include "engine/render/Text.h"
#include "engine/resources/Fonts.h"

#include <SDL_ttf.h>

namespace mg::engine {
namespace {

// One size for every measurement, large enough that rounding to whole
// pixels costs well under one percent of a width.
constexpr int kMeasurePixels = 96;

}  // namespace

std::optional<float> NaturalWidth(App& app, const Text& text) {
    if (text.GetText().empty()) {
        return 0.0f;
    }
    Fonts* fonts = app.Services().Find<Fonts>();
    if (fonts == nullptr) {
        return std::nullopt;
    }
    const FontLookup font = fonts->Get(text.Weight(), kMeasurePixels);
    int width = 0;
    if (!font || TTF_SizeUTF8(font.font, text.GetText().c_str(), &width, nullptr) != 0) {
        return std::nullopt;
    }
    return static_cast<float>(width) * text.FontSize() / static_cast<float>(kMeasurePixels);
}

}  // namespace mg::engine
