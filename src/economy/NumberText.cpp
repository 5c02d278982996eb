#include "economy/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace mg {

std::string ShortestFloatText(float value) {
    // Large enough for the widest fixed form of a float (39 digits and a sign).
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed);
    return std::string(buffer.data(), result.ptr);
}

std::string PercentText(double fraction, int decimals) {
    // Scaled in extended precision so the shift by two decimal places adds no
    // rounding of its own before the digits are chosen.
    const long double percent = static_cast<long double>(fraction) * 100.0L;
    std::array<char, 512> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*Lf%%", decimals, percent);
    return buffer.data();
}

}  // namespace mg
