/*
 * Turns a timer's remaining time into the figures shown for it, and converts between stored end
 * texts and time spans. An end text is written from a start and a length, read back against the
 * current time, and can be replaced by one with an earlier end.
 */
#include "economy/UnlockTimer.h"

#include "data/amounts/StringUtils.h"
#include "data/time/TimeStamp.h"

#include <algorithm>
#include <cmath>

namespace mg {
namespace {

// 110 super cash per hour, as a per-second rate.
constexpr double kSuperCashPerSecond = 0.03055555559694767;

double Seconds(Ticks span) {
    return std::chrono::duration<double>(span).count();
}

}  // namespace

std::int32_t SuperCashCostForUnlocking(Ticks remaining) {
    // Narrowing to float drops the rate's tiny excess, so exact halves stay halves: 45 minutes
    // comes to about 82.5000001 as a double but 82.5 as a float, and costs 82 instead of 83.
    const auto cost = static_cast<float>(Seconds(remaining) * kSuperCashPerSecond);
    // rint rounds halves to even in the default rounding mode.
    const auto rounded = static_cast<std::int32_t>(std::rint(cost));
    return std::max(rounded, 1);
}

UnlockTimerView UnlockTimerViewOf(Ticks remaining, float unlockWorkstationMinutes) {
    UnlockTimerView view;
    view.timeText = StringUtils::TimeRemainingHelper(remaining);
    const double minutesLeft = Seconds(remaining) / 60.0;
    view.barValue = unlockWorkstationMinutes > 0.0f
                        ? static_cast<float>(minutesLeft / unlockWorkstationMinutes)
                        : 0.0f;
    view.rewardButtonText =
        remaining <= std::chrono::duration_cast<Ticks>(kUnlockVideoReduction) ? "Unlock" : "-30m";
    view.skipCostText = std::to_string(SuperCashCostForUnlocking(remaining));
    return view;
}

std::string UnlockEndTimeFrom(TimePoint now, float minutes) {
    const auto length = std::chrono::duration_cast<Ticks>(
        std::chrono::duration<double, std::ratio<60>>(static_cast<double>(minutes)));
    return TimeStamp::Write(now + length);
}

std::optional<Ticks> UnlockRemaining(std::string_view endText, TimePoint now) {
    try {
        const auto end = TimeStamp::Read(endText);
        if (!end) {
            return std::nullopt;
        }
        // Zero or negative once the end is reached, which keeps a finished timer apart from no
        // timer at all.
        return std::chrono::duration_cast<Ticks>(*end - now);
    } catch (const TimeStampFormatError&) {
        return std::nullopt;
    }
}

std::optional<std::string> ReducedUnlockEndTime(std::string_view endText) {
    try {
        const auto end = TimeStamp::Read(endText);
        if (!end) {
            return std::nullopt;
        }
        // Counted from the stored end, not from now: with 20 minutes left, the new end lies 10
        // minutes in the past.
        return TimeStamp::Write(*end - std::chrono::duration_cast<Ticks>(kUnlockVideoReduction));
    } catch (const TimeStampFormatError&) {
        return std::nullopt;
    }
}

}  // namespace mg
