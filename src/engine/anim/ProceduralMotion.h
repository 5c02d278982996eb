// The small procedural motions a figure plays, as pure functions of a phase
// (seconds of animation time): a gentle idle bob, a walking sway, a squash and
// stretch while working, and a slow tilt while asleep.
#pragma once

#include "engine/anim/AnimationPose.h"

namespace mg::engine {

enum class MotionKind { None, Bob, WalkSway, Squash, SleepTilt };

struct ProceduralMotion {
    MotionKind kind = MotionKind::None;
    // Cycles per second at animator speed 1.
    float frequency = 1.0f;
    // Bob and sway: world units of offset; squash: fraction of scale; tilt and
    // sway: degrees (sway uses it for its rotation).
    float amplitude = 0.05f;
    float angleDegrees = 6.0f;

    // Fills offset, scale and rotation of `pose` for the phase; the picture is
    // left alone.
    void Evaluate(double phaseSeconds, AnimationPose& pose) const;
};

}  // namespace mg::engine
