/*
 * Answers the boost button's questions by comparing the two stored end stamps with the clock
 * passed in. The queries change nothing, so their answers move only with the stamps and the clock.
 * AllSpeedBoostSpeedState combines the active and ready tests, and both remaining-time texts come
 * from one helper.
 */
#include "data/records/IdleManagerData.h"

#include "data/amounts/StringUtils.h"
#include "data/records/StampReading.h"
#include "data/time/TimeStamp.h"

#include <chrono>

namespace mg {

namespace {

using records_detail::IsUnsetStamp;
using records_detail::StampOrEarliest;

constexpr std::string_view kNeverStartedText = "0:00";

std::string RemainingText(const Observable<std::string>& endStamp, const WallClock& clock) {
    if (IsUnsetStamp(endStamp.Value())) {
        return std::string(kNeverStartedText);
    }
    // An end already past reaches the helper as a negative span.
    return StringUtils::TimeRemainingHelper(StampOrEarliest(endStamp.Value()) - clock.Now());
}

}  // namespace

IdleManagerData::IdleManagerData()
    : AllSpeedBoostEndDateTime(std::string(TimeStamp::kEarliestText)),
      AllSpeedBoostCooldownEndDateTime(std::string(TimeStamp::kEarliestText)) {}

bool IdleManagerData::AllSpeedBoostIsActive(const WallClock& clock) const {
    const std::string& end = AllSpeedBoostEndDateTime.Value();
    return !IsUnsetStamp(end) && StampOrEarliest(end) > clock.Now();
}

bool IdleManagerData::AllSpeedBoostReady(const WallClock& clock) const {
    const std::string& cooldownEnd = AllSpeedBoostCooldownEndDateTime.Value();
    // Strict as well: at the exact end of the cooldown the button still cools down, and it is
    // ready just after.
    return IsUnsetStamp(cooldownEnd) || clock.Now() > StampOrEarliest(cooldownEnd);
}

IdleManagerAllSpeedBoostState IdleManagerData::AllSpeedBoostSpeedState(
    const WallClock& clock) const {
    // The running boost is tested first, so it wins whether the cooldown stamp is unset or still
    // ahead.
    if (AllSpeedBoostIsActive(clock)) {
        return IdleManagerAllSpeedBoostState::ACTIVE;
    }
    return AllSpeedBoostReady(clock) ? IdleManagerAllSpeedBoostState::READY
                                     : IdleManagerAllSpeedBoostState::COOLDOWN;
}

float IdleManagerData::ActiveSpeedBoostTimeRemainingRatioValue(const WallClock& clock) const {
    const std::string& endText = AllSpeedBoostEndDateTime.Value();
    if (IsUnsetStamp(endText)) {
        return 0.0f;
    }
    const auto left = StampOrEarliest(endText) - clock.Now();
    if (left <= Ticks::zero()) {
        return 0.0f;
    }
    const double seconds = std::chrono::duration<double>(left).count();
    // With 7.5 seconds left this gives 7.5 / 30 = 0.25. The result stays within 1 only while the
    // end lies at most 30 seconds ahead.
    return static_cast<float>(seconds / kAllSpeedBoostSeconds);
}

std::string IdleManagerData::ActiveSpeedBoostTimeRemaining(const WallClock& clock) const {
    return RemainingText(AllSpeedBoostEndDateTime, clock);
}

std::string IdleManagerData::CooldownSpeedBoostTimeRemaining(const WallClock& clock) const {
    return RemainingText(AllSpeedBoostCooldownEndDateTime, clock);
}

}  // namespace mg
