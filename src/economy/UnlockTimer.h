// UnlockTimer: the rules of a bought workstation's unlock timer, apart from
// the station that shows it.
//
// A timer is its end instant, stored as a time stamp text in the record
// (unlockEndTime), so it survives a restart: a start after the end opens the
// station at once. The super-cash price of skipping is 110 per hour of what
// is left, rounded to the nearest whole coin (halves to even) and never less
// than 1: skipping always costs something, and a timer that has already run
// out is opened for free by the station before any price is asked.
#pragma once

#include "base/WallClock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mg {

// The rewarded video takes this much off a running timer.
inline constexpr std::chrono::minutes kUnlockVideoReduction{30};

std::int32_t SuperCashCostForUnlocking(Ticks remaining);

// What the station shows while its timer runs.
struct UnlockTimerView {
    // "59s", "1h 5m".
    std::string timeText;
    // From 1 at purchase down to 0 at the end.
    float barValue = 0.0f;
    // "Unlock" once the video would finish the timer, "-30m" before.
    std::string rewardButtonText;
    std::string skipCostText;
};
UnlockTimerView UnlockTimerViewOf(Ticks remaining, float unlockWorkstationMinutes);

// The end of a timer of `minutes` started at `now`, as a time stamp text.
std::string UnlockEndTimeFrom(TimePoint now, float minutes);

// What is left of the timer ending at `endText` at `now`; nullopt when no
// timer runs (an empty or unreadable text).
std::optional<Ticks> UnlockRemaining(std::string_view endText, TimePoint now);

// The end moved earlier by the video's reduction; nullopt when no timer runs.
std::optional<std::string> ReducedUnlockEndTime(std::string_view endText);

}  // namespace mg
