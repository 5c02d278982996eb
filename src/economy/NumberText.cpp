#include "economy/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace mg {
namespace {

// A percent text reads the fraction to this many significant digits before it
// rounds, so a factor authored as 1.285 counts as 28.5% and not as the
// 28.4999... its binary form holds.
constexpr int kSignificantDigits = 15;

// |value| = 0.digits x 10^point: `point` digits stand before the decimal point.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int point = 0;
};

DecimalDigits SignificantDigitsOf(double value) {
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*e", kSignificantDigits - 1, value);
    const std::string_view text(buffer.data());
    DecimalDigits result;
    result.negative = text.front() == '-';
    const std::string_view mantissa = text.substr(result.negative ? 1 : 0);
    for (const char c : mantissa.substr(0, mantissa.find('e'))) {
        if (c != '.') {
            result.digits += c;
        }
    }
    int exponent = 0;
    const std::string_view power = mantissa.substr(mantissa.find('e') + 1);
    std::from_chars(power.data() + (power.front() == '+' ? 1 : 0), power.data() + power.size(),
                    exponent);
    result.point = exponent + 1;
    return result;
}

// Adds one to the last digit, carrying to the left; a carry out of the first
// digit becomes a new leading one.
void IncrementDigits(DecimalDigits& number) {
    for (auto digit = number.digits.rbegin(); digit != number.digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    number.digits.insert(number.digits.begin(), '1');
    ++number.point;
}

// Keeps `decimals` digits after the point, a half rounded away from zero (as
// the number formats of the desktop do), with at least one digit before it.
void RoundHalfAwayFromZero(DecimalDigits& number, int decimals) {
    if (number.point < 1) {
        number.digits.insert(0, static_cast<std::size_t>(1 - number.point), '0');
        number.point = 1;
    }
    const auto kept = static_cast<std::size_t>(number.point + decimals);
    const bool roundUp = kept < number.digits.size() && number.digits[kept] >= '5';
    number.digits.resize(kept, '0');
    if (roundUp) {
        IncrementDigits(number);
    }
    const auto leadingZeros =
        std::min(number.digits.find_first_not_of('0'), static_cast<std::size_t>(number.point - 1));
    number.digits.erase(0, leadingZeros);
    number.point -= static_cast<int>(leadingZeros);
}

}  // namespace

std::string ShortestFloatText(float value) {
    // Large enough for the widest fixed form of a float (39 digits and a sign).
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed);
    return std::string(buffer.data(), result.ptr);
}

std::string PercentText(double fraction, int decimals) {
    if (!std::isfinite(fraction)) {
        std::array<char, 32> buffer{};
        std::snprintf(buffer.data(), buffer.size(), "%f%%", fraction);
        return buffer.data();
    }
    DecimalDigits percent = SignificantDigitsOf(fraction);
    percent.point += 2;  // a fraction of one is a hundred percent
    RoundHalfAwayFromZero(percent, decimals);
    std::string text = percent.negative ? "-" : "";
    text += percent.digits.substr(0, static_cast<std::size_t>(percent.point));
    if (decimals > 0) {
        text += '.';
        text += percent.digits.substr(static_cast<std::size_t>(percent.point));
    }
    return text + '%';
}

}  // namespace mg
