// The fast amount arithmetic and text forms against the old algorithm
// (ReferenceBigDouble): over a large seeded sample of values and texts of
// every shape, every result must have the same bits and every text the same
// characters. The one intended difference is the top-exponent carry, checked
// on its own: the old writer printed an amount there as "10E+...", which read
// back as Infinity.
#include "data/amounts/BigDouble.h"
#include "data/amounts/ReferenceBigDouble.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace mg {
namespace {

using reference::ReferenceBigDouble;

constexpr std::int64_t kMaxExponent = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMinExponent = std::numeric_limits<std::int64_t>::min();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One amount built the same way in both implementations.
struct Pair {
    BigDouble fast;
    ReferenceBigDouble old;
};

Pair Make(double mantissa, std::int64_t exponent) {
    return {BigDouble(mantissa, exponent), ReferenceBigDouble(mantissa, exponent)};
}

Pair Make(double value) {
    return {BigDouble(value), ReferenceBigDouble(value)};
}

std::string Describe(const BigDouble& value) {
    std::ostringstream out;
    out.precision(17);
    out << value.Mantissa() << " x 10^" << value.Exponent();
    return out.str();
}

std::string Describe(const ReferenceBigDouble& value) {
    return Describe(BigDouble(value.Mantissa(), value.Exponent()));
}

bool SameBits(const BigDouble& fast, const ReferenceBigDouble& old) {
    return std::bit_cast<std::uint64_t>(fast.Mantissa()) ==
               std::bit_cast<std::uint64_t>(old.Mantissa()) &&
           fast.Exponent() == old.Exponent();
}

bool SameBits(double fast, double old) {
    return std::bit_cast<std::uint64_t>(fast) == std::bit_cast<std::uint64_t>(old);
}

// Collects mismatches; the test fails with the first few spelled out.
class Mismatches {
  public:
    void Add(const std::string& what) {
        if (count_++ < kShown) {
            ADD_FAILURE() << what;
        }
    }
    int Count() const { return count_; }

  private:
    static constexpr int kShown = 12;
    int count_ = 0;
};

// A seeded sample of amounts of every shape the game and its texts meet.
class Sample {
  public:
    explicit Sample(std::uint64_t seed) : random_(seed) {}

    double Uniform(double lo, double hi) {
        return std::uniform_real_distribution<>(lo, hi)(random_);
    }
    std::int64_t Int(std::int64_t lo, std::int64_t hi) {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(random_);
    }
    bool Coin() { return Int(0, 1) == 1; }

    // A mantissa in [1, 10): full precision, short, whole, or next to the
    // 15-digit carry, or on a 15-digit tie.
    double Mantissa() {
        switch (Int(0, 5)) {
            case 0:
            case 1:
                return Uniform(1.0, 10.0);
            case 2:
                return std::round(Uniform(1.0, 10.0) * 1000.0) / 1000.0;
            case 3:
                return static_cast<double>(Int(1, 9));
            case 4: {
                // Just below 10: the last few dozen doubles round to 10.
                double m = 10.0;
                for (std::int64_t i = Int(1, 60); i > 0; --i) {
                    m = std::nextafter(m, 0.0);
                }
                return m;
            }
            default:
                // Exact halves of the 15th digit: 1 + n / 2^15.
                return 1.0 + static_cast<double>(Int(1, 9 * 32768 - 1)) / 32768.0;
        }
    }

    // Exponents at every switch of the text form and at both ends.
    std::int64_t Exponent() {
        switch (Int(0, 6)) {
            case 0:
                return Int(-30, 30);
            case 1:
                return Int(-8, -6);
            case 2:
                return Int(19, 22);
            case 3:
                return Int(-1200, 1200);
            case 4:
                return Int(-1'000'000'000'000'000'000, 1'000'000'000'000'000'000);
            case 5:
                return kMaxExponent - Int(1, 4);
            default:
                return kMinExponent + Int(1, 4);
        }
    }

    Pair Amount() {
        const std::int64_t shape = Int(0, 19);
        if (shape == 0) {
            return Special();
        }
        if (shape < 4) {
            return Make(RawDouble());
        }
        const double sign = Int(0, 4) == 0 ? -1.0 : 1.0;
        return Make(sign * Mantissa(), Exponent());
    }

    // NaN, the infinities, the zeros.
    Pair Special() {
        const double values[] = {kNaN, kInf, -kInf, 0.0, -0.0};
        return Make(values[Int(0, 4)]);
    }

    // A double for the constructor: any bits, a few ulp from a power of ten
    // or from the edge of a decade band, a whole number, a short decimal.
    double RawDouble() {
        switch (Int(0, 4)) {
            case 0: {
                const auto bits = std::uniform_int_distribution<std::uint64_t>()(random_);
                return std::bit_cast<double>(bits);
            }
            case 1:
            case 2: {
                const auto k = static_cast<double>(Int(-325, 308));
                double x = std::pow(10.0, k) * (Coin() ? 1.0 : (Coin() ? 1 + 1e-11 : 1 - 1e-11));
                for (std::int64_t step = Int(-4, 4); step != 0; step += step > 0 ? -1 : 1) {
                    x = std::nextafter(x, step > 0 ? kInf : 0.0);
                }
                return Coin() ? x : -x;
            }
            case 3:
                return static_cast<double>(Int(-2'000'000'000'000'000, 2'000'000'000'000'000));
            default:
                return std::round(Uniform(-1e6, 1e6) * 100.0) / 100.0;
        }
    }

    // A pair of operands for a sum: exponents 0..20 apart, either sign, so
    // the 17-decade cut-off and cancellations are both met.
    std::pair<Pair, Pair> SumOperands() {
        if (Int(0, 3) == 0) {
            return {Amount(), Amount()};
        }
        const double sa = Int(0, 3) == 0 ? -1.0 : 1.0;
        const double sb = Int(0, 2) == 0 ? -1.0 : 1.0;
        const std::int64_t e = Int(0, 3) == 0 ? Exponent() : Int(-40, 40);
        const std::int64_t gap = Int(0, 20);
        if (Coin()) {
            // Whole numbers: sums of integers up to 15 digits are exact.
            const double a = static_cast<double>(Int(0, 999'999'999'999'999));
            const double b = static_cast<double>(Int(0, 999'999'999'999'999 / (gap + 1)));
            return {Make(sa * a), Make(sb * b)};
        }
        // At the bottom of the range the other operand goes above instead.
        const std::int64_t other = e < kMinExponent + gap ? e + gap : e - gap;
        return {Make(sa * Mantissa(), e), Make(sb * Mantissa(), other)};
    }

    // A text for the reader: what the writer writes, the same lower-case or
    // without "+", random decimals of every length, words, and junk.
    std::string Text(const std::string& written) {
        switch (Int(0, 5)) {
            case 0:
                return written;
            case 1: {
                std::string lower = written;
                for (char& c : lower) {
                    c = c == 'E' ? 'e' : c;
                }
                return lower;
            }
            case 2:
            case 3:
                return RandomDecimal();
            case 4: {
                const char* words[] = {"NaN",   "Infinity", "-Infinity", "nan", "inf", "",
                                       "+",     "-",        ".",         "e5",  "1e",  "+-1",
                                       "1E+-5", "0x1p3",    " 1",        "1 ",  "1,5", "1e+5e3"};
                return words[Int(0, 17)];
            }
            default: {
                std::string broken = RandomDecimal();
                const char junk[] = {'a', ' ', '.', '+', '-', 'e', 'E', ','};
                broken.insert(
                    static_cast<std::size_t>(Int(0, static_cast<std::int64_t>(broken.size()))), 1,
                    junk[Int(0, 7)]);
                return broken;
            }
        }
    }

  private:
    std::string Digits(std::int64_t count) {
        std::string digits;
        for (std::int64_t i = 0; i < count; ++i) {
            digits.push_back(static_cast<char>('0' + Int(0, 9)));
        }
        return digits;
    }

    std::string RandomDecimal() {
        const char* signs[] = {"", "", "", "-", "+"};
        std::string text = signs[Int(0, 4)];
        if (Int(0, 4) == 0) {
            // Few significant digits after many zeros: the fraction-digit limit.
            return text + "0." + std::string(static_cast<std::size_t>(Int(15, 30)), '0') +
                   Digits(Int(1, 4));
        }
        text += Digits(Int(0, 24));
        if (Coin()) {
            text += '.';
            text += Digits(Int(0, 24));
        }
        if (Coin()) {
            text += Coin() ? 'E' : 'e';
            const char* exponentSigns[] = {"", "+", "-"};
            text += exponentSigns[Int(0, 2)];
            text += Digits(Int(0, 20));
        }
        return text;
    }

    std::mt19937_64 random_;
};

constexpr int kAmounts = 40000;

TEST(BigDoubleMatchesReferenceTest, ConstructionAndArithmeticKeepEveryBit) {
    Sample sample(20261224);
    Mismatches mismatches;
    const auto check = [&](const char* op, const Pair& a, const Pair& b, const BigDouble& fast,
                           const ReferenceBigDouble& old) {
        if (!SameBits(fast, old)) {
            mismatches.Add(std::string(op) + " of " + Describe(a.old) + " and " + Describe(b.old) +
                           ": " + Describe(fast) + ", was " + Describe(old));
        }
    };
    for (int i = 0; i < kAmounts; ++i) {
        const Pair a = sample.Amount();
        check("construction", a, a, a.fast, a.old);
        const auto [x, y] = sample.SumOperands();
        check("+", x, y, x.fast + y.fast, x.old + y.old);
        check("-", x, y, x.fast - y.fast, x.old - y.old);
        const Pair b = sample.Amount();
        check("*", a, b, a.fast * b.fast, a.old * b.old);
        check("/", a, b, a.fast / b.fast, a.old / b.old);
        check("+", a, b, a.fast + b.fast, a.old + b.old);
        const Pair power = Make(sample.Coin() ? static_cast<double>(sample.Int(-1000, 1000))
                                              : sample.Uniform(-50.0, 50.0));
        check("Pow", a, power, BigDouble::Pow(a.fast, power.fast),
              ReferenceBigDouble::Pow(a.old, power.old));
        check("Floor", a, a, a.fast.Floor(), a.old.Floor());
        check("Round", a, a, a.fast.Round(), a.old.Round());
        if (!SameBits(a.fast.ToDouble(), a.old.ToDouble()) ||
            !SameBits(BigDouble::Log10(a.fast), ReferenceBigDouble::Log10(a.old))) {
            mismatches.Add("ToDouble or Log10 of " + Describe(a.old));
        }
        const bool fastOrder[] = {(a.fast < b.fast),  (a.fast <= b.fast), (a.fast == b.fast),
                                  (a.fast > b.fast),  (a.fast >= b.fast), (x.fast < y.fast),
                                  (x.fast >= y.fast), (x.fast == y.fast)};
        const bool oldOrder[] = {(a.old < b.old),  (a.old <= b.old), (a.old == b.old),
                                 (a.old > b.old),  (a.old >= b.old), (x.old < y.old),
                                 (x.old >= y.old), (x.old == y.old)};
        if (!std::equal(std::begin(fastOrder), std::end(fastOrder), std::begin(oldOrder))) {
            mismatches.Add("comparisons of " + Describe(a.old) + " and " + Describe(b.old));
        }
    }
    EXPECT_EQ(mismatches.Count(), 0);
}

// What writing the old way gives, but for the top-exponent carry.
bool IsTopExponentCarry(const ReferenceBigDouble& value) {
    const std::string text = value.ToString();
    return value.Exponent() == kMaxExponent - 1 &&
           (text.starts_with("10E") || text.starts_with("-10E"));
}

TEST(BigDoubleMatchesReferenceTest, WritingGivesTheSameTexts) {
    Sample sample(7);
    Mismatches mismatches;
    for (int i = 0; i < 2 * kAmounts; ++i) {
        // A quarter plain values of every decade, to exercise the plain writer.
        const Pair value =
            i % 4 == 0 ? Make(sample.Mantissa(), sample.Int(-8, 22)) : sample.Amount();
        if (IsTopExponentCarry(value.old)) {
            continue;
        }
        const std::string fast = value.fast.ToString();
        const std::string old = value.old.ToString();
        if (fast != old) {
            mismatches.Add(Describe(value.old) + " writes " + fast + ", was " + old);
        }
    }
    EXPECT_EQ(mismatches.Count(), 0);
}

enum class Outcome { kRead, kNotAnAmount, kInvalidArgument };

template <typename Amount>
Outcome Read(const std::string& text, Amount& value) {
    try {
        value = Amount::Parse(text);
        return Outcome::kRead;
    } catch (const AmountFormatError&) {
        return Outcome::kNotAnAmount;
    } catch (const InvalidAmountError&) {
        return Outcome::kInvalidArgument;
    }
}

TEST(BigDoubleMatchesReferenceTest, ReadingGivesTheSameAmountsAndErrors) {
    Sample sample(42);
    Mismatches mismatches;
    for (int i = 0; i < kAmounts; ++i) {
        const std::string text = sample.Text(sample.Amount().old.ToString());
        BigDouble fast = BigDouble::Zero();
        ReferenceBigDouble old = ReferenceBigDouble::Zero();
        const Outcome fastOutcome = Read(text, fast);
        const Outcome oldOutcome = Read(text, old);
        if (fastOutcome != oldOutcome || (fastOutcome == Outcome::kRead && !SameBits(fast, old))) {
            mismatches.Add('"' + text + "\" reads as " + Describe(fast) + ", was " + Describe(old));
        }
        if (BigDouble::TryParse(text).has_value() != (fastOutcome == Outcome::kRead)) {
            mismatches.Add('"' + text + "\": TryParse and Parse disagree");
        }
    }
    EXPECT_EQ(mismatches.Count(), 0);
}

// At the top exponent the carry of the 15-digit rounding has no higher
// exponent to go to: the mantissa keeps the digits that read back to it.
TEST(BigDoubleMatchesReferenceTest, TheTopExponentCarryReadsBackAsTheSameAmount) {
    double mantissa = 10.0;
    for (int i = 0; i < 30; ++i) {
        mantissa = std::nextafter(mantissa, 0.0);
        for (const double sign : {1.0, -1.0}) {
            const BigDouble value(sign * mantissa, kMaxExponent - 1);
            const ReferenceBigDouble old(sign * mantissa, kMaxExponent - 1);
            const BigDouble read = BigDouble::Parse(value.ToString());
            if (IsTopExponentCarry(old)) {
                EXPECT_TRUE(SameBits(read, ReferenceBigDouble(sign * mantissa, kMaxExponent - 1)))
                    << value.ToString();
                EXPECT_EQ(read.ToString(), value.ToString());
            } else {
                EXPECT_EQ(value.ToString(), old.ToString());
            }
        }
    }
}

}  // namespace
}  // namespace mg
