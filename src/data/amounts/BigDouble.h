// BigDouble: the game's amount type, a number far beyond the range of a double.
//
// Design: a value type of a double mantissa and a signed 64-bit power-of-ten
// exponent. Every finite non-zero value is normalised to 1 <= |mantissa| < 10;
// zero is (0, 0). Not-a-number is a NaN mantissa; the infinities carry an
// infinite mantissa and the largest exponent, so the text writer and the
// comparisons recognise them by either part.
//
// The save files keep amounts as text, and texts are compared character by
// character in places, so the sum rule and the text form are fixed:
//  - a sum whose operands' exponents differ by more than 17 is the larger
//    operand unchanged; otherwise both mantissas are scaled to 10^14 units of
//    the larger exponent, added, rounded half-to-even to an integer and
//    normalised, so sums keep 15 significant digits and integer sums up to 15
//    digits are exact (0.1 + 0.2 == 0.3);
//  - equality is "same exponent and mantissas within 1e-18", or the same
//    infinity; NaN equals nothing, itself included.
//
// ToString writes the stored text form and Parse reads it back (see the .cpp
// for the exact rules). Parse throws instead of returning a silent zero: a text
// that is not a number raises AmountFormatError, a text the float reader makes
// NaN raises InvalidAmountError ("Invalid argument: " + text). Both derive from
// std::invalid_argument and can be told apart.
#pragma once

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mg {

// The text is not a number at all (empty, letters, a broken exponent).
class AmountFormatError : public std::invalid_argument {
  public:
    explicit AmountFormatError(std::string_view text);
    // The offending text, for callers that report it.
    const std::string& Text() const noexcept { return text_; }

  private:
    std::string text_;
};

// The text reads as a number, but one that is not a number (for example "nan"
// spelled other than "NaN"). Message: "Invalid argument: " + text.
class InvalidAmountError : public std::invalid_argument {
  public:
    explicit InvalidAmountError(std::string_view text);
    const std::string& Text() const noexcept { return text_; }

  private:
    std::string text_;
};

class BigDouble {
  public:
    // Zero.
    constexpr BigDouble() noexcept = default;
    // Implicit from the plain numbers, so formulas can write `cost * 2` or
    // `amount > 0` without ceremony. Integers of any width are taken (a list's
    // size included); those beyond 2^53 round to the nearest double.
    template <std::integral T>
    requires(!std::same_as<T, bool>) BigDouble(T value)
    noexcept  // NOLINT(google-explicit-constructor)
        : BigDouble(static_cast<double>(value)) {}
    BigDouble(double value) noexcept;  // NOLINT(google-explicit-constructor)
    BigDouble(float value) noexcept;   // NOLINT(google-explicit-constructor)
    // mantissa x 10^exponent, normalised. Reading a stored {mantissa, exponent}
    // pair back gives the same pair.
    BigDouble(double mantissa, std::int64_t exponent) noexcept;

    static BigDouble Zero() noexcept { return BigDouble(); }
    static BigDouble One() noexcept { return BigDouble(1); }
    static BigDouble NaN() noexcept;
    static BigDouble PositiveInfinity() noexcept;
    static BigDouble NegativeInfinity() noexcept;

    double Mantissa() const noexcept { return mantissa_; }
    std::int64_t Exponent() const noexcept { return exponent_; }

    // Inline: every comparison and sum asks them first.
    bool IsNaN() const noexcept { return mantissa_ != mantissa_; }
    bool IsPositiveInfinity() const noexcept { return IsInfinity() && mantissa_ > 0.0; }
    bool IsNegativeInfinity() const noexcept { return IsInfinity() && mantissa_ < 0.0; }
    // Either infinity.
    bool IsInfinity() const noexcept { return exponent_ == kInfinityExponent; }
    // Neither NaN nor an infinity.
    bool IsFinite() const noexcept { return !IsNaN() && !IsInfinity(); }
    bool IsZero() const noexcept { return mantissa_ == 0.0; }
    bool IsNegative() const noexcept { return mantissa_ < 0.0; }

    // The nearest double: +-infinity past its range, 0 below it.
    double ToDouble() const noexcept;

    // The stored text form ("0", "150", "1.5E+25", "NaN", "Infinity", ...).
    std::string ToString() const;
    // Reads any text ToString writes, and "10E+30" style texts with an
    // unnormalised mantissa. Throws AmountFormatError / InvalidAmountError.
    static BigDouble Parse(std::string_view text);
    // Parse without the exception: nullopt for a text that is not an amount.
    static std::optional<BigDouble> TryParse(std::string_view text) noexcept;

    BigDouble operator-() const noexcept;
    BigDouble Abs() const noexcept;
    // Rounding to whole numbers; values of 15 or more digits are whole already.
    BigDouble Floor() const noexcept;
    BigDouble Ceiling() const noexcept;
    BigDouble Round() const noexcept;

    // In line for the sum of two amounts too far apart to meet (the larger
    // one unchanged); every other sum out of line.
    BigDouble& operator+=(const BigDouble& other) noexcept {
        const auto left = static_cast<std::uint64_t>(exponent_);
        const auto right = static_cast<std::uint64_t>(other.exponent_);
        // Unsigned so that exponents at opposite ends cannot overflow.
        const std::uint64_t gap = exponent_ > other.exponent_ ? left - right : right - left;
        // Finite non-zero amounts, and only they, have 1 <= |mantissa| < 10.
        const double a = mantissa_ < 0.0 ? -mantissa_ : mantissa_;
        const double b = other.mantissa_ < 0.0 ? -other.mantissa_ : other.mantissa_;
        if (gap > kSumCutOff && a >= 1.0 && b >= 1.0 && a < 10.0 && b < 10.0) {
            if (other.exponent_ > exponent_) {
                *this = other;
            }
            return *this;
        }
        return Add(other);
    }
    BigDouble& operator-=(const BigDouble& other) noexcept;
    BigDouble& operator*=(const BigDouble& other) noexcept;
    BigDouble& operator/=(const BigDouble& other) noexcept;

    friend BigDouble operator+(BigDouble left, const BigDouble& right) noexcept {
        return left += right;
    }
    friend BigDouble operator-(BigDouble left, const BigDouble& right) noexcept {
        return left -= right;
    }
    friend BigDouble operator*(BigDouble left, const BigDouble& right) noexcept {
        return left *= right;
    }
    friend BigDouble operator/(BigDouble left, const BigDouble& right) noexcept {
        return left /= right;
    }

    // Inline, as comparisons are most of what the game does with amounts.
    friend bool operator==(const BigDouble& left, const BigDouble& right) noexcept {
        if (left.IsNaN() || right.IsNaN()) {
            return false;
        }
        if (left.IsInfinity() || right.IsInfinity()) {
            return left.mantissa_ == right.mantissa_ && left.exponent_ == right.exponent_;
        }
        const double difference = left.mantissa_ - right.mantissa_;
        return left.exponent_ == right.exponent_ && difference < kEqualityTolerance &&
               difference > -kEqualityTolerance;
    }
    friend bool operator<(const BigDouble& left, const BigDouble& right) noexcept {
        // Two positive amounts (no NaN among them) are the usual case.
        if (left.mantissa_ > 0.0 && right.mantissa_ > 0.0) {
            return LessPositive(left, right);
        }
        if (left.IsNaN() || right.IsNaN()) {
            return false;
        }
        return Less(left, right);
    }
    friend bool operator<=(const BigDouble& left, const BigDouble& right) noexcept {
        if (left.mantissa_ > 0.0 && right.mantissa_ > 0.0) {
            return !LessPositive(right, left);
        }
        if (left.IsNaN() || right.IsNaN()) {
            return false;
        }
        return !Less(right, left);
    }
    friend bool operator>(const BigDouble& left, const BigDouble& right) noexcept {
        return right < left;
    }
    friend bool operator>=(const BigDouble& left, const BigDouble& right) noexcept {
        return right <= left;
    }

    // NaN when either is NaN.
    static BigDouble Min(const BigDouble& a, const BigDouble& b) noexcept;
    static BigDouble Max(const BigDouble& a, const BigDouble& b) noexcept;

    // value^power. Whole powers of any size are exact to double precision in
    // the mantissa; a negative value with a fractional power is NaN.
    static BigDouble Pow(const BigDouble& value, const BigDouble& power) noexcept;
    static BigDouble Pow(const BigDouble& value, double power) noexcept;
    // Logarithm of value to the base; NaN for value < 0, -infinity for 0.
    static double Log(const BigDouble& value, double base) noexcept;
    static double Log10(const BigDouble& value) noexcept;

    // The text form, so test failures and log lines show amounts readably.
    friend std::ostream& operator<<(std::ostream& out, const BigDouble& value);

  private:
    static constexpr std::int64_t kInfinityExponent = std::numeric_limits<std::int64_t>::max();
    static constexpr double kEqualityTolerance = 1e-18;
    // Beyond this many decades the smaller operand cannot reach the 15th
    // digit of a sum.
    static constexpr std::uint64_t kSumCutOff = 17;

    // The whole sum rule (operator+= takes the far-apart case in line).
    BigDouble& Add(const BigDouble& other) noexcept;

    // left < right for two amounts that are not NaN. Signs first, then the
    // exponents, then the mantissas. The infinities need no test of their
    // own: they carry the largest exponent, which orders them past every
    // finite amount of their sign.
    static bool Less(const BigDouble& left, const BigDouble& right) noexcept {
        const int leftSign = (left.mantissa_ > 0.0) - (left.mantissa_ < 0.0);
        const int rightSign = (right.mantissa_ > 0.0) - (right.mantissa_ < 0.0);
        if (leftSign != rightSign) {
            return leftSign < rightSign;
        }
        if (left.exponent_ == right.exponent_) {
            return left.mantissa_ < right.mantissa_;
        }
        return leftSign > 0 ? left.exponent_ < right.exponent_ : left.exponent_ > right.exponent_;
    }
    // Less for two positive amounts: exponents, then mantissas. Whether two
    // amounts share their exponent is a coin toss to the branch predictor, so
    // both tests are taken and combined without a branch.
    static bool LessPositive(const BigDouble& left, const BigDouble& right) noexcept {
        return (left.exponent_ < right.exponent_) |
               ((left.exponent_ == right.exponent_) & (left.mantissa_ < right.mantissa_));
    }

    // Normalize's common case (already normalised) is a few comparisons; the
    // rest is out of line.
    void Normalize() noexcept;
    void NormalizeOutOfRange() noexcept;
    std::string CarriedToString() const;

    double mantissa_ = 0.0;
    std::int64_t exponent_ = 0;
};

}  // namespace mg
