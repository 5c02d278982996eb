// The decade of a double, floor(log10(x)), without calling log10 where the
// answer is certain.
//
// Normalising an amount needs the decade of its raw mantissa (a product in
// [1, 100), a quotient in (0.1, 10), a sum of 10^14 units, any double given to
// the constructor). The amount type has always taken it as
// floor(log10(x)), and every stored text depends on the exact bits that
// follow, so the fast answer must be the one log10 gives. It is, away from
// the powers of ten: the C library's log10 is off by a few ulp at most
// (glibc documents 2), and a magnitude at least 1e-11 (relative) inside a
// decade has a logarithm at least 4e-12 away from an integer, some 70 ulp
// even at 10^300 and far more below. So:
//  - inside a decade's band [10^k (1 + 1e-11), 10^(k+1) (1 - 1e-11)] the
//    decade is k, found from the binary exponent and one table comparison;
//  - exactly 10^k for k = 1..22 (where 10^k is a double) normalises to
//    (1, k) whichever integer log10 returns, since 10^k / 10^(k-1) is exactly
//    10 and is then divided down once more;
//  - anything else (the thin edges of the bands, subnormals, beyond 1e300)
//    is left to log10.
#pragma once

#include "data/amounts/PowersOfTen.h"

#include <array>
#include <bit>
#include <cstdint>

namespace mg::amounts_detail {

inline constexpr int kBandDecades = 300;
inline constexpr double kBandMargin = 1e-11;

// 10^k for k in [-kBandDecades - 1, kBandDecades + 1], each within an ulp.
constexpr double DecadePower(int k) {
    return k >= 0 ? kPowersOfTen[static_cast<std::size_t>(k)]
                  : 1.0 / kPowersOfTen[static_cast<std::size_t>(-k)];
}

struct DecadeBands {
    // Indexed by k + kBandDecades + 1.
    std::array<double, 2 * kBandDecades + 3> bottom{};
    std::array<double, 2 * kBandDecades + 3> top{};
};

constexpr DecadeBands MakeDecadeBands() {
    DecadeBands bands;
    for (int k = -kBandDecades - 1; k <= kBandDecades + 1; ++k) {
        const auto i = static_cast<std::size_t>(k + kBandDecades + 1);
        bands.bottom[i] = DecadePower(k) * (1.0 + kBandMargin);
        bands.top[i] = DecadePower(k + 1) * (1.0 - kBandMargin);
    }
    return bands;
}

inline constexpr DecadeBands kDecadeBands = MakeDecadeBands();

// floor(log10(magnitude)) for a positive magnitude where it is certain
// (see above); false where only log10 can tell.
inline bool CertainDecade(double magnitude, std::int64_t& decade) noexcept {
    if (!(magnitude >= 1e-300 && magnitude <= 1e300)) {
        return false;
    }
    const auto binaryExponent =
        static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7ff) - 1023;
    // floor(binaryExponent x log10 2), exact over the whole double range:
    // the decade or the one below it.
    int k = (binaryExponent * 78913) >> 18;
    auto index = static_cast<std::size_t>(k + kBandDecades + 1);
    // Added, not branched on: which of the two it is, is anyone's guess.
    const int above = magnitude > kDecadeBands.top[index] ? 1 : 0;
    k += above;
    index += static_cast<std::size_t>(above);
    if (magnitude >= kDecadeBands.bottom[index] && magnitude <= kDecadeBands.top[index]) {
        decade = k;
        return true;
    }
    if (k >= 1 && k <= 22 && magnitude == kPowersOfTen[static_cast<std::size_t>(k)]) {
        decade = k;
        return true;
    }
    return false;
}

}  // namespace mg::amounts_detail
