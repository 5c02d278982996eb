// The 15-significant-digit general format of a double ("%.15g" with an
// upper-case E), written from integer digits instead of a general printf.
//
// A double is an integer times a power of two, so its value times 10^p is an
// exact fraction of 128-bit integers for every double the amount texts print
// (the mantissas in [1, 10) and the plain values from 1e-7 to 1e21). Rounding
// that fraction half-to-even to an integer of 15 digits is exactly the
// rounding printf and std::to_chars apply to the exact binary value, ties
// included. Where the fraction would not fit (other magnitudes), these
// functions say so and the caller takes the general path.
#pragma once

#include <cstdint>

namespace mg::amounts_detail {

// A positive double rounded to 15 significant digits: digits x 10^(decade - 14)
// with 10^14 <= digits < 10^15 (a carry to 10^15 raises the decade instead).
struct FifteenDigits {
    std::uint64_t digits = 0;
    int decade = 0;
};

// `decadeGuess` is where to start looking (off by one costs a retry).
// False when the value is outside what the exact fraction covers.
bool RoundToFifteenDigits(double magnitude, int decadeGuess, FifteenDigits& rounded) noexcept;

// The same for a mantissa in [1, 10), whose decade is known: a product and
// a shift. False outside [1, 10).
bool RoundMantissaToFifteenDigits(double magnitude, FifteenDigits& rounded) noexcept;

// The significant digits of `rounded` without trailing zeros, written at
// `out`; returns their count (1..15).
int WriteSignificantDigits(const FifteenDigits& rounded, char* out) noexcept;

// An exponent in plain decimal digits ("-7", "25", "1000"), at `out` (at
// least 24 characters); returns the end.
char* WriteExponent(std::int64_t exponent, char* out) noexcept;

// printf's "%.15g" of a finite non-zero value, with "E" for "e", written at
// `out` (at least 32 characters); returns the end, or nullptr when the value
// is outside the exact fraction's reach.
char* WriteGeneralFifteen(double value, int decadeGuess, char* out) noexcept;

}  // namespace mg::amounts_detail
