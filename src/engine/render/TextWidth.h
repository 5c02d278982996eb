// How wide a Text's string is on one line, measured from the typeface
// without drawing it: what a layout that puts something beside a text needs
// before (or without) any frame being drawn, as in a headless run.
#pragma once

#include <optional>

namespace mg::engine {

class App;
class Text;

// In the text's own units (its font size's), before any shrinking to its
// box; 0 for an empty string. Nothing when the app has no fonts (a scene
// without a view) or the typeface cannot be opened.
std::optional<float> NaturalWidth(App& app, const Text& text);

}  // namespace mg::engine
