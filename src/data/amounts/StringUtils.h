// StringUtils: the small text helpers of the HUD and dialogs.
#pragma once

#include "base/WallClock.h"

#include <string>
#include <string_view>

namespace mg {

class StringUtils {
  public:
    // "NEW YORK" -> "New York": lower case, then the first character and every
    // character after a space upper case. ASCII letters only; other bytes (UTF-8
    // included) pass through unchanged.
    static std::string CapitalizeFirstLetter(std::string_view value);

    // "12.5%" -> 0.125: every "%" removed, the rest read as a number and divided
    // by 100. Throws std::invalid_argument naming the text when the rest is not
    // a number.
    static double FromPercentageString(std::string_view value);

    // "2h", "1h 5m", "3m 7s", "59s", "0s". Takes the span in 100-ns ticks so a
    // difference of two time stamps passes straight in; std::chrono::seconds
    // and coarser spans convert implicitly. Whole days are not shown; negative
    // spans read "0s".
    static std::string TimeRemainingHelper(Ticks span);
};

}  // namespace mg
