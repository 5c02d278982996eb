/*
 * Turns a transformed local rectangle into an unrotated screen rectangle about the same centre,
 * plus an angle and a mirror flag.
 */
#include "engine/render/DrawPlacement.h"

#include "engine/render/Renderer.h"

#include <cmath>
#include <numbers>

namespace mg::engine {

DrawPlacement DrawPlacement::Of(const Transform2D& t, Vec2 localMin, Vec2 size) {
    const Vec2 centre = t.Apply(localMin + size * 0.5f);
    const Vec2 alongX = t.ApplyVector({size.x, 0.0f});
    const Vec2 alongY = t.ApplyVector({0.0f, size.y});
    const float w = alongX.Length();
    const float h = alongY.Length();
    DrawPlacement placement;
    // Flips y and steps up to the top edge: centre y 1000 and height 100 give 1280 - 1000 - 50 =
    // 230.
    placement.rect =
        RectF{centre.x - w * 0.5f, (Renderer::kCanvasHeight - centre.y) - h * 0.5f, w, h};
    placement.localSize = size;
    // Negative when one axis is flipped; flipping both is a half turn, not a mirror.
    placement.mirrored = (t.a * t.d - t.b * t.c) < 0.0f;
    // Counter-clockwise in y-up units reads clockwise-negative on screen.
    const float degrees = std::atan2(alongX.y, alongX.x) * 180.0f / std::numbers::pi_v<float>;
    placement.angleDegrees = std::fabs(degrees) < 1e-3f ? 0.0f : -degrees;
    return placement;
}

}  // namespace mg::engine
