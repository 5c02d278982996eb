// A string drawn in the game's rounded typeface, in a box: the UiRect for UI
// text, WorldSize for text in the world. Font size is in the same units as
// the box (canvas units for UI, world units in the world).
//
// The string is rendered once per string and pixel size (TextCache) and then
// tinted, faded and scaled when drawn, so colour changes, fades and pulses
// cost nothing. The node's own scale stretches the rendered text instead of
// re-rendering it. Text that would overflow its box shrinks to fit unless
// told otherwise; an outline and a drop shadow keep labels readable over
// busy art.
#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/TextCache.h"

#include <string>

namespace mg::engine {

enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

class Text : public Graphic {
  public:
    Text() = default;
    explicit Text(std::string text, float fontSize = 36.0f, FontWeight weight = FontWeight::Bold)
        : text_(std::move(text)), fontSize_(fontSize), weight_(weight) {}

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    FontWeight Weight() const { return weight_; }
    void SetWeight(FontWeight weight) { weight_ = weight; }

    void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical = VerticalAlign::Middle) {
        horizontal_ = horizontal;
        vertical_ = vertical;
    }
    HorizontalAlign Horizontal() const { return horizontal_; }
    VerticalAlign Vertical() const { return vertical_; }

    // Breaks lines at the box's width.
    void SetWrap(bool wrap) { wrap_ = wrap; }
    void SetShrinkToFit(bool shrink) { shrinkToFit_ = shrink; }

    // Width in font units; 0 removes it.
    void SetOutline(Color colour, float width) {
        outlineColour_ = colour;
        outlineWidth_ = width;
    }
    // Offset in font units, y up ({0, -3} drops the shadow below).
    void SetShadow(Color colour, Vec2 offset) {
        shadowColour_ = colour;
        shadowOffset_ = offset;
        hasShadow_ = true;
    }
    void ClearShadow() { hasShadow_ = false; }

    void Draw(DrawContext& context, const DrawPlacement& placement) override;

  private:
    // Where the rendered texture lands, and the canvas units one of its
    // pixels covers.
    struct TextLayout {
        float scale = 1.0f;
        RectF rect;
    };

    TextKey KeyFor(float pixelsPerFontUnit, float boxWidthPixels) const;
    // Shrinks to the box if asked, then aligns in it.
    TextLayout Place(const RectF& box, SDL_Point pixels, float scale) const;
    void DrawOutline(DrawContext& context, const TextKey& fillKey, const TextLayout& layout,
                     float pixelsPerFontUnit, float alpha) const;

    std::string text_;
    float fontSize_ = 36.0f;
    FontWeight weight_ = FontWeight::Bold;
    HorizontalAlign horizontal_ = HorizontalAlign::Centre;
    VerticalAlign vertical_ = VerticalAlign::Middle;
    bool wrap_ = false;
    bool shrinkToFit_ = true;
    Color outlineColour_{};
    float outlineWidth_ = 0.0f;
    Color shadowColour_{};
    Vec2 shadowOffset_{};
    bool hasShadow_ = false;
};

}  // namespace mg::engine
