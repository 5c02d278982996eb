// ReferenceBigDouble: the amount type as it was before its arithmetic and text
// forms were made fast, kept verbatim (only renamed) as the reference of the
// old algorithm. The comparison test runs it side by side with BigDouble over
// a large seeded sample and requires the same bits and the same texts; it is
// test code only and never part of the game.
//
// The reference throws the game's own AmountFormatError / InvalidAmountError,
// so the two readers are also compared on which error they raise.
#pragma once

#include "data/amounts/BigDouble.h"

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace mg::reference {

class ReferenceBigDouble {
  public:
    // Zero.
    constexpr ReferenceBigDouble() noexcept = default;
    // Implicit from the plain numbers, so formulas can write `cost * 2` or
    // `amount > 0` without ceremony. Integers of any width are taken (a list's
    // size included); those beyond 2^53 round to the nearest double.
    template <std::integral T>
    requires(!std::same_as<T, bool>) ReferenceBigDouble(T value)
    noexcept  // NOLINT(google-explicit-constructor)
        : ReferenceBigDouble(static_cast<double>(value)) {}
    ReferenceBigDouble(double value) noexcept;  // NOLINT(google-explicit-constructor)
    ReferenceBigDouble(float value) noexcept;   // NOLINT(google-explicit-constructor)
    // mantissa x 10^exponent, normalised. Reading a stored {mantissa, exponent}
    // pair back gives the same pair.
    ReferenceBigDouble(double mantissa, std::int64_t exponent) noexcept;

    static ReferenceBigDouble Zero() noexcept { return ReferenceBigDouble(); }
    static ReferenceBigDouble One() noexcept { return ReferenceBigDouble(1); }
    static ReferenceBigDouble NaN() noexcept;
    static ReferenceBigDouble PositiveInfinity() noexcept;
    static ReferenceBigDouble NegativeInfinity() noexcept;

    double Mantissa() const noexcept { return mantissa_; }
    std::int64_t Exponent() const noexcept { return exponent_; }

    bool IsNaN() const noexcept;
    bool IsPositiveInfinity() const noexcept;
    bool IsNegativeInfinity() const noexcept;
    bool IsInfinity() const noexcept;  // either infinity
    bool IsFinite() const noexcept;    // neither NaN nor an infinity
    bool IsZero() const noexcept { return mantissa_ == 0.0; }
    bool IsNegative() const noexcept { return mantissa_ < 0.0; }

    // The nearest double: +-infinity past its range, 0 below it.
    double ToDouble() const noexcept;

    // The stored text form ("0", "150", "1.5E+25", "NaN", "Infinity", ...).
    std::string ToString() const;
    // Reads any text ToString writes, and "10E+30" style texts with an
    // unnormalised mantissa. Throws AmountFormatError / InvalidAmountError.
    static ReferenceBigDouble Parse(std::string_view text);
    // Parse without the exception: nullopt for a text that is not an amount.
    static std::optional<ReferenceBigDouble> TryParse(std::string_view text) noexcept;

    ReferenceBigDouble operator-() const noexcept;
    ReferenceBigDouble Abs() const noexcept;
    // Rounding to whole numbers; values of 15 or more digits are whole already.
    ReferenceBigDouble Floor() const noexcept;
    ReferenceBigDouble Ceiling() const noexcept;
    ReferenceBigDouble Round() const noexcept;

    ReferenceBigDouble& operator+=(const ReferenceBigDouble& other) noexcept;
    ReferenceBigDouble& operator-=(const ReferenceBigDouble& other) noexcept;
    ReferenceBigDouble& operator*=(const ReferenceBigDouble& other) noexcept;
    ReferenceBigDouble& operator/=(const ReferenceBigDouble& other) noexcept;

    friend ReferenceBigDouble operator+(ReferenceBigDouble left,
                                        const ReferenceBigDouble& right) noexcept {
        return left += right;
    }
    friend ReferenceBigDouble operator-(ReferenceBigDouble left,
                                        const ReferenceBigDouble& right) noexcept {
        return left -= right;
    }
    friend ReferenceBigDouble operator*(ReferenceBigDouble left,
                                        const ReferenceBigDouble& right) noexcept {
        return left *= right;
    }
    friend ReferenceBigDouble operator/(ReferenceBigDouble left,
                                        const ReferenceBigDouble& right) noexcept {
        return left /= right;
    }

    friend bool operator==(const ReferenceBigDouble& left,
                           const ReferenceBigDouble& right) noexcept;
    friend bool operator<(const ReferenceBigDouble& left, const ReferenceBigDouble& right) noexcept;
    friend bool operator<=(const ReferenceBigDouble& left,
                           const ReferenceBigDouble& right) noexcept;
    friend bool operator>(const ReferenceBigDouble& left,
                          const ReferenceBigDouble& right) noexcept {
        return right < left;
    }
    friend bool operator>=(const ReferenceBigDouble& left,
                           const ReferenceBigDouble& right) noexcept {
        return right <= left;
    }

    // NaN when either is NaN.
    static ReferenceBigDouble Min(const ReferenceBigDouble& a,
                                  const ReferenceBigDouble& b) noexcept;
    static ReferenceBigDouble Max(const ReferenceBigDouble& a,
                                  const ReferenceBigDouble& b) noexcept;

    // value^power. Whole powers of any size are exact to double precision in
    // the mantissa; a negative value with a fractional power is NaN.
    static ReferenceBigDouble Pow(const ReferenceBigDouble& value,
                                  const ReferenceBigDouble& power) noexcept;
    static ReferenceBigDouble Pow(const ReferenceBigDouble& value, double power) noexcept;
    // Logarithm of value to the base; NaN for value < 0, -infinity for 0.
    static double Log(const ReferenceBigDouble& value, double base) noexcept;
    static double Log10(const ReferenceBigDouble& value) noexcept;

    // The text form, so test failures and log lines show amounts readably.
    friend std::ostream& operator<<(std::ostream& out, const ReferenceBigDouble& value);

  private:
    void Normalize() noexcept;

    double mantissa_ = 0.0;
    std::int64_t exponent_ = 0;
};

}  // namespace mg::reference
