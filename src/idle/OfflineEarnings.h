// OfflineEarnings: what time away is worth. The rule, without the scene:
//
//   minutes away = (now - saved time) in minutes
//   below 1 minute (a clock set back counts as negative): nothing
//   a rate that is not above zero: nothing
//   otherwise: rate x min(minutes away, cap)
//
// A missing or unreadable saved time pays nothing: without a start there is
// no honest length of the absence.
#pragma once

#include "base/WallClock.h"
#include "data/amounts/BigDouble.h"

#include <optional>
#include <string_view>

namespace mg {

struct OfflineEarnings {
    // Minutes between the saved time and now; nullopt without a saved time.
    std::optional<double> minutesAway;
    // The grant; nullopt when nothing is earned.
    std::optional<BigDouble> idleCash;
};

OfflineEarnings ComputeOfflineEarnings(std::string_view savedTimeText, TimePoint now,
                                       std::string_view idleCashRateText, int maxIdleMinutes);

}  // namespace mg
