// The clocks of the running app. Game time is real time scaled and clamped per
// frame (a stall or a resume after a long pause never produces one giant step);
// routines, tweens and movement all read game time.
#pragma once

#include <cstdint>

namespace mg::engine {

struct GameTime {
    // Game seconds of the current frame (scaled by timeScale, clamped).
    double deltaSeconds = 0.0;
    // The same before scaling (still clamped).
    double unscaledDeltaSeconds = 0.0;
    // The logic step of FixedUpdate and triggers.
    double fixedDeltaSeconds = 0.02;
    // Game seconds since the app began.
    double seconds = 0.0;
    // Real seconds handed to Frame since the app began (unclamped).
    double realSeconds = 0.0;
    double timeScale = 1.0;
    // Frames run so far; the current frame's number during a frame.
    std::uint64_t frameCount = 0;
};

}  // namespace mg::engine
