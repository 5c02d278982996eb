// Text placement (Text.h): rasterise at the box's scale without the node's
// own scale, fit, align, then draw shadow, outline and fill in that order.
#include "engine/render/Text.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace mg::engine {
namespace {

// Orders the lines inside the texture, while Place puts the texture as a whole into the box.
// Centre leaves the switch for the shared return, which also catches a value outside the enum.
LineAlign ToLineAlign(HorizontalAlign align) {
    switch (align) {
        case HorizontalAlign::Left:
            return LineAlign::Left;
        case HorizontalAlign::Right:
            return LineAlign::Right;
        case HorizontalAlign::Centre:
            break;
    }
    return LineAlign::Centre;
}

}  // namespace

// Get supplies the fill texture, Place fits it to the box, and the shadow and fill share that one
// texture. DrawOutline fetches a second one at the same scale. Nothing is drawn if the fill can't
// be had.
void Text::Draw(DrawContext& context, const DrawPlacement& placement) {
    if (text_.empty() || placement.rect.Empty() || GetColor().a <= 0.0f) {
        return;
    }
    const float ppu = context.renderer.PixelsPerUnit();
    // Canvas units per font unit, without the node's own (animated) scale.
    const float ownY = std::max(std::fabs(placement.ownScale.y), 1e-4f);
    // Dividing by the node's scale keeps a pulsing label on one cached texture. A rect 100 high
    // for a local height of 50 at own scale 2 gives 1, so at 1.5 pixels per unit a font size of 36
    // renders at 54 pixels, whatever the pulse.
    const float unitScale = placement.rect.h / std::max(placement.localSize.y, 1e-4f) / ownY;
    // The wrap width leaves out the node's scale too, or line breaks would jump during a pulse.
    const float stillWidth = placement.rect.w / std::max(std::fabs(placement.ownScale.x), 1e-4f);

    const TextKey key = KeyFor(unitScale * ppu, stillWidth * ppu);
    SDL_Texture* fill = context.texts.Get(key, text_);
    if (fill == nullptr) {
        return;
    }
    // Rendered pixels back to canvas units, then the node's own scale.
    const TextLayout layout = Place(placement.rect, TextureSize(fill), ownY / ppu);
    const Color colour = Multiply(GetColor(), placement.tint);
    if (hasShadow_) {
        const float unitsToCanvas = unitScale * ownY;
        RectF at = layout.rect;
        at.x += shadowOffset_.x * unitsToCanvas;
        // Subtracted because the offset counts y upwards while canvas y runs down.
        at.y -= shadowOffset_.y * unitsToCanvas;
        TextureStyle shadow;
        // Only the text's alpha carries over, so the shadow keeps its own colour but fades with
        // the text.
        shadow.tint = Multiply(shadowColour_, Color{1, 1, 1, colour.a});
        context.renderer.DrawTexture(fill, at, shadow);
    }
    if (outlineWidth_ > 0.0f) {
        DrawOutline(context, key, layout, unitScale * ppu, colour.a);
    }
    TextureStyle style;
    style.tint = colour;
    context.renderer.DrawTexture(fill, layout.rect, style);
}

TextKey Text::KeyFor(float pixelsPerFontUnit, float boxWidthPixels) const {
    TextKey key;
    key.weight = weight_;
    // Rounding lets nearly equal scales share a texture, and the floor of 1 keeps tiny text from
    // asking for size 0.
    key.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * pixelsPerFontUnit)));
    key.align = ToLineAlign(horizontal_);
    // 0 means a single line in TextKey, so a wrapped box narrower than a pixel still has to give
    // 1.
    key.wrapPixels = wrap_ ? std::max(1, static_cast<int>(boxWidthPixels)) : 0;
    return key;
}

Text::TextLayout Text::Place(const RectF& box, SDL_Point pixels, float scale) const {
    float w = static_cast<float>(pixels.x) * scale;
    float h = static_cast<float>(pixels.y) * scale;
    // Height counts only for wrapped text; a single line may stand taller than its box. A 300 by
    // 30 line in a box 200 wide gets a fit of 2/3 and lands at 200 by 20. The scale shrinks along
    // with it because DrawOutline sizes its texture by it.
    if (shrinkToFit_ && (w > box.w || (wrap_ && h > box.h))) {
        const float fit = std::min(box.w / w, wrap_ ? box.h / h : 1.0f);
        scale *= fit;
        w *= fit;
        h *= fit;
    }
    float x = box.CentreX() - w * 0.5f;
    if (horizontal_ == HorizontalAlign::Left) {
        x = box.x;
    } else if (horizontal_ == HorizontalAlign::Right) {
        x = box.Right() - w;
    }
    float y = box.CentreY() - h * 0.5f;
    if (vertical_ == VerticalAlign::Top) {
        y = box.y;
    } else if (vertical_ == VerticalAlign::Bottom) {
        y = box.Bottom() - h;
    }
    return TextLayout{scale, RectF{x, y, w, h}};
}

void Text::DrawOutline(DrawContext& context, const TextKey& fillKey, const TextLayout& layout,
                       float pixelsPerFontUnit, float alpha) const {
    TextKey outlined = fillKey;
    // At least 1, since 0 would make the key equal to the fill's and return the fill texture
    // instead of an outline.
    outlined.outlinePixels =
        std::max(1, static_cast<int>(std::lround(outlineWidth_ * pixelsPerFontUnit)));
    SDL_Texture* outline = context.texts.Get(outlined, text_);
    if (outline == nullptr) {
        return;
    }
    // The outline texture is the fill grown by its width on every side.
    const SDL_Point size = TextureSize(outline);
    // Uses the rounded pixel width that was rendered, not outlineWidth_, so the glyphs line up
    // with the fill: 3 pixels at scale 0.5 shift the outline 1.5 units left and up.
    const float grow = static_cast<float>(outlined.outlinePixels) * layout.scale;
    TextureStyle style;
    style.tint = Multiply(outlineColour_, Color{1, 1, 1, alpha});
    context.renderer.DrawTexture(
        outline,
        RectF{layout.rect.x - grow, layout.rect.y - grow, static_cast<float>(size.x) * layout.scale,
              static_cast<float>(size.y) * layout.scale},
        style);
}

}  // namespace mg::engine
