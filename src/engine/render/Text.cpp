// Text placement (Text.h): rasterise at the box's scale without the node's
// own scale, fit, align, then draw shadow, outline and fill in that order.
#include "engine/render/Text.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace mg::engine {
namespace {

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

void Text::Draw(DrawContext& context, const DrawPlacement& placement) {
    if (text_.empty() || placement.rect.Empty() || GetColor().a <= 0.0f) {
        return;
    }
    const float ppu = context.renderer.PixelsPerUnit();
    // Canvas units per font unit, without the node's own (animated) scale.
    const float ownY = std::max(std::fabs(placement.ownScale.y), 1e-4f);
    const float unitScale = placement.rect.h / std::max(placement.localSize.y, 1e-4f) / ownY;
    const float stillWidth = placement.rect.w / std::max(std::fabs(placement.ownScale.x), 1e-4f);

    TextKey key;
    key.weight = weight_;
    key.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * unitScale * ppu)));
    key.align = ToLineAlign(horizontal_);
    key.wrapPixels = wrap_ ? std::max(1, static_cast<int>(stillWidth * ppu)) : 0;
    SDL_Texture* fill = context.texts.Get(key, text_);
    if (fill == nullptr) {
        return;
    }

    // Rendered pixels back to canvas units, then the node's own scale.
    const SDL_Point size = TextureSize(fill);
    float scale = ownY / ppu;
    float w = static_cast<float>(size.x) * scale;
    float h = static_cast<float>(size.y) * scale;
    if (shrinkToFit_ && (w > placement.rect.w || (wrap_ && h > placement.rect.h))) {
        const float fit = std::min(placement.rect.w / w, wrap_ ? placement.rect.h / h : 1.0f);
        scale *= fit;
        w *= fit;
        h *= fit;
    }
    const RectF& box = placement.rect;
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

    const Color colour = Multiply(GetColor(), placement.tint);
    const float unitsToCanvas = unitScale * ownY;
    if (hasShadow_) {
        TextureStyle shadow;
        shadow.tint = Multiply(shadowColour_, Color{1, 1, 1, colour.a});
        const RectF at{x + shadowOffset_.x * unitsToCanvas, y - shadowOffset_.y * unitsToCanvas, w,
                       h};
        context.renderer.DrawTexture(fill, at, shadow);
    }
    if (outlineWidth_ > 0.0f) {
        TextKey outlined = key;
        outlined.outlinePixels =
            std::max(1, static_cast<int>(std::lround(outlineWidth_ * unitScale * ppu)));
        if (SDL_Texture* outline = context.texts.Get(outlined, text_); outline != nullptr) {
            const SDL_Point outlineSize = TextureSize(outline);
            const float grow = static_cast<float>(outlined.outlinePixels) * scale;
            TextureStyle style;
            style.tint = Multiply(outlineColour_, Color{1, 1, 1, colour.a});
            context.renderer.DrawTexture(
                outline,
                RectF{x - grow, y - grow, static_cast<float>(outlineSize.x) * scale,
                      static_cast<float>(outlineSize.y) * scale},
                style);
        }
    }
    TextureStyle style;
    style.tint = colour;
    context.renderer.DrawTexture(fill, RectF{x, y, w, h}, style);
}

}  // namespace mg::engine
