// A wall clock for tests: it stands still at a set instant, with a set UTC
// offset, and moves only when a test moves it.
#pragma once

#include "base/WallClock.h"

#include <chrono>

namespace mg::test {

class TestClock final : public WallClock {
  public:
    explicit TestClock(TimePoint now, std::chrono::seconds utcOffset = {})
        : now_(now), utcOffset_(utcOffset) {}

    TimePoint Now() const override { return now_; }
    std::chrono::seconds UtcOffsetAt(TimePoint) const override { return utcOffset_; }

    // A negative span sets the clock back.
    void Advance(Ticks span) { now_ += span; }

  private:
    TimePoint now_;
    std::chrono::seconds utcOffset_;
};

}  // namespace mg::test
