// The wall clock the game reads for every timer (boosts, unlock timers, offline
// time, the daily gift). It is injected: the desktop build reads the system
// clock, the headless build and the tests use a virtual clock they can set and
// advance. Standard C++ only, so the data layers can take one too.
#pragma once

#include <chrono>
#include <cstdint>

namespace mg {

// 100-nanosecond ticks: the resolution the save files store time stamps in.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// An instant in UTC.
using TimePoint = std::chrono::time_point<std::chrono::system_clock, Ticks>;

class WallClock {
  public:
    virtual ~WallClock() = default;
    // The present instant, in UTC.
    virtual TimePoint Now() const = 0;
    // Local time minus UTC at the given instant (daylight saving included).
    virtual std::chrono::seconds UtcOffsetAt(TimePoint utc) const = 0;
};

}  // namespace mg
