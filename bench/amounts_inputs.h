// The input pools of the JavaScript yardstick (../shared/bench/bigdouble-js),
// rebuilt value for value, so both sides time the same operations on the same
// inputs and only the ratio of one run matters.
//
// The yardstick draws every pool from a seeded 32-bit LCG whose seed depends
// only on the row's name. Everything here follows its arithmetic step by step:
// doubles where it uses doubles (the draws, Math.floor), 32-bit wrap-around
// where it uses Math.imul and >>> 0, and its exact text forms (Number's
// shortest digits, toFixed's round-half-up on the exact binary value), so a
// mantissa that reaches 10.00 or a tie of toFixed comes out as it does there.
#pragma once

#include "data/amounts/BigDouble.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mg::bench {

// Distinct inputs per row; a power of two so the index wraps with a mask.
inline constexpr std::size_t kPool = 4096;
inline constexpr std::size_t kPoolMask = kPool - 1;

// Numerical Recipes' 32-bit LCG, as the yardstick runs it.
class Lcg {
  public:
    explicit Lcg(std::uint32_t seed) : state_(seed) {}

    // The seed of a row: 12345, then seed * 31 + each character, mod 2^32.
    static Lcg ForRow(std::string_view name) {
        std::uint32_t seed = 12345;
        for (const char c : name) {
            seed = seed * 31u + static_cast<unsigned char>(c);
        }
        return Lcg(seed);
    }

    // [0, 1)
    double U() { return static_cast<double>(Next()) / 4294967296.0; }
    // [lo, hi], through the same double arithmetic as Math.floor(u * n).
    std::int64_t Int(std::int64_t lo, std::int64_t hi) {
        const double draw = static_cast<double>(Next()) / 4294967296.0;
        return lo + static_cast<std::int64_t>(std::floor(draw * static_cast<double>(hi - lo + 1)));
    }

  private:
    std::uint32_t Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_;
    }

    std::uint32_t state_;
};

// A mantissa in [1, 10) with full double precision, from two draws.
inline double FullMantissa(Lcg& r) {
    const double high = r.U();
    const double low = r.U();
    return 1.0 + 9.0 * (high + low / 4294967296.0);
}

// Number.prototype.toFixed(digits) for a positive double: the exact binary
// value rounded to `digits` decimals, a tie going to the larger neighbour.
inline std::string ToFixed(double value, int digits) {
    char exact[400];
    // A double's exact expansion has at most 1074 fraction digits; below 10
    // it has at most 52, which 60 fixed digits show in full.
    const auto end =
        std::to_chars(exact, exact + sizeof(exact), value, std::chars_format::fixed, 60).ptr;
    std::string text(exact, end);
    const std::size_t point = text.find('.');
    const std::size_t cut = point + 1 + static_cast<std::size_t>(digits);
    const bool up = text[cut] >= '5';
    text.resize(cut);
    if (up) {
        for (std::size_t i = text.size(); i-- > 0;) {
            if (text[i] == '.') {
                continue;
            }
            if (text[i] != '9') {
                ++text[i];
                break;
            }
            text[i] = '0';
            if (i == 0) {
                text.insert(text.begin(), '1');
            }
        }
    }
    return text;
}

inline double ReadNumber(std::string_view text) {
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Number(x.toFixed(d)) with d in 1..3: a mantissa like 1.5, 3.2 or 7.25.
inline double ShortMantissa(Lcg& r) {
    const auto digits = static_cast<int>(r.Int(1, 3));
    return ReadNumber(ToFixed(1.0 + 9.0 * r.U(), digits));
}

// String(x) of a number below 1e21: its shortest digits in fixed notation.
inline std::string NumberText(double value) {
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed).ptr;
    return std::string(buffer, end);
}

// "1.5E+25": the game's upper-case text.
inline std::string GameText(double mantissa, std::int64_t exponent) {
    return NumberText(mantissa) + "E+" + std::to_string(exponent);
}

// "1.5e+25": the lower-case text the yardstick builds its values from.
inline std::string LowerCaseText(double mantissa, std::int64_t exponent) {
    return NumberText(mantissa) + "e+" + std::to_string(exponent);
}

inline BigDouble Make(double mantissa, std::int64_t exponent) {
    return BigDouble::Parse(LowerCaseText(mantissa, exponent));
}

struct Pairs {
    std::vector<BigDouble> a;
    std::vector<BigDouble> b;
};

struct TextPairs {
    std::vector<std::string> a;
    std::vector<std::string> b;
};

// add_close (gaps 0..5, exponents from 5) and add_far (gaps 18..100, from 100):
// a random half of the pairs have the larger operand first.
inline Pairs AddPairs(std::string_view row, std::int64_t lowest, std::int64_t minGap,
                      std::int64_t maxGap) {
    Lcg r = Lcg::ForRow(row);
    Pairs pairs;
    for (std::size_t i = 0; i < kPool; ++i) {
        const std::int64_t ea = r.Int(lowest, 1200);
        const std::int64_t gap = r.Int(minGap, maxGap);
        const double xm = FullMantissa(r);
        BigDouble x = Make(xm, ea);
        const double ym = FullMantissa(r);
        BigDouble y = Make(ym, ea - gap);
        if (r.U() < 0.5) {
            pairs.a.push_back(x);
            pairs.b.push_back(y);
        } else {
            pairs.a.push_back(y);
            pairs.b.push_back(x);
        }
    }
    return pairs;
}

// mul and div: both operands with exponents 0..1200.
inline Pairs RandomPairs(std::string_view row) {
    Lcg r = Lcg::ForRow(row);
    Pairs pairs;
    for (std::size_t i = 0; i < kPool; ++i) {
        const double am = FullMantissa(r);
        pairs.a.push_back(Make(am, r.Int(0, 1200)));
        const double bm = FullMantissa(r);
        pairs.b.push_back(Make(bm, r.Int(0, 1200)));
    }
    return pairs;
}

// pow: a base like 1.15 and a whole power 1..1000 as an amount.
inline Pairs PowPairs() {
    Lcg r = Lcg::ForRow("pow");
    Pairs pairs;
    for (std::size_t i = 0; i < kPool; ++i) {
        pairs.a.emplace_back(ReadNumber(ToFixed(1.01 + 0.99 * r.U(), 2)));
        pairs.b.emplace_back(static_cast<double>(r.Int(1, 1000)));
    }
    return pairs;
}

// gte: half the pairs share the exponent, half have two random ones.
inline Pairs ComparePairs() {
    Lcg r = Lcg::ForRow("gte");
    Pairs pairs;
    for (std::size_t i = 0; i < kPool; ++i) {
        const std::int64_t ea = r.Int(0, 1200);
        const std::int64_t eb = r.U() < 0.5 ? ea : r.Int(0, 1200);
        const double am = FullMantissa(r);
        pairs.a.push_back(Make(am, ea));
        const double bm = FullMantissa(r);
        pairs.b.push_back(Make(bm, eb));
    }
    return pairs;
}

// toString_e25 / toString_e1000: short mantissas at the given exponents.
inline std::vector<BigDouble> ShortValues(std::string_view row, std::int64_t lo, std::int64_t hi) {
    Lcg r = Lcg::ForRow(row);
    std::vector<BigDouble> values;
    for (std::size_t i = 0; i < kPool; ++i) {
        const double m = ShortMantissa(r);
        values.push_back(Make(m, r.Int(lo, hi)));
    }
    return values;
}

// fromString_int: "150" style texts, 1..999999.
inline std::vector<std::string> IntegerTexts() {
    Lcg r = Lcg::ForRow("fromString_int");
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < kPool; ++i) {
        texts.push_back(std::to_string(r.Int(1, 999999)));
    }
    return texts;
}

// fromString_e25 / _e1000 / _e1000_lc: short mantissas written as text.
inline std::vector<std::string> ShortTexts(std::string_view row, std::int64_t lo, std::int64_t hi,
                                           bool lowerCase) {
    Lcg r = Lcg::ForRow(row);
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < kPool; ++i) {
        const double m = ShortMantissa(r);
        const std::int64_t e = r.Int(lo, hi);
        texts.push_back(lowerCase ? LowerCaseText(m, e) : GameText(m, e));
    }
    return texts;
}

// roundtrip_game / roundtrip_native: by thirds, two integers 1..999999, two
// e25 texts or two e1000 texts at most 3 decades apart. The native texts are
// the amount type's own writing of the same values.
inline TextPairs RoundTripTexts(std::string_view row, bool native) {
    Lcg r = Lcg::ForRow(row);
    TextPairs texts;
    const auto text = [native](double m, std::int64_t e) {
        return native ? Make(m, e).ToString() : GameText(m, e);
    };
    for (std::size_t i = 0; i < kPool; ++i) {
        const std::size_t shape = i % 3;
        if (shape == 0) {
            texts.a.push_back(std::to_string(r.Int(1, 999999)));
            texts.b.push_back(std::to_string(r.Int(1, 999999)));
            continue;
        }
        const std::int64_t ea = shape == 1 ? r.Int(21, 40) : r.Int(900, 1100);
        const std::int64_t eb = ea - r.Int(0, 3);
        const double am = ShortMantissa(r);
        texts.a.push_back(text(am, ea));
        const double bm = ShortMantissa(r);
        texts.b.push_back(text(bm, eb));
    }
    return texts;
}

}  // namespace mg::bench
