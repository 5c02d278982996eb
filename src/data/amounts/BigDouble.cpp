// BigDouble arithmetic and its text form.
//
// Representation: mantissa_ (double) x 10^exponent_ (int64). Finite non-zero
// values keep 1 <= |mantissa_| < 10; zero is (0, 0); NaN is a NaN mantissa
// with exponent 0; the infinities are (+-inf, INT64_MAX). A finite value whose
// exponent would reach INT64_MAX becomes an infinity, one that would reach
// INT64_MIN becomes zero, so negating an exponent never overflows.
//
// Text form (what every save file holds):
//  - "NaN", "Infinity", "-Infinity", "0";
//  - exponents -6..20: the value as a double in the general 15-digit format
//    (fixed for decimal exponents -4..14, else d.dddE+dd), trailing zeros cut;
//  - other exponents: the 15-digit mantissa, "E", "+" unless negative, and the
//    exponent unpadded. A mantissa that rounds up to 10 is written as 1 with
//    the exponent raised, so equal amounts always print alike; at the top
//    exponent, where that would be Infinity, the mantissa is written in the
//    shortest digits that read back to it instead.
// The general format is printf's %.15g without the locale (std::to_chars with
// chars_format::general): the same fixed/exponent switch and the same
// two-digit exponent minimum. FifteenDigits.h writes it from exact integer
// digits; std::to_chars stays as the path for what that does not cover.
//
// Reading: a text with "e" or "E" is mantissa and exponent read separately
// (so any exponent reads, and "10E+30" normalises to 1E+31); "NaN" is NaN;
// anything else is a plain decimal read as a double ("Infinity" included).
// The texts the game writes take the exact short path of ShortDecimal.h
// first; everything else, errors included, the general reader.
//
// Speed: the kitchen reads and writes these texts for every station and
// worker every frame. Every fast path here gives the very bits of the general
// one it stands in for (a test runs the old algorithm beside this one over a
// large sample to hold it to that): normalising finds the decade without log10 where it is certain
// (Decade.h), products, quotients and sums check one bound instead, and
// anything a fast path cannot decide goes the general way.
#include "data/amounts/BigDouble.h"

#include "data/amounts/Decade.h"
#include "data/amounts/FifteenDigits.h"
#include "data/amounts/PowersOfTen.h"
#include "data/amounts/ShortDecimal.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <system_error>

namespace mg {
namespace {

using amounts_detail::kMaxPowerOfTen;
using amounts_detail::kPowersOfTen;

constexpr std::int64_t kInfinityExponent = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kUnderflowExponent = std::numeric_limits<std::int64_t>::min();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Sums are rounded to whole units of 10^(larger exponent - 14): 15 digits.
constexpr double kSumScale = 1e14;
constexpr std::int64_t kSumScaleDigits = 14;
// Whole-decade counts of Pow are kept exact beyond int64 before saturating.
__extension__ typedef __int128 Wide;

constexpr int kTextDigits = 15;
// Any finite double times 10^700 overflows and divided by it underflows.
constexpr std::int64_t kSaturatingPower = 700;

// value x 10^power beyond one table step: saturated or in steps of 10^308.
[[gnu::noinline]] double ScaleByLargePowerOfTen(double value, std::int64_t power) noexcept {
    if (power > kSaturatingPower) {
        return value == 0.0 ? value : std::copysign(kInfinity, value);
    }
    if (power < -kSaturatingPower) {
        return std::copysign(0.0, value);
    }
    while (power > kMaxPowerOfTen) {
        value *= kPowersOfTen[kMaxPowerOfTen];
        power -= kMaxPowerOfTen;
    }
    while (power < -kMaxPowerOfTen) {
        value /= kPowersOfTen[kMaxPowerOfTen];
        power += kMaxPowerOfTen;
    }
    return power >= 0 ? value * kPowersOfTen[power] : value / kPowersOfTen[-power];
}

// value x 10^power in double arithmetic, one rounding per table step.
inline double ScaleByPowerOfTen(double value, std::int64_t power) noexcept {
    if (power >= 0 && power <= kMaxPowerOfTen) {
        return value * kPowersOfTen[static_cast<std::size_t>(power)];
    }
    if (power < 0 && power >= -kMaxPowerOfTen) {
        return value / kPowersOfTen[static_cast<std::size_t>(-power)];
    }
    return ScaleByLargePowerOfTen(value, power);
}

// value / 10^decade, as ScaleByPowerOfTen(value, -decade) gives it, for a
// decade of Decade.h (|decade| <= 300).
inline double ScaleToDecade(double value, std::int64_t decade) noexcept {
    return decade >= 0 ? value / kPowersOfTen[static_cast<std::size_t>(decade)]
                       : value * kPowersOfTen[static_cast<std::size_t>(-decade)];
}

// The general 15-significant-digit form with an upper-case exponent letter.
std::string FormatGeneral(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value,
                                      std::chars_format::general, kTextDigits);
    for (char* c = buffer; c != result.ptr; ++c) {
        if (*c == 'e') {
            *c = 'E';
        }
    }
    return std::string(buffer, result.ptr);
}

// "E", "+" unless negative, and the exponent in plain digits.
std::string ExponentText(std::int64_t exponent) {
    return (exponent >= 0 ? "E+" : "E") + std::to_string(exponent);
}

enum class ReadStatus { kOk, kNotANumber, kInvalidArgument };

struct ReadResult {
    ReadStatus status = ReadStatus::kNotANumber;
    BigDouble value;
};

// A whole text as a double; a leading "+" is allowed as the reader of the
// exponent allows it. Out-of-range plain decimals are left to the caller.
std::from_chars_result ReadDouble(std::string_view text, double& value) noexcept {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            return {text.data(), std::errc::invalid_argument};
        }
    }
    return std::from_chars(text.data(), text.data() + text.size(), value,
                           std::chars_format::general);
}

bool ReadsWhole(std::string_view text, const std::from_chars_result& result) noexcept {
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Mantissa "e" exponent, both parts read on their own.
ReadResult ReadExponentForm(std::string_view text, std::size_t letter) noexcept {
    const std::string_view mantissaText = text.substr(0, letter);
    std::string_view exponentText = text.substr(letter + 1);
    double mantissa = 0.0;
    const auto mantissaRead = ReadDouble(mantissaText, mantissa);
    if (!ReadsWhole(mantissaText, mantissaRead)) {
        return {};
    }
    if (!exponentText.empty() && exponentText.front() == '+') {
        exponentText.remove_prefix(1);
        if (!exponentText.empty() && exponentText.front() == '-') {
            return {};
        }
    }
    std::int64_t exponent = 0;
    const auto exponentRead =
        std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    if (exponentText.empty() || !ReadsWhole(exponentText, exponentRead)) {
        return {};
    }
    return {ReadStatus::kOk, BigDouble(mantissa, exponent)};
}

// A plain decimal too large or too small for a double ("1" and 400 zeros):
// rewritten as first digit, point, the next digits, and an exponent, so it
// reads exactly as its exponent form would.
ReadResult ReadOutOfRangeDecimal(std::string_view text) {
    std::string digits;
    bool negative = false;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    bool seenPoint = false;
    std::int64_t leadingZeros = 0;
    std::int64_t integerDigits = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            if (seenPoint) {
                return {};
            }
            seenPoint = true;
            continue;
        }
        if (c < '0' || c > '9') {
            return {};
        }
        if (!seenPoint) {
            ++integerDigits;
        }
        if (digits.empty() && c == '0') {
            ++leadingZeros;
            continue;
        }
        // Twenty digits are more than a double can hold.
        if (digits.size() < 20) {
            digits.push_back(c);
        }
    }
    if (digits.empty()) {
        return {ReadStatus::kOk, BigDouble()};
    }
    // Decimal exponent of the first significant digit.
    const std::int64_t exponent = integerDigits - leadingZeros - 1;
    std::string normalised = std::string(negative ? "-" : "") + digits.front() + "." +
                             digits.substr(1) + "E" + std::to_string(exponent);
    return ReadExponentForm(normalised, normalised.find('E'));
}

// A short decimal read exactly (ShortDecimal.h), as the general reader would
// build it: an exponent form through the mantissa-and-exponent constructor, a
// plain decimal through the double one.
//
// A whole number of d <= 11 digits lies in [10^(d-1), 10^d - 1], inside the
// band where Decade.h finds its decade d - 1 (or on 10^(d-1) itself), so
// BigDouble(value) would divide it by 10^(d-1): done here directly.
BigDouble FromShortDecimal(const amounts_detail::ShortDecimal& decimal) noexcept {
    constexpr int kDigitsOfCertainDecade = 11;
    if (decimal.exponentForm) {
        return BigDouble(decimal.mantissa, decimal.exponent);
    }
    if (decimal.fractionDigits == 0 && decimal.mantissa != 0.0 &&
        decimal.integerDigits <= kDigitsOfCertainDecade) {
        const int decade = decimal.integerDigits - 1;
        return BigDouble(decimal.mantissa / kPowersOfTen[static_cast<std::size_t>(decade)], decade);
    }
    return BigDouble(decimal.mantissa);
}

// The general reader: every text, every error.
ReadResult Read(std::string_view text) noexcept {
    const std::size_t letter = text.find_first_of("eE");
    if (letter != std::string_view::npos) {
        ReadResult result = ReadExponentForm(text, letter);
        if (result.status == ReadStatus::kOk && result.value.IsNaN()) {
            result.status = ReadStatus::kInvalidArgument;
        }
        return result;
    }
    if (text == "NaN") {
        return {ReadStatus::kOk, BigDouble::NaN()};
    }
    double value = 0.0;
    const auto read = ReadDouble(text, value);
    if (read.ptr != text.data() + text.size() || read.ec == std::errc::invalid_argument) {
        return {};
    }
    if (read.ec == std::errc::result_out_of_range) {
        try {
            return ReadOutOfRangeDecimal(text);
        } catch (...) {  // allocation failure while rewriting: treat as unreadable
            return {};
        }
    }
    if (std::isnan(value)) {
        return {ReadStatus::kInvalidArgument, BigDouble()};
    }
    return {ReadStatus::kOk, BigDouble(value)};
}

std::string QuoteForMessage(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

AmountFormatError::AmountFormatError(std::string_view text)
    : std::invalid_argument("Not an amount: " + QuoteForMessage(text)), text_(text) {}

InvalidAmountError::InvalidAmountError(std::string_view text)
    : std::invalid_argument("Invalid argument: " + std::string(text)), text_(text) {}

// The common case, an amount normalised already, stays in line.
inline void BigDouble::Normalize() noexcept {
    const double magnitude = std::fabs(mantissa_);
    if (magnitude >= 1.0 && magnitude < 10.0 && exponent_ != kInfinityExponent &&
        exponent_ != kUnderflowExponent) {
        return;
    }
    NormalizeOutOfRange();
}

BigDouble::BigDouble(double value) noexcept : mantissa_(value) {
    Normalize();
}

BigDouble::BigDouble(float value) noexcept : mantissa_(static_cast<double>(value)) {
    Normalize();
}

BigDouble::BigDouble(double mantissa, std::int64_t exponent) noexcept
    : mantissa_(mantissa), exponent_(exponent) {
    Normalize();
}

BigDouble BigDouble::NaN() noexcept {
    return BigDouble(kNaN);
}
BigDouble BigDouble::PositiveInfinity() noexcept {
    return BigDouble(kInfinity);
}
BigDouble BigDouble::NegativeInfinity() noexcept {
    return BigDouble(-kInfinity);
}

void BigDouble::NormalizeOutOfRange() noexcept {
    if (std::isnan(mantissa_)) {
        mantissa_ = kNaN;
        exponent_ = 0;
        return;
    }
    if (mantissa_ == 0.0 || exponent_ == kUnderflowExponent) {
        mantissa_ = 0.0;
        exponent_ = 0;
        return;
    }
    if (std::isinf(mantissa_) || exponent_ == kInfinityExponent) {
        mantissa_ = std::copysign(kInfinity, mantissa_);
        exponent_ = kInfinityExponent;
        return;
    }
    const double magnitude = std::fabs(mantissa_);
    if (magnitude >= 1.0 && magnitude < 10.0) {
        return;
    }
    std::int64_t shift = 0;
    double scaled = 0.0;
    if (amounts_detail::CertainDecade(magnitude, shift)) {
        scaled = ScaleToDecade(mantissa_, shift);
    } else {
        shift = static_cast<std::int64_t>(std::floor(std::log10(magnitude)));
        scaled = ScaleByPowerOfTen(mantissa_, -shift);
    }
    // log10 can be one off right at a power of ten.
    if (std::fabs(scaled) >= 10.0) {
        scaled /= 10.0;
        ++shift;
    } else if (std::fabs(scaled) < 1.0) {
        scaled *= 10.0;
        --shift;
    }
    std::int64_t exponent = 0;
    if (__builtin_add_overflow(exponent_, shift, &exponent)) {
        exponent = shift > 0 ? kInfinityExponent : kUnderflowExponent;
    }
    mantissa_ = scaled;
    exponent_ = exponent;
    if (exponent_ == kInfinityExponent || exponent_ == kUnderflowExponent) {
        NormalizeOutOfRange();
    }
}

double BigDouble::ToDouble() const noexcept {
    if (!IsFinite()) {
        return mantissa_;
    }
    return ScaleByPowerOfTen(mantissa_, exponent_);
}

std::string BigDouble::ToString() const {
    if (IsNaN()) {
        return "NaN";
    }
    if (IsInfinity()) {
        return mantissa_ > 0.0 ? "Infinity" : "-Infinity";
    }
    if (mantissa_ == 0.0) {
        return "0";
    }
    char buffer[48];
    if (exponent_ > -7 && exponent_ < 21) {
        const double value = ToDouble();
        // A whole number below 10^15 has at most 15 digits: %.15g writes them
        // all, exactly, in fixed notation.
        if (exponent_ >= 0 && std::fabs(value) < 1e15) {
            const auto whole = static_cast<std::int64_t>(value);
            if (static_cast<double>(whole) == value) {
                const auto end = std::to_chars(buffer, buffer + sizeof(buffer), whole).ptr;
                return std::string(buffer, static_cast<std::size_t>(end - buffer));
            }
        }
        char* end = amounts_detail::WriteGeneralFifteen(value, static_cast<int>(exponent_), buffer);
        return end != nullptr ? std::string(buffer, static_cast<std::size_t>(end - buffer))
                              : FormatGeneral(value);
    }
    amounts_detail::FifteenDigits rounded;
    if (!amounts_detail::RoundMantissaToFifteenDigits(std::fabs(mantissa_), rounded)) {
        const std::string mantissaText = FormatGeneral(mantissa_);
        if (mantissaText == "10" || mantissaText == "-10") {
            return CarriedToString();
        }
        return mantissaText + ExponentText(exponent_);
    }
    if (rounded.decade != 0) {
        return CarriedToString();
    }
    char* out = buffer;
    if (mantissa_ < 0.0) {
        *out++ = '-';
    }
    // The digits go one place on, then the first moves before the point.
    const int count = amounts_detail::WriteSignificantDigits(rounded, out + 1);
    out[0] = out[1];
    if (count > 1) {
        out[1] = '.';
        out += count + 1;
    } else {
        out += 1;
    }
    *out++ = 'E';
    if (exponent_ >= 0) {
        *out++ = '+';
    }
    out = amounts_detail::WriteExponent(exponent_, out);
    return std::string(buffer, static_cast<std::size_t>(out - buffer));
}

// 9.9999999999999996 rounds to 10 at 15 digits: print the amount it rounds
// to, which may fall in the plain range (1E-06), so equal amounts print
// alike. At the top exponent that amount would be infinite, so the mantissa
// is written in the shortest digits that read back to it instead.
std::string BigDouble::CarriedToString() const {
    if (exponent_ + 1 < kInfinityExponent) {
        return BigDouble(mantissa_ > 0.0 ? 1.0 : -1.0, exponent_ + 1).ToString();
    }
    char buffer[32];
    const auto end =
        std::to_chars(buffer, buffer + sizeof(buffer), mantissa_, std::chars_format::fixed).ptr;
    return std::string(buffer, end) + ExponentText(exponent_);
}

BigDouble BigDouble::Parse(std::string_view text) {
    amounts_detail::ShortDecimal decimal;
    if (amounts_detail::ReadShortDecimal(text, decimal)) {
        return FromShortDecimal(decimal);
    }
    const ReadResult result = Read(text);
    switch (result.status) {
        case ReadStatus::kOk:
            return result.value;
        case ReadStatus::kInvalidArgument:
            throw InvalidAmountError(text);
        case ReadStatus::kNotANumber:
            break;
    }
    throw AmountFormatError(text);
}

std::optional<BigDouble> BigDouble::TryParse(std::string_view text) noexcept {
    amounts_detail::ShortDecimal decimal;
    if (amounts_detail::ReadShortDecimal(text, decimal)) {
        return FromShortDecimal(decimal);
    }
    const ReadResult result = Read(text);
    if (result.status != ReadStatus::kOk) {
        return std::nullopt;
    }
    return result.value;
}

BigDouble BigDouble::operator-() const noexcept {
    BigDouble negated = *this;
    if (!IsZero()) {
        negated.mantissa_ = -mantissa_;
    }
    return negated;
}

BigDouble BigDouble::Abs() const noexcept {
    return IsNegative() ? -*this : *this;
}

BigDouble BigDouble::Floor() const noexcept {
    if (!IsFinite() || exponent_ >= kTextDigits) {
        return *this;
    }
    return BigDouble(std::floor(ToDouble()));
}

BigDouble BigDouble::Ceiling() const noexcept {
    if (!IsFinite() || exponent_ >= kTextDigits) {
        return *this;
    }
    return BigDouble(std::ceil(ToDouble()));
}

BigDouble BigDouble::Round() const noexcept {
    if (!IsFinite() || exponent_ >= kTextDigits) {
        return *this;
    }
    return BigDouble(std::round(ToDouble()));
}

namespace {

// nearbyint for |x| < 2^52 in the default rounding mode: adding 2^52 (of x's
// sign) leaves no fraction bits, so the addition itself rounds x half-to-even
// to a whole number, and subtracting 2^52 again is exact. A call-free
// nearbyint; only the sign of a zero result can differ, and a zero sum is
// the zero amount either way.
double RoundHalfEven(double x) noexcept {
    const double shift = std::copysign(0x1p52, x);
    return (x + shift) - shift;
}

// NaN, or an infinity with anything: inf + -inf is NaN, inf + finite is inf,
// the double rule.
[[gnu::noinline]] BigDouble SumOfSpecialValues(const BigDouble& a, const BigDouble& b) noexcept {
    if (a.IsNaN() || b.IsNaN()) {
        return BigDouble::NaN();
    }
    const double left = a.IsInfinity() ? a.Mantissa() : 0.0;
    const double right = b.IsInfinity() ? b.Mantissa() : 0.0;
    return BigDouble(left + right);
}

// Sums of two operands of one sign: 10^14 to 2 x 10^15 units, inside the
// bands of the decades 14 and 15 but for their thin edges.
constexpr double kUnitsBottom14 =
    amounts_detail::kDecadeBands.bottom[amounts_detail::kBandDecades + 15];
constexpr double kUnitsTop14 = amounts_detail::kDecadeBands.top[amounts_detail::kBandDecades + 15];
constexpr double kUnitsBottom15 =
    amounts_detail::kDecadeBands.bottom[amounts_detail::kBandDecades + 16];
constexpr double kUnitsTop15 = amounts_detail::kDecadeBands.top[amounts_detail::kBandDecades + 16];

// The mantissa and decade of BigDouble(units) for non-zero whole units
// outside the decades 14 and 15.
[[gnu::noinline]] double NormaliseUnits(double units, std::int64_t& decade) noexcept {
    if (amounts_detail::CertainDecade(std::fabs(units), decade)) {
        return units / kPowersOfTen[static_cast<std::size_t>(decade)];
    }
    const BigDouble normalised(units);
    decade = normalised.Exponent();
    return normalised.Mantissa();
}

}  // namespace

BigDouble& BigDouble::Add(const BigDouble& other) noexcept {
    if (!IsFinite() || !other.IsFinite()) {
        return *this = SumOfSpecialValues(*this, other);
    }
    if (other.IsZero()) {
        return *this;
    }
    if (IsZero()) {
        return *this = other;
    }
    const bool otherIsLarger = other.exponent_ > exponent_;
    const BigDouble& larger = otherIsLarger ? other : *this;
    const BigDouble& smaller = otherIsLarger ? *this : other;
    // Unsigned so that exponents at opposite ends of the range cannot overflow.
    const std::uint64_t gap = static_cast<std::uint64_t>(larger.exponent_) -
                              static_cast<std::uint64_t>(smaller.exponent_);
    if (gap > kSumCutOff) {
        return *this = larger;
    }
    const std::int64_t largerExponent = larger.exponent_;
    const double sum = kSumScale * larger.mantissa_ +
                       kSumScale * smaller.mantissa_ / kPowersOfTen[static_cast<std::size_t>(gap)];
    // Sums of one sign fall in the decade 14 or 15 of the units. Rounding
    // moves the sum by half a unit at most, never across 10^15 from inside
    // those bands, so which of the two it is can be read off the sum before
    // its rounding, and the division need not wait for the decision.
    const bool decade15 = std::fabs(sum) > 1e15;
    // At most 10^14 x (10 + 10): well inside RoundHalfEven's range.
    const double units = RoundHalfEven(sum);
    if (units == 0.0) {
        return *this = BigDouble();
    }
    // The units normalised as BigDouble(units) does it: divided by 10 to
    // their decade (Decade.h).
    std::int64_t decade = 0;
    double mantissa = 0.0;
    const double magnitude = std::fabs(units);
    if (magnitude >= kUnitsBottom14 && magnitude <= kUnitsTop15 &&
        !(magnitude > kUnitsTop14 && magnitude < kUnitsBottom15)) {
        decade = decade15 ? 15 : 14;
        mantissa = units / (decade15 ? 1e15 : 1e14);
    } else {
        mantissa = NormaliseUnits(units, decade);
    }
    // The units' own decade less the 14 of the scale is a small number
    // (-14..1), so only the step onto the larger exponent can leave the
    // range; taking the offset first keeps sums near either end exact.
    const std::int64_t offset = decade - kSumScaleDigits;
    std::int64_t exponent = 0;
    if (__builtin_add_overflow(largerExponent, offset, &exponent)) {
        exponent = offset > 0 ? kInfinityExponent : kUnderflowExponent;
    }
    mantissa_ = mantissa;
    exponent_ = exponent;
    // The mantissa is normalised; only the exponent can have left the range.
    if (exponent_ == kInfinityExponent || exponent_ == kUnderflowExponent) {
        NormalizeOutOfRange();
    }
    return *this;
}

BigDouble& BigDouble::operator-=(const BigDouble& other) noexcept {
    return *this += -other;
}

namespace {

// Mantissa product or quotient with the exponents combined, overflow-safe.
BigDouble Combine(double mantissa, std::int64_t leftExponent, std::int64_t rightExponent,
                  bool subtract) noexcept {
    std::int64_t exponent = 0;
    const bool overflow = subtract ? __builtin_sub_overflow(leftExponent, rightExponent, &exponent)
                                   : __builtin_add_overflow(leftExponent, rightExponent, &exponent);
    if (overflow) {
        const bool upward = subtract ? rightExponent < 0 : rightExponent > 0;
        return upward ? BigDouble(std::copysign(kInfinity, mantissa)) : BigDouble();
    }
    return BigDouble(mantissa, exponent);
}

// The decade bands around 10 and 0.1 (see Decade.h): a product of two
// normalised mantissas lies in [1, 100), a quotient in (0.1, 10), and inside
// these bounds one comparison tells their decade exactly.
constexpr double kBandBottomOfTens =
    amounts_detail::kDecadeBands.bottom[amounts_detail::kBandDecades + 2];
constexpr double kBandTopOfTens =
    amounts_detail::kDecadeBands.top[amounts_detail::kBandDecades + 2];
constexpr double kBandBottomOfTenths =
    amounts_detail::kDecadeBands.bottom[amounts_detail::kBandDecades];
constexpr double kBandTopOfTenths = amounts_detail::kDecadeBands.top[amounts_detail::kBandDecades];
// Indexed by whether the decade moves, so the step needs no branch.
constexpr double kDivideByTenIf[2] = {1.0, 10.0};
constexpr double kMultiplyByTenIf[2] = {1.0, 10.0};

}  // namespace

BigDouble& BigDouble::operator*=(const BigDouble& other) noexcept {
    const double product = mantissa_ * other.mantissa_;
    const double magnitude = std::fabs(product);
    std::int64_t exponent = 0;
    // NaN, infinite and zero products fail the first test.
    if (magnitude >= 1.0 && magnitude <= kBandTopOfTens &&
        !(magnitude > 10.0 && magnitude < kBandBottomOfTens) &&
        !__builtin_add_overflow(exponent_, other.exponent_, &exponent) &&
        exponent > kUnderflowExponent && exponent < kInfinityExponent - 1) {
        const bool carry = magnitude >= 10.0;
        mantissa_ = product / kDivideByTenIf[carry];
        exponent_ = exponent + (carry ? 1 : 0);
        return *this;
    }
    if (!IsFinite() || !other.IsFinite()) {
        // The double rule on the special values: inf x 0 is NaN.
        return *this = BigDouble(product);
    }
    return *this = Combine(product, exponent_, other.exponent_, false);
}

BigDouble& BigDouble::operator/=(const BigDouble& other) noexcept {
    // The mantissas are divided directly rather than through the reciprocal,
    // so 6 / 3 is exactly 2.
    const double quotient = mantissa_ / other.mantissa_;
    const double magnitude = std::fabs(quotient);
    std::int64_t exponent = 0;
    if (magnitude >= kBandBottomOfTenths && magnitude < 10.0 &&
        !(magnitude > kBandTopOfTenths && magnitude < 1.0) &&
        !__builtin_sub_overflow(exponent_, other.exponent_, &exponent) &&
        exponent > kUnderflowExponent + 1 && exponent < kInfinityExponent && other.IsFinite() &&
        IsFinite()) {
        const bool borrow = magnitude < 1.0;
        mantissa_ = quotient * kMultiplyByTenIf[borrow];
        exponent_ = exponent - (borrow ? 1 : 0);
        return *this;
    }
    if (!IsFinite() || !other.IsFinite() || other.IsZero()) {
        // The double rule: x / 0 is an infinity, 0 / 0 and inf / inf are NaN.
        return *this = BigDouble(quotient);
    }
    return *this = Combine(quotient, exponent_, other.exponent_, true);
}

BigDouble BigDouble::Min(const BigDouble& a, const BigDouble& b) noexcept {
    if (a.IsNaN() || b.IsNaN()) {
        return NaN();
    }
    return b < a ? b : a;
}

BigDouble BigDouble::Max(const BigDouble& a, const BigDouble& b) noexcept {
    if (a.IsNaN() || b.IsNaN()) {
        return NaN();
    }
    return a < b ? b : a;
}

BigDouble BigDouble::Pow(const BigDouble& value, const BigDouble& power) noexcept {
    return Pow(value, power.ToDouble());
}

namespace {

// The powers that need no arithmetic: a NaN, a zero power, a zero, infinite
// or negative base, an infinite power. Nothing for the rest.
std::optional<BigDouble> PowOfSpecialValues(const BigDouble& value, double power) noexcept {
    if (value.IsNaN() || std::isnan(power)) {
        return BigDouble::NaN();
    }
    if (power == 0.0) {
        return BigDouble::One();
    }
    if (value.IsZero()) {
        return power > 0.0 ? BigDouble::Zero() : BigDouble::PositiveInfinity();
    }
    const bool integralPower = std::isfinite(power) && std::trunc(power) == power;
    if (value.IsNegative() && !integralPower) {
        return BigDouble::NaN();
    }
    if (value.IsInfinity()) {
        return power > 0.0 ? BigDouble::PositiveInfinity() : BigDouble::Zero();
    }
    if (!std::isfinite(power)) {
        // |value| above, at or below 1 decides, as for doubles.
        const BigDouble magnitude = value.Abs();
        const double stand =
            magnitude > BigDouble::One() ? 2.0 : (magnitude == BigDouble::One() ? 1.0 : 0.5);
        return BigDouble(std::pow(stand, power));
    }
    return std::nullopt;
}

BigDouble Saturated(bool large) noexcept {
    return large ? BigDouble::PositiveInfinity() : BigDouble::Zero();
}

// Whether power x log10(mantissa), as computed, is certainly below 300 (so
// mantissa^power is a finite double) without computing the logarithm: with
// 2^b <= mantissa < 2^(b+1), log10(mantissa) < (b + 1) log10(2), and a bound
// below 299 leaves room for every rounding of the product.
bool PowerLogIsSmall(double mantissa, double power) noexcept {
    const auto binaryExponent =
        static_cast<int>((std::bit_cast<std::uint64_t>(mantissa) >> 52) & 0x7ff) - 1023;
    constexpr double kLog10Of2Above = 0.30103;
    return std::fabs(power) * (binaryExponent + 1) * kLog10Of2Above < 299.0;
}

// (mantissa x 10^exponent)^power for a mantissa in [1, 10) and a finite
// power: mantissa^power x 10^(exponent x power). The exponent part is split
// into a whole number of decades, kept exact in a wide integer, and a
// fraction that joins the mantissa.
BigDouble PowOfMagnitude(double mantissa, std::int64_t exponent, double power) noexcept {
    const double wholePower = std::trunc(power);
    const double fractionPower = power - wholePower;
    Wide decades = 0;
    double fraction = 0.0;
    if (std::fabs(wholePower) < 0x1p63) {
        // Through int64, exact here, to spare a call to convert to 128 bits.
        decades = static_cast<Wide>(exponent) * static_cast<std::int64_t>(wholePower);
    } else {
        const double estimate = static_cast<double>(exponent) * wholePower;
        if (std::fabs(estimate) > 0x1p100) {
            return Saturated(estimate > 0.0);
        }
        decades = static_cast<Wide>(estimate);
    }
    if (fractionPower != 0.0) {
        const double fractional = static_cast<double>(exponent) * fractionPower;
        const double fractionalWhole = std::floor(fractional);
        decades += static_cast<Wide>(fractionalWhole);
        fraction = fractional - fractionalWhole;
    }
    double resultMantissa = 0.0;
    if (PowerLogIsSmall(mantissa, power)) {
        resultMantissa = std::pow(mantissa, power);
    } else if (const double mantissaLog = power * std::log10(mantissa);
               std::fabs(mantissaLog) > 0x1p100) {
        return Saturated(mantissaLog > 0.0);
    } else if (std::fabs(mantissaLog) < 300.0) {
        resultMantissa = std::pow(mantissa, power);
    } else {
        const double mantissaDecades = std::floor(mantissaLog);
        resultMantissa = std::pow(10.0, mantissaLog - mantissaDecades);
        decades += static_cast<Wide>(mantissaDecades);
    }
    if (fraction != 0.0) {
        resultMantissa *= std::pow(10.0, fraction);
    }
    const BigDouble result(resultMantissa);
    decades += result.Exponent();
    if (decades >= kInfinityExponent || decades <= kUnderflowExponent) {
        return Saturated(decades > 0);
    }
    return BigDouble(result.Mantissa(), static_cast<std::int64_t>(decades));
}

// The game's own case, a level cost: a positive amount to a whole power that
// keeps mantissa^power a finite double. The steps of PowOfMagnitude for it,
// without the tests that cannot apply; false for every other case.
bool PowOfPositiveByWholePower(const BigDouble& value, double power, BigDouble& raised) noexcept {
    const double mantissa = value.Mantissa();
    const double size = std::fabs(power);
    if (!(mantissa > 0.0 && mantissa < kInfinity) || !(size >= 1.0 && size < 0x1p31)) {
        return false;
    }
    const auto whole = static_cast<std::int64_t>(power);
    std::int64_t decades = 0;
    if (static_cast<double>(whole) != power || !PowerLogIsSmall(mantissa, power) ||
        __builtin_mul_overflow(value.Exponent(), whole, &decades)) {
        return false;
    }
    // mantissa^power normalised as BigDouble(double) does it.
    const double raw = std::pow(mantissa, power);
    std::int64_t rawDecade = 0;
    BigDouble result;
    if (amounts_detail::CertainDecade(raw, rawDecade)) {
        result = BigDouble(ScaleToDecade(raw, rawDecade), rawDecade);
    } else {
        result = BigDouble(raw);
    }
    if (__builtin_add_overflow(decades, result.Exponent(), &decades) ||
        decades == kInfinityExponent || decades == kUnderflowExponent) {
        return false;
    }
    raised = BigDouble(result.Mantissa(), decades);
    return true;
}

}  // namespace

BigDouble BigDouble::Pow(const BigDouble& value, double power) noexcept {
    if (BigDouble raised; PowOfPositiveByWholePower(value, power, raised)) {
        return raised;
    }
    // Doubles beyond 2^53 are all even.
    const bool negativeResult =
        value.IsNegative() && std::isfinite(power) && std::fabs(std::fmod(power, 2.0)) == 1.0;
    const auto withSign = [negativeResult](const BigDouble& magnitude) {
        return negativeResult ? -magnitude : magnitude;
    };
    if (auto special = PowOfSpecialValues(value, power)) {
        // Only a negative infinity keeps its sign among the special bases.
        return value.IsInfinity() ? withSign(*special) : *special;
    }
    return withSign(PowOfMagnitude(std::fabs(value.mantissa_), value.exponent_, power));
}

double BigDouble::Log10(const BigDouble& value) noexcept {
    if (value.IsNaN() || value.IsNegative()) {
        return kNaN;
    }
    if (value.IsZero()) {
        return -kInfinity;
    }
    if (value.IsInfinity()) {
        return kInfinity;
    }
    return static_cast<double>(value.exponent_) + std::log10(value.mantissa_);
}

double BigDouble::Log(const BigDouble& value, double base) noexcept {
    return Log10(value) / std::log10(base);
}

std::ostream& operator<<(std::ostream& out, const BigDouble& value) {
    return out << value.ToString();
}

}  // namespace mg
