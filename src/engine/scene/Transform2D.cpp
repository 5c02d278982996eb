/*
 * Builds, inverts and composes the 2D transforms that place nodes, treating points as column
 * vectors, so in a product the right-hand transform acts first.
 */
#include "engine/scene/Transform2D.h"

#include <cmath>
#include <numbers>

namespace mg::engine {

Transform2D Transform2D::FromParts(Vec2 position, float rotationDegrees, Vec2 scale) {
    const double radians = static_cast<double>(rotationDegrees) * std::numbers::pi / 180.0;
    const auto cosine = static_cast<float>(std::cos(radians));
    const auto sine = static_cast<float>(std::sin(radians));
    // Each scale factor multiplies a whole column, which applies it before the rotation: 90
    // degrees with scale (2, 3) gives a=0, b=2, c=-3, d=0, up to rounding.
    return Transform2D{cosine * scale.x, sine * scale.x, -sine * scale.y,
                       cosine * scale.y, position.x,     position.y};
}

Transform2D Transform2D::Inverse() const {
    const float determinant = a * d - b * c;
    // Avoids dividing by a determinant near zero; a uniform scale below about 1e-6 already lands
    // here.
    if (std::fabs(determinant) < 1e-12f) {
        return Transform2D{};
    }
    const float inv = 1.0f / determinant;
    Transform2D r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // The translation is undone through the inverted linear part, so r.a to r.d must be set first:
    // scale 2 with tx 10 gives r.a 0.5 and r.tx -5.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Transform2D operator*(const Transform2D& outer, const Transform2D& inner) {
    Transform2D r;
    r.a = outer.a * inner.a + outer.c * inner.b;
    r.b = outer.b * inner.a + outer.d * inner.b;
    r.c = outer.a * inner.c + outer.c * inner.d;
    r.d = outer.b * inner.c + outer.d * inner.d;
    r.tx = outer.a * inner.tx + outer.c * inner.ty + outer.tx;
    r.ty = outer.b * inner.tx + outer.d * inner.ty + outer.ty;
    return r;
}

}  // namespace mg::engine
