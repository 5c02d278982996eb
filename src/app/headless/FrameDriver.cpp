#include "app/headless/FrameDriver.h"

#include <cmath>

namespace mg {

int FrameDriver::RunFrames(int frames) {
    int ran = 0;
    while (ran < frames && !app_.QuitRequested()) {
        app_.Step(frameSeconds_);
        if (!app_.IsPaused()) {
            clock_.AdvanceSeconds(frameSeconds_);
        }
        ++ran;
    }
    return ran;
}

int FrameDriver::FramesFor(double seconds) const {
    return static_cast<int>(std::llround(seconds / frameSeconds_));
}

void FrameDriver::PassTime(double seconds) {
    if (app_.IsPaused()) {
        clock_.AdvanceSeconds(seconds);
        return;
    }
    RunFrames(FramesFor(seconds));
}

}  // namespace mg
