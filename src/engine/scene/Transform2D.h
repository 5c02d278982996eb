// An affine 2D transform (2x2 linear part plus translation), built from a
// node's position, rotation in degrees and scale in that order of application:
// scale first, then rotate, then translate. World transforms are the product of
// the ancestors' local transforms.
#pragma once

#include "engine/scene/Vec2.h"

namespace mg::engine {

struct Transform2D {
    // | a c tx |
    // | b d ty |
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    static Transform2D FromParts(Vec2 position, float rotationDegrees, Vec2 scale);

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Applies only the linear part: for directions and sizes.
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // The inverse; a degenerate transform (zero scale) inverts to identity.
    Transform2D Inverse() const;

    friend Transform2D operator*(const Transform2D& outer, const Transform2D& inner);
};

}  // namespace mg::engine
