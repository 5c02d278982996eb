// The world camera: an orthographic view centred on its node, showing
// 2 × halfHeight world units from the bottom of the canvas to the top. The
// game's camera only ever moves vertically along the kitchen column; nothing
// here stops a sideways move, the camera controller simply never makes one.
// The scene renderer uses the first active camera it finds.
#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform2D.h"
#include "engine/scene/Vec2.h"

namespace mg::engine {

class Camera : public Component {
  public:
    static constexpr float kCanvasHalfWidth = 360.0f;
    static constexpr float kCanvasHalfHeight = 640.0f;

    explicit Camera(float halfHeight = 8.0f) : halfHeight_(halfHeight) {}

    float HalfHeight() const { return halfHeight_; }
    void SetHalfHeight(float halfHeight) { halfHeight_ = halfHeight > 0.01f ? halfHeight : 0.01f; }
    float UnitsToCanvas() const { return kCanvasHalfHeight / halfHeight_; }

    Color Background() const { return background_; }
    void SetBackground(Color colour) { background_ = colour; }

    // World units to canvas units (y up, origin bottom-left), and back.
    Transform2D WorldToCanvas() const {
        const Vec2 at = GetNode().WorldPosition();
        const float k = UnitsToCanvas();
        return Transform2D{
            k, 0.0f, 0.0f, k, kCanvasHalfWidth - at.x * k, kCanvasHalfHeight - at.y * k};
    }
    Vec2 ToCanvas(Vec2 world) const { return WorldToCanvas().Apply(world); }
    Vec2 ToWorld(Vec2 canvas) const { return WorldToCanvas().Inverse().Apply(canvas); }

  private:
    float halfHeight_;
    // Black until the scene picks its own.
    Color background_ = Color::FromHex(0x000000);
};

}  // namespace mg::engine
