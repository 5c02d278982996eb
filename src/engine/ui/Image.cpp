/*
 * Draws a keyed picture, or else a panel built back to front from shadow, outline and fill. The
 * picture branch returns early, so gradient, outline and shadow affect panels alone. Panel
 * measures are in local units and share one scale taken from the box height.
 */
#include "engine/ui/Image.h"

#include "engine/render/PictureDraw.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace mg::engine {

void Image::Draw(DrawContext& context, const DrawPlacement& placement) {
    const Color colour = Multiply(GetColor(), placement.tint);
    if (!picture_.empty()) {
        DrawPicture(context, picture_, placement, PictureStyle{colour, preserveAspect_});
        return;
    }
    const RectF& box = placement.rect;
    // Corners shrink with the panel, so a pressed button keeps its shape.
    const float scale = box.h / std::max(placement.localSize.y, 1e-4f);
    const float radius = radius_ * scale;
    Renderer& renderer = context.renderer;
    if (shadow_) {
        const float soft = shadow_->softness * scale;
        // Grown by half the softness on each side. The offset is y up but the box is y down, hence
        // the minus: {0, -6} moves it 6 lower at scale 1.
        const RectF at{box.x + shadow_->offset.x * scale - soft * 0.5f,
                       box.y - shadow_->offset.y * scale - soft * 0.5f, box.w + soft, box.h + soft};
        Color shade = shadow_->colour;
        shade.a *= colour.a;
        renderer.FillRoundedRect(at, radius + soft * 0.5f, shade, soft);
    }
    Color bottom = bottom_ ? Multiply(*bottom_, placement.tint) : colour;
    // Assigned, not multiplied, since colour.a already includes the tint.
    bottom.a = colour.a * (bottom_ ? bottom_->a : 1.0f);
    if (outlineWidth_ > 0.0f) {
        Color edge = Multiply(outlineColour_, placement.tint);
        edge.a *= colour.a;
        renderer.FillRoundedRect(box, radius, edge);
        const float inset = outlineWidth_ * scale;
        const RectF inner{box.x + inset, box.y + inset, box.w - 2 * inset, box.h - 2 * inset};
        // Radius 20 with inset 3 gives 17, which keeps both corners concentric.
        renderer.FillRoundedRect(inner, std::max(radius - inset, 0.0f), colour, bottom);
        return;
    }
    renderer.FillRoundedRect(box, radius, colour, bottom);
}

}  // namespace mg::engine
