// Where a graphic lands this frame, worked out by the scene renderer from the
// node's transform (through the world camera, or through the UI layout) so
// each graphic only fills its rectangle.
#pragma once

#include "base/Color.h"
#include "engine/render/RectF.h"
#include "engine/scene/Transform2D.h"
#include "engine/scene/Vec2.h"

namespace mg::engine {

struct DrawPlacement {
    // The destination in canvas units (top-left origin, y down), unrotated.
    RectF rect;
    // Clockwise on screen, about the rectangle's centre.
    float angleDegrees = 0.0f;
    // Mirrored by a negative scale.
    bool mirrored = false;
    // The node's own scale times any pressed-look scale (for UI, its
    // ancestors' scales too): what tweens animate.
    // Text rasterises without it, so a pulsing label is not re-rendered each
    // frame.
    Vec2 ownScale{1.0f, 1.0f};
    // Multiplied into the graphic's colour: a disabled button's dimming.
    Color tint{};
    // The rectangle's size before any transform (UI or world units): with
    // rect it gives how many canvas units one layout unit covers.
    Vec2 localSize{1.0f, 1.0f};

    // The placement of the local rectangle [min, min + size] (y up) under a
    // transform to canvas units with y up.
    static DrawPlacement Of(const Transform2D& toCanvasYUp, Vec2 localMin, Vec2 size);
};

inline Color Multiply(Color a, Color b) {
    return Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace mg::engine
