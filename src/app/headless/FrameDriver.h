// FrameDriver: runs the app one fixed frame at a time and keeps the virtual
// wall clock in step with it, which is what makes a headless run behave like a
// phone: sixty frames of game are one second on the wall clock.
//
// While the app is paused no frame runs, but time still passes on the wall
// clock (a phone in the background keeps its clock), so "pause, wait, resume"
// is how a test sends the player away for a while.
#pragma once

#include "engine/app/App.h"
#include "engine/system/VirtualClock.h"

namespace mg {

class FrameDriver {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    FrameDriver(engine::App& app, engine::VirtualClock& clock, double frameSeconds = kFrameSeconds)
        : app_(app), clock_(clock), frameSeconds_(frameSeconds) {}

    // Runs up to `frames` frames; stops early once the app was asked to quit.
    // Answers how many ran.
    int RunFrames(int frames);
    // Lets `seconds` pass: as frames while running, on the clock alone while
    // paused. Rounded to whole frames.
    void PassTime(double seconds);

    int FramesFor(double seconds) const;
    double FrameSeconds() const { return frameSeconds_; }
    engine::App& App() { return app_; }
    engine::VirtualClock& Clock() { return clock_; }

  private:
    engine::App& app_;
    engine::VirtualClock& clock_;
    double frameSeconds_;
};

}  // namespace mg
