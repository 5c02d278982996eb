/*
 * Reads the standard system clock at tick resolution, and leaves the offset at an instant to
 * LocalUtcOffsetAt.
 */
#include "engine/system/SystemClock.h"

#include "engine/system/LocalTime.h"

namespace mg::engine {

TimePoint SystemClock::Now() const {
    return std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::UtcOffsetAt(TimePoint utc) const {
    return LocalUtcOffsetAt(utc);
}

}  // namespace mg::engine
