// What an animator produces for its sprite each frame: an offset, scale and
// rotation applied on top of the node's own transform, and the picture key to
// show. The view layer's sprite reads it; the animator never draws.
#pragma once

#include "engine/scene/Vec2.h"

#include <string>

namespace mg::engine {

struct AnimationPose {
    Vec2 offset{};
    Vec2 scale{1.0f, 1.0f};
    float rotationDegrees = 0.0f;
    // Empty: keep whatever picture the sprite has.
    std::string picture;
};

}  // namespace mg::engine
