// An axis-aligned rectangle in floats. In canvas space the origin is the
// canvas's top-left corner and y grows downward, as on screen.
#pragma once

namespace mg::engine {

struct RectF {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    constexpr float Right() const { return x + w; }
    constexpr float Bottom() const { return y + h; }
    constexpr float CentreX() const { return x + w * 0.5f; }
    constexpr float CentreY() const { return y + h * 0.5f; }
    constexpr bool Contains(float px, float py) const {
        return px >= x && px < x + w && py >= y && py < y + h;
    }
    constexpr bool Empty() const { return w <= 0.0f || h <= 0.0f; }

    friend constexpr bool operator==(const RectF&, const RectF&) = default;
};

}  // namespace mg::engine
