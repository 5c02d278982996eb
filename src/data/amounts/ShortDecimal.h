// The exact fast reading of the amount texts the game writes: "150",
// "1234.5", "-0.3", "1.5E+25", "3.2E+1000", "2.5E-7".
//
// A decimal of at most 19 digits (leading zeros included) whose digits w fit
// in 2^53 has at most 19 fraction digits, so it is w or w / 10^f with both
// operands exact doubles: one IEEE division gives the correctly rounded
// double, the very double std::from_chars returns for that text. Every other
// text (more digits, a leading "+", ".5", "5.", words, anything malformed) is
// declined, and the caller reads it on the general path, which also reports
// the errors.
#pragma once

#include "data/amounts/PowersOfTen.h"

#include <cstdint>
#include <string_view>

namespace mg::amounts_detail {

struct ShortDecimal {
    double mantissa = 0.0;
    std::int64_t exponent = 0;
    // Whether the text had an exponent part ("e" or "E").
    bool exponentForm = false;
    // Digits before the point (the first of them not 0 unless it is the only
    // one), and digits after it.
    int integerDigits = 0;
    int fractionDigits = 0;
};

namespace short_decimal {

inline constexpr int kMaxDigits = 19;
inline constexpr std::uint64_t kExactLimit = 1ULL << 53;
// Exponents of up to 18 digits cannot overflow an int64.
inline constexpr int kMaxExponentDigits = 18;

inline bool IsDigit(char c) noexcept {
    return static_cast<unsigned char>(c - '0') <= 9;
}

// Digits into `digits` (which wraps harmlessly past 19 digits: the caller
// declines those); returns how many.
inline int ReadDigits(const char*& p, const char* end, std::uint64_t& digits) noexcept {
    const char* const start = p;
    for (; p != end && IsDigit(*p); ++p) {
        digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    return static_cast<int>(p - start);
}

inline bool ReadExponent(const char* p, const char* end, std::int64_t& exponent) noexcept {
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    const auto length = end - p;
    if (length < 1 || length > kMaxExponentDigits) {
        return false;
    }
    std::int64_t value = 0;
    for (; p != end; ++p) {
        if (!IsDigit(*p)) {
            return false;
        }
        value = value * 10 + (*p - '0');
    }
    exponent = negative ? -value : value;
    return true;
}

}  // namespace short_decimal

// False when the text is not of the short exact kind; `read` is then unset.
[[gnu::always_inline]] inline bool ReadShortDecimal(std::string_view text,
                                                    ShortDecimal& read) noexcept {
    using namespace short_decimal;
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = p != end && *p == '-';
    if (negative) {
        ++p;
    }
    const bool leadingZero = p != end && *p == '0';
    std::uint64_t digits = 0;
    const int integerDigits = ReadDigits(p, end, digits);
    if (integerDigits == 0 || (leadingZero && integerDigits > 1)) {
        return false;
    }
    int fractionDigits = 0;
    if (p != end && *p == '.') {
        ++p;
        fractionDigits = ReadDigits(p, end, digits);
        if (fractionDigits == 0) {
            return false;
        }
    }
    if (integerDigits + fractionDigits > kMaxDigits || digits > kExactLimit) {
        return false;
    }
    read.exponentForm = p != end;
    if (read.exponentForm) {
        if ((*p != 'e' && *p != 'E') || !ReadExponent(p + 1, end, read.exponent)) {
            return false;
        }
    }
    double value = static_cast<double>(digits);
    if (fractionDigits > 0) {
        value /= kPowersOfTen[static_cast<std::size_t>(fractionDigits)];
    }
    read.mantissa = negative ? -value : value;
    read.integerDigits = integerDigits;
    read.fractionDigits = fractionDigits;
    return true;
}

}  // namespace mg::amounts_detail
