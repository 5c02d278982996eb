/*
 * Prefers the fixed offset over the machine's zone, and moves the clock by whole ticks only.
 */
#include "engine/system/VirtualClock.h"

#include "engine/system/LocalTime.h"

#include <cmath>

namespace mg::engine {

std::chrono::seconds VirtualClock::UtcOffsetAt(TimePoint utc) const {
    return fixedOffset_ ? *fixedOffset_ : LocalUtcOffsetAt(utc);
}

void VirtualClock::AdvanceSeconds(double seconds) {
    pendingTicks_ += seconds * static_cast<double>(Ticks::period::den);
    // With 2.6 ticks pending, the clock moves 3 and -0.4 carries over.
    const double whole = std::round(pendingTicks_);
    pendingTicks_ -= whole;
    Advance(Ticks{static_cast<Ticks::rep>(whole)});
}

}  // namespace mg::engine
