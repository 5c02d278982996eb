// The exact fast reading of the amount texts the game writes: "150",
// "1234.5", "-0.3", "1.5E+25", "3.2E+1000", "2.5E-7".
//
// A decimal of at most 19 significant digits whose digits w fit in 2^53 and
// that has at most 22 fraction digits is w or w / 10^f with both operands
// exact doubles, so one IEEE division gives the correctly rounded double, the
// very double std::from_chars returns for that text. Every other text (more
// digits, a leading "+", ".5", "5.", words, anything malformed) is declined,
// and the caller reads it on the general path, which also reports the errors.
#pragma once

#include "core/amounts/PowersOfTen.h"

#include <cstdint>
#include <string_view>

namespace mg::amounts_detail {

struct ShortDecimal {
    double mantissa = 0.0;
    std::int64_t exponent = 0;
    // Whether the text had an exponent part ("e" or "E").
    bool exponentForm = false;
};

namespace short_decimal {

inline constexpr int kMaxDigits = 19;
inline constexpr int kMaxFractionDigits = 22;
inline constexpr std::uint64_t kExactLimit = 1ULL << 53;
// Exponents of up to 18 digits cannot overflow an int64.
inline constexpr int kMaxExponentDigits = 18;

inline bool IsDigit(char c) noexcept {
    return c >= '0' && c <= '9';
}

// Digits into `digits`; leading zeros do not count towards the 19.
inline bool ReadDigits(const char*& p, const char* end, std::uint64_t& digits, int& significant,
                       int& count) noexcept {
    count = 0;
    for (; p != end && IsDigit(*p); ++p, ++count) {
        const auto digit = static_cast<std::uint64_t>(*p - '0');
        if (digits == 0 && digit == 0) {
            continue;
        }
        if (++significant > kMaxDigits) {
            return false;
        }
        digits = digits * 10 + digit;
    }
    return count > 0;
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
inline bool ReadShortDecimal(std::string_view text, ShortDecimal& read) noexcept {
    using namespace short_decimal;
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = p != end && *p == '-';
    if (negative) {
        ++p;
    }
    std::uint64_t digits = 0;
    int significant = 0;
    int count = 0;
    if (!ReadDigits(p, end, digits, significant, count)) {
        return false;
    }
    int fractionDigits = 0;
    if (p != end && *p == '.') {
        ++p;
        if (!ReadDigits(p, end, digits, significant, fractionDigits) ||
            fractionDigits > kMaxFractionDigits) {
            return false;
        }
    }
    if (digits > kExactLimit) {
        return false;
    }
    read.exponentForm = p != end;
    if (read.exponentForm) {
        if (*p != 'e' && *p != 'E') {
            return false;
        }
        if (!ReadExponent(p + 1, end, read.exponent)) {
            return false;
        }
    }
    double value = static_cast<double>(digits);
    if (fractionDigits > 0) {
        value /= kPowersOfTen[static_cast<std::size_t>(fractionDigits)];
    }
    read.mantissa = negative ? -value : value;
    return true;
}

}  // namespace mg::amounts_detail
