// The motions as closed forms of the phase, so any speed or frame rate gives
// the same pose for the same animation time.
#include "engine/anim/ProceduralMotion.h"

#include <cmath>
#include <numbers>

namespace mg::engine {

void ProceduralMotion::Evaluate(double phaseSeconds, AnimationPose& pose) const {
    const double angle = 2.0 * std::numbers::pi * frequency * phaseSeconds;
    const auto wave = static_cast<float>(std::sin(angle));
    pose.offset = {};
    pose.scale = {1.0f, 1.0f};
    pose.rotationDegrees = 0.0f;
    switch (kind) {
        case MotionKind::None:
            break;
        case MotionKind::Bob:
            // Up and down around the rest height, never below it.
            pose.offset.y = amplitude * 0.5f * (1.0f - std::cos(static_cast<float>(angle)));
            break;
        case MotionKind::WalkSway: {
            // A step lifts the figure twice per sway cycle; the body rocks.
            pose.offset.y = amplitude * std::fabs(wave);
            pose.rotationDegrees = angleDegrees * wave;
            break;
        }
        case MotionKind::Squash: {
            // Volume-keeping squash: wider as it gets shorter.
            const float squash = amplitude * wave;
            pose.scale = {1.0f + squash, 1.0f - squash};
            break;
        }
        case MotionKind::SleepTilt:
            // Leaning over, breathing slowly.
            pose.rotationDegrees = angleDegrees;
            pose.scale = {1.0f, 1.0f + amplitude * 0.5f * (1.0f + wave)};
            break;
    }
}

}  // namespace mg::engine
