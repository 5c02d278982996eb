/*
 * Turns game time into fixed frames and moves the virtual clock beside them.
 */
#include "app/headless/FrameDriver.h"

#include "app/headless/SecondsArgument.h"

#include <algorithm>
#include <cmath>

namespace mg {

int FrameDriver::RunFrames(int frames) {
    int ran = 0;
    while (ran < frames && !app_.QuitRequested()) {
        app_.Step(frameSeconds_);
        // Asked after the step, so a frame that itself pauses the app adds no time.
        if (!app_.IsPaused()) {
            clock_.AdvanceSeconds(frameSeconds_);
        }
        ++ran;
    }
    return ran;
}

int FrameDriver::FramesFor(double seconds) const {
    // Callers check against the limit; the clamp keeps the count in an int.
    const double bounded = std::clamp(seconds, 0.0, kLongestHeadlessSeconds);
    // At 1/60 s a frame, 0.03 s is 1.8 frames and gives 2; 0.005 s gives none.
    return static_cast<int>(std::llround(bounded / frameSeconds_));
}

void FrameDriver::PassTime(double seconds) {
    if (app_.IsPaused()) {
        clock_.AdvanceSeconds(seconds);
        return;
    }
    RunFrames(FramesFor(seconds));
}

}  // namespace mg
