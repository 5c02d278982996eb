// Every number of seconds a headless run is handed (the command line's
// --seconds, a script's `wait` and `advance-clock`) is read and bounded here,
// so no caller can pass on a value the frame count or the wall clock cannot
// hold: a double far beyond the clock's range does not fit its 64-bit tick
// count, and converting it would be undefined.
//
// The bound is one for all: about eleven and a half days, sixty million
// frames of game time. More would not finish in any useful time; a longer
// absence on the clock is a few `advance-clock` lines.
#pragma once

#include "base/Result.h"

#include <string_view>

namespace mg {

inline constexpr double kLongestHeadlessSeconds = 1'000'000.0;

enum class SecondsUse {
    // --seconds: game time to run, 0 to the bound.
    RunFor,
    // A script's wait: game time to run, 0 to the bound.
    Wait,
    // A script's advance-clock: the wall clock moves either way by up to the bound.
    MoveClock,
};

// The seconds `text` names, or why it cannot be used (without the caller's
// prefix): "'1.5s' is not a number of seconds", "cannot wait a negative time".
Result<double> ReadSeconds(std::string_view text, SecondsUse use);

}  // namespace mg
