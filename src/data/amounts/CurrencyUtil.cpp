// CurrencyUtil: amount-text arithmetic and the on-screen short form.
//
// The short form (Display) is built from the amount rounded to three
// significant digits: d1 d2 d3 and a decimal exponent E (9.996 carries to
// 1.00 with E raised, so 9,999 reads "10 K" and 999,600 reads "1 M"). With
// l = E mod 3 the point goes after digit l + 1, trailing zeros and a bare
// point are dropped, and the suffix names the power of 1000, k = E div 3:
// "", K, M, B, T, then aa .. zz. The digits come straight from a correctly
// rounded decimal conversion, never through float arithmetic, which would
// show 802,000 as "802. K" and 64,900 as "64.8 K".
//
// The two-letter suffixes end at "zz" (k = 680); from there the next letter
// would be punctuation, so larger amounts show as d.ddE+n with no suffix.
#include "data/amounts/CurrencyUtil.h"

#include <charconv>
#include <cstdint>

namespace mg {
namespace {

constexpr std::int64_t kNamedUnits = static_cast<std::int64_t>(CurrencyUtil::units.size());
constexpr std::int64_t kLetters = 26;
constexpr std::int64_t kLastLetterPair = kNamedUnits + kLetters * kLetters - 1;

// An amount of at least 1, rounded half-to-even to three significant digits.
struct ThreeDigits {
    char digits[3];
    std::int64_t exponent;  // decimal exponent of the first digit
};

ThreeDigits RoundToThreeDigits(const BigDouble& value) {
    // The mantissa is in [1, 10); to_chars rounds its exact binary value, so
    // ties are decided on the true digits.
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value.Mantissa(),
                                      std::chars_format::scientific, 2);
    // buffer: "d.dde+0x"; a carry to 10 shows as "1.00e+01".
    const bool carried = result.ptr - buffer >= 8 && buffer[7] == '1';
    return ThreeDigits{{buffer[0], buffer[2], buffer[3]}, value.Exponent() + (carried ? 1 : 0)};
}

std::int64_t FloorMod(std::int64_t value, std::int64_t divisor) {
    const std::int64_t remainder = value % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    return (value - FloorMod(value, divisor)) / divisor;
}

// The three digits with the point after `integerDigits` of them, trailing
// zeros after the point and a bare point dropped: 1.23, 12.3, 123, 1, 10.
std::string PlaceDigits(const ThreeDigits& rounded, std::int64_t integerDigits) {
    std::string text(rounded.digits, rounded.digits + integerDigits);
    std::string fraction(rounded.digits + integerDigits, rounded.digits + 3);
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    if (!fraction.empty()) {
        text += '.';
        text += fraction;
    }
    return text;
}

std::string SuffixOfPower(std::int64_t powerOf1000) {
    if (powerOf1000 < kNamedUnits) {
        return std::string(CurrencyUtil::units[static_cast<std::size_t>(powerOf1000)]);
    }
    const std::int64_t n = powerOf1000 - kNamedUnits;
    return std::string{static_cast<char>(CurrencyUtil::charA + n / kLetters),
                       static_cast<char>(CurrencyUtil::charA + n % kLetters)};
}

bool IsShownAsEmpty(const BigDouble& value) {
    return value.IsNaN() || value < BigDouble::One();
}

}  // namespace

bool CurrencyUtil::LessThanEqualTo(std::string_view curr1, std::string_view curr2) {
    return BigDouble::Parse(curr1) <= BigDouble::Parse(curr2);
}

bool CurrencyUtil::GreaterThanEqualTo(std::string_view curr1, std::string_view curr2) {
    return BigDouble::Parse(curr1) >= BigDouble::Parse(curr2);
}

bool CurrencyUtil::GreaterThan(std::string_view curr1, std::string_view curr2) {
    return BigDouble::Parse(curr1) > BigDouble::Parse(curr2);
}

std::string CurrencyUtil::Add(std::string_view curr1, std::string_view curr2) {
    return (BigDouble::Parse(curr1) + BigDouble::Parse(curr2)).ToString();
}

std::string CurrencyUtil::Subtract(std::string_view curr1, std::string_view curr2) {
    return (BigDouble::Parse(curr1) - BigDouble::Parse(curr2)).ToString();
}

std::string CurrencyUtil::Divide(std::string_view curr1, std::string_view curr2) {
    return (BigDouble::Parse(curr1) / BigDouble::Parse(curr2)).ToString();
}

std::string CurrencyUtil::CurrencyAmountToRemove(std::string_view currAvail,
                                                 std::string_view currToTake) {
    const BigDouble available = BigDouble::Parse(currAvail);
    const BigDouble wanted = BigDouble::Parse(currToTake);
    if (available <= BigDouble::Zero()) {
        return std::string(Zero);
    }
    return (wanted < available ? wanted : available).ToString();
}

std::string CurrencyUtil::Display(std::string_view curr) {
    return Display(BigDouble::Parse(curr));
}

std::string CurrencyUtil::Display(const BigDouble& value) {
    if (IsShownAsEmpty(value)) {
        return {};
    }
    if (value.IsInfinity()) {
        return value.ToString();
    }
    const ThreeDigits rounded = RoundToThreeDigits(value);
    const std::int64_t powerOf1000 = FloorDiv(rounded.exponent, 3);
    if (powerOf1000 > kLastLetterPair) {
        return PlaceDigits(rounded, 1) + "E+" + std::to_string(rounded.exponent);
    }
    const std::string number = PlaceDigits(rounded, FloorMod(rounded.exponent, 3) + 1);
    if (powerOf1000 == 0) {
        // Below 1000 only whole units are shown.
        return number.substr(0, number.find('.'));
    }
    return number + " " + SuffixOfPower(powerOf1000);
}

std::string CurrencyUtil::DisplayWithZero(std::string_view curr) {
    std::string shown = Display(curr);
    return shown.empty() ? std::string(Zero) : shown;
}

std::string CurrencyUtil::AmountSuffix(std::string_view curr) {
    return AmountSuffix(BigDouble::Parse(curr));
}

std::string CurrencyUtil::AmountSuffix(const BigDouble& value) {
    if (IsShownAsEmpty(value) || value.IsInfinity()) {
        return {};
    }
    const std::int64_t powerOf1000 = FloorDiv(RoundToThreeDigits(value).exponent, 3);
    if (powerOf1000 > kLastLetterPair) {
        return {};
    }
    return SuffixOfPower(powerOf1000);
}

BigDouble CurrencyUtil::VerifyCurrency(const BigDouble& currency) noexcept {
    return currency.IsFinite() ? currency : BigDouble::Zero();
}

}  // namespace mg
