/*
 * Turns a saved time, the present time and a rate text into the grant for time away. The minutes
 * are stored in the result before the other checks, so a caller can tell an absence that earned
 * nothing from an unknown one.
 */
#include "idle/OfflineEarnings.h"

#include "data/time/TimeStamp.h"

#include <algorithm>
#include <chrono>

namespace mg {
namespace {

std::optional<double> MinutesSince(std::string_view savedTimeText, TimePoint now) {
    std::optional<TimePoint> saved;
    try {
        saved = TimeStamp::Read(savedTimeText);
    } catch (const TimeStampFormatError&) {
        return std::nullopt;
    }
    if (!saved) {
        return std::nullopt;
    }
    return std::chrono::duration<double, std::ratio<60>>(now - *saved).count();
}

}  // namespace

OfflineEarnings ComputeOfflineEarnings(std::string_view savedTimeText, TimePoint now,
                                       std::string_view idleCashRateText, int maxIdleMinutes) {
    OfflineEarnings result;
    result.minutesAway = MinutesSince(savedTimeText, now);
    if (!result.minutesAway || !(*result.minutesAway >= 1.0)) {
        return result;
    }
    const std::optional<BigDouble> rate = BigDouble::TryParse(idleCashRateText);
    if (!rate || !(*rate > BigDouble(0))) {
        return result;
    }
    // A negative cap is treated as zero.
    const double cap = static_cast<double>(std::max(maxIdleMinutes, 0));
    const double minutes = std::min(*result.minutesAway, cap);
    if (minutes <= 0.0) {
        return result;  // a cap of zero pays nothing
    }
    // With a rate of 50, 300 minutes away and a cap of 120, the grant is 50 x 120 = 6000.
    result.idleCash = *rate * BigDouble(minutes);
    return result;
}

}  // namespace mg
