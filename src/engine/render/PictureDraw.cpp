/*
 * Turns a key and a placement into one textured draw: the canvas size becomes a rounded pixel
 * size, the picture lookup returns a texture for it, and the result is fitted, tinted and passed
 * to the renderer.
 */
#include "engine/render/PictureDraw.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Pictures.h"

#include <algorithm>
#include <cmath>

namespace mg::engine {

int RasterBucket(float pixels) {
    constexpr float kBase = 8.0f;
    constexpr float kStep = 1.125f;
    if (pixels <= kBase) {
        return static_cast<int>(kBase);
    }
    // The small subtraction keeps a size already on a step from being pushed up by float error.
    // For 100 pixels, 21.4 steps become 22, and 8 * 1.125^22 = 106.8 gives 107.
    const float steps = std::ceil(std::log(pixels / kBase) / std::log(kStep) - 1e-4f);
    const float size = std::ceil(kBase * std::pow(kStep, steps));
    return std::min(static_cast<int>(size), Pictures::kMaxPixels);
}

bool DrawPicture(DrawContext& context, std::string_view key, const DrawPlacement& placement,
                 const PictureStyle& style) {
    if (key.empty() || placement.rect.Empty()) {
        return false;
    }
    const float ppu = context.renderer.PixelsPerUnit();
    const PictureLookup picture =
        context.pictures.Get(key, RasterBucket(placement.rect.w * ppu),
                             RasterBucket(placement.rect.h * ppu), style.silhouette);
    if (!picture) {
        return false;
    }
    RectF dst = placement.rect;
    // The largest centred fit: a square texture in a 200x100 rectangle becomes 100x100, 50 units
    // in from the left.
    if (style.preserveAspect) {
        const SDL_Point size = TextureSize(picture.texture);
        const float aspect = static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1));
        const float fitW = std::min(dst.w, dst.h * aspect);
        const float fitH = fitW / aspect;
        dst = RectF{dst.CentreX() - fitW * 0.5f, dst.CentreY() - fitH * 0.5f, fitW, fitH};
    }
    TextureStyle drawStyle;
    drawStyle.tint = Multiply(style.tint, placement.tint);
    drawStyle.angleDegrees = placement.angleDegrees;
    drawStyle.pivotX = dst.w * 0.5f;
    drawStyle.pivotY = dst.h * 0.5f;
    // A flip in the style and a mirrored placement cancel out.
    drawStyle.flipX = style.flipX != placement.mirrored;
    drawStyle.flipY = style.flipY;
    context.renderer.DrawTexture(picture.texture, dst, drawStyle);
    return true;
}

}  // namespace mg::engine
