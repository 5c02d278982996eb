// VirtualClock: a wall clock that only moves when told to. Headless runs
// advance it by game time each frame, scripts jump it forward or back
// ("advance-clock"), and tests set it to the instant a case needs. Offsets
// to UTC come from the C library's time zone unless a fixed one is given, so
// a test can pin the calendar regardless of the machine's zone.
#pragma once

#include "base/WallClock.h"

#include <chrono>
#include <optional>

namespace mg::engine {

class VirtualClock final : public WallClock {
  public:
    // Starts at `start`; offsets follow the machine's zone.
    explicit VirtualClock(TimePoint start) : now_(start) {}
    // Starts at `start` with the same offset at every instant.
    VirtualClock(TimePoint start, std::chrono::seconds fixedOffset)
        : now_(start), fixedOffset_(fixedOffset) {}

    TimePoint Now() const override { return now_; }
    std::chrono::seconds UtcOffsetAt(TimePoint utc) const override;

    void Set(TimePoint now) {
        now_ = now;
        pendingTicks_ = 0.0;
    }
    // A negative amount sets the clock back.
    void Advance(Ticks amount) { now_ += amount; }
    // Keeps the fraction of a tick that does not fit, so sixty steps of 1/60 s
    // add up to exactly one second.
    void AdvanceSeconds(double seconds);

  private:
    TimePoint now_;
    double pendingTicks_ = 0.0;
    std::optional<std::chrono::seconds> fixedOffset_;
};

}  // namespace mg::engine
