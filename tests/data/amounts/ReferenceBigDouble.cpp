// The amount type's old arithmetic and text forms, verbatim but for the name
// (see ReferenceBigDouble.h). Do not improve this file: its worth is that it
// is exactly the old algorithm.
#include "data/amounts/ReferenceBigDouble.h"

#include "data/amounts/PowersOfTen.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <system_error>

namespace mg::reference {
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
// Beyond this many decades the smaller operand cannot reach the 15th digit.
constexpr std::uint64_t kSumCutOff = 17;
// Whole-decade counts of Pow are kept exact beyond int64 before saturating.
__extension__ typedef __int128 Wide;

constexpr double kEqualityTolerance = 1e-18;
constexpr int kTextDigits = 15;
// Any finite double times 10^700 overflows and divided by it underflows.
constexpr std::int64_t kSaturatingPower = 700;

// value x 10^power in double arithmetic, one rounding per table step.
double ScaleByPowerOfTen(double value, std::int64_t power) noexcept {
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

enum class ReadStatus { kOk, kNotANumber, kInvalidArgument };

struct ReadResult {
    ReadStatus status = ReadStatus::kNotANumber;
    ReferenceBigDouble value;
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
    return {ReadStatus::kOk, ReferenceBigDouble(mantissa, exponent)};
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
        return {ReadStatus::kOk, ReferenceBigDouble()};
    }
    // Decimal exponent of the first significant digit.
    const std::int64_t exponent = integerDigits - leadingZeros - 1;
    std::string normalised = std::string(negative ? "-" : "") + digits.front() + "." +
                             digits.substr(1) + "E" + std::to_string(exponent);
    return ReadExponentForm(normalised, normalised.find('E'));
}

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
        return {ReadStatus::kOk, ReferenceBigDouble::NaN()};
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
        return {ReadStatus::kInvalidArgument, ReferenceBigDouble()};
    }
    return {ReadStatus::kOk, ReferenceBigDouble(value)};
}

}  // namespace

ReferenceBigDouble::ReferenceBigDouble(double value) noexcept : mantissa_(value) {
    Normalize();
}

ReferenceBigDouble::ReferenceBigDouble(float value) noexcept
    : mantissa_(static_cast<double>(value)) {
    Normalize();
}

ReferenceBigDouble::ReferenceBigDouble(double mantissa, std::int64_t exponent) noexcept
    : mantissa_(mantissa), exponent_(exponent) {
    Normalize();
}

ReferenceBigDouble ReferenceBigDouble::NaN() noexcept {
    return ReferenceBigDouble(kNaN);
}
ReferenceBigDouble ReferenceBigDouble::PositiveInfinity() noexcept {
    return ReferenceBigDouble(kInfinity);
}
ReferenceBigDouble ReferenceBigDouble::NegativeInfinity() noexcept {
    return ReferenceBigDouble(-kInfinity);
}

bool ReferenceBigDouble::IsNaN() const noexcept {
    return std::isnan(mantissa_);
}
bool ReferenceBigDouble::IsPositiveInfinity() const noexcept {
    return exponent_ == kInfinityExponent && mantissa_ > 0.0;
}
bool ReferenceBigDouble::IsNegativeInfinity() const noexcept {
    return exponent_ == kInfinityExponent && mantissa_ < 0.0;
}
bool ReferenceBigDouble::IsInfinity() const noexcept {
    return exponent_ == kInfinityExponent;
}
bool ReferenceBigDouble::IsFinite() const noexcept {
    return !IsNaN() && !IsInfinity();
}

void ReferenceBigDouble::Normalize() noexcept {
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
    auto shift = static_cast<std::int64_t>(std::floor(std::log10(magnitude)));
    double scaled = ScaleByPowerOfTen(mantissa_, -shift);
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
        Normalize();
    }
}

double ReferenceBigDouble::ToDouble() const noexcept {
    if (!IsFinite()) {
        return mantissa_;
    }
    return ScaleByPowerOfTen(mantissa_, exponent_);
}

std::string ReferenceBigDouble::ToString() const {
    if (IsNaN()) {
        return "NaN";
    }
    if (IsInfinity()) {
        return mantissa_ > 0.0 ? "Infinity" : "-Infinity";
    }
    if (mantissa_ == 0.0) {
        return "0";
    }
    if (exponent_ > -7 && exponent_ < 21) {
        return FormatGeneral(ToDouble());
    }
    std::string mantissaText = FormatGeneral(mantissa_);
    if ((mantissaText == "10" || mantissaText == "-10") && exponent_ + 1 < kInfinityExponent) {
        // 9.9999999999999996 rounds to 10 at 15 digits: print the amount it
        // rounds to, which may fall in the plain range (1E-06).
        return ReferenceBigDouble(mantissa_ > 0.0 ? 1.0 : -1.0, exponent_ + 1).ToString();
    }
    mantissaText += exponent_ >= 0 ? "E+" : "E";
    mantissaText += std::to_string(exponent_);
    return mantissaText;
}

ReferenceBigDouble ReferenceBigDouble::Parse(std::string_view text) {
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

std::optional<ReferenceBigDouble> ReferenceBigDouble::TryParse(std::string_view text) noexcept {
    const ReadResult result = Read(text);
    if (result.status != ReadStatus::kOk) {
        return std::nullopt;
    }
    return result.value;
}

ReferenceBigDouble ReferenceBigDouble::operator-() const noexcept {
    ReferenceBigDouble negated = *this;
    if (!IsZero()) {
        negated.mantissa_ = -mantissa_;
    }
    return negated;
}

ReferenceBigDouble ReferenceBigDouble::Abs() const noexcept {
    return IsNegative() ? -*this : *this;
}

ReferenceBigDouble ReferenceBigDouble::Floor() const noexcept {
    if (!IsFinite() || exponent_ >= kTextDigits) {
        return *this;
    }
    return ReferenceBigDouble(std::floor(ToDouble()));
}

ReferenceBigDouble ReferenceBigDouble::Ceiling() const noexcept {
    if (!IsFinite() || exponent_ >= kTextDigits) {
        return *this;
    }
    return ReferenceBigDouble(std::ceil(ToDouble()));
}

ReferenceBigDouble ReferenceBigDouble::Round() const noexcept {
    if (!IsFinite() || exponent_ >= kTextDigits) {
        return *this;
    }
    return ReferenceBigDouble(std::round(ToDouble()));
}

ReferenceBigDouble& ReferenceBigDouble::operator+=(const ReferenceBigDouble& other) noexcept {
    if (IsNaN() || other.IsNaN()) {
        return *this = NaN();
    }
    if (IsInfinity() || other.IsInfinity()) {
        // inf + -inf is NaN, inf + finite is inf: the double rule.
        const double left = IsInfinity() ? mantissa_ : 0.0;
        const double right = other.IsInfinity() ? other.mantissa_ : 0.0;
        return *this = ReferenceBigDouble(left + right);
    }
    if (other.IsZero()) {
        return *this;
    }
    if (IsZero()) {
        return *this = other;
    }
    const bool otherIsLarger = other.exponent_ > exponent_;
    const ReferenceBigDouble& larger = otherIsLarger ? other : *this;
    const ReferenceBigDouble& smaller = otherIsLarger ? *this : other;
    // Unsigned so that exponents at opposite ends of the range cannot overflow.
    const std::uint64_t gap = static_cast<std::uint64_t>(larger.exponent_) -
                              static_cast<std::uint64_t>(smaller.exponent_);
    if (gap > kSumCutOff) {
        return *this = larger;
    }
    const double units =
        std::nearbyint(kSumScale * larger.mantissa_ +
                       kSumScale * smaller.mantissa_ / kPowersOfTen[static_cast<std::size_t>(gap)]);
    ReferenceBigDouble sum(units);
    if (!sum.IsZero()) {
        // The units' own decade less the 14 of the scale is a small number
        // (-14..1), so only the step onto the larger exponent can leave the
        // range; taking the offset first keeps sums near either end exact.
        const std::int64_t offset = sum.exponent_ - kSumScaleDigits;
        std::int64_t exponent = 0;
        if (__builtin_add_overflow(larger.exponent_, offset, &exponent)) {
            exponent = offset > 0 ? kInfinityExponent : kUnderflowExponent;
        }
        sum = ReferenceBigDouble(sum.mantissa_, exponent);
    }
    return *this = sum;
}

ReferenceBigDouble& ReferenceBigDouble::operator-=(const ReferenceBigDouble& other) noexcept {
    return *this += -other;
}

namespace {

// Mantissa product or quotient with the exponents combined, overflow-safe.
ReferenceBigDouble Combine(double mantissa, std::int64_t leftExponent, std::int64_t rightExponent,
                           bool subtract) noexcept {
    std::int64_t exponent = 0;
    const bool overflow = subtract ? __builtin_sub_overflow(leftExponent, rightExponent, &exponent)
                                   : __builtin_add_overflow(leftExponent, rightExponent, &exponent);
    if (overflow) {
        const bool upward = subtract ? rightExponent < 0 : rightExponent > 0;
        return upward ? ReferenceBigDouble(std::copysign(kInfinity, mantissa))
                      : ReferenceBigDouble();
    }
    return ReferenceBigDouble(mantissa, exponent);
}

}  // namespace

ReferenceBigDouble& ReferenceBigDouble::operator*=(const ReferenceBigDouble& other) noexcept {
    if (!IsFinite() || !other.IsFinite()) {
        // The double rule on the special values: inf x 0 is NaN.
        return *this = ReferenceBigDouble(mantissa_ * other.mantissa_);
    }
    return *this = Combine(mantissa_ * other.mantissa_, exponent_, other.exponent_, false);
}

ReferenceBigDouble& ReferenceBigDouble::operator/=(const ReferenceBigDouble& other) noexcept {
    // The mantissas are divided directly rather than through the reciprocal,
    // so 6 / 3 is exactly 2.
    if (!IsFinite() || !other.IsFinite() || other.IsZero()) {
        // The double rule: x / 0 is an infinity, 0 / 0 and inf / inf are NaN.
        return *this = ReferenceBigDouble(mantissa_ / other.mantissa_);
    }
    return *this = Combine(mantissa_ / other.mantissa_, exponent_, other.exponent_, true);
}

bool operator==(const ReferenceBigDouble& left, const ReferenceBigDouble& right) noexcept {
    if (left.IsNaN() || right.IsNaN()) {
        return false;
    }
    if (left.IsInfinity() || right.IsInfinity()) {
        return left.mantissa_ == right.mantissa_ && left.exponent_ == right.exponent_;
    }
    return left.exponent_ == right.exponent_ &&
           std::fabs(left.mantissa_ - right.mantissa_) < kEqualityTolerance;
}

bool operator<(const ReferenceBigDouble& left, const ReferenceBigDouble& right) noexcept {
    if (left.IsNaN() || right.IsNaN()) {
        return false;
    }
    const auto sign = [](const ReferenceBigDouble& value) {
        return value.IsZero() ? 0 : (value.IsNegative() ? -1 : 1);
    };
    const int leftSign = sign(left);
    const int rightSign = sign(right);
    if (leftSign != rightSign) {
        return leftSign < rightSign;
    }
    if (leftSign == 0) {
        return false;
    }
    // Same sign from here; an infinite mantissa orders itself against any
    // finite one.
    if (left.IsInfinity() || right.IsInfinity() || left.exponent_ == right.exponent_) {
        return left.mantissa_ < right.mantissa_;
    }
    return leftSign > 0 ? left.exponent_ < right.exponent_ : left.exponent_ > right.exponent_;
}

bool operator<=(const ReferenceBigDouble& left, const ReferenceBigDouble& right) noexcept {
    if (left.IsNaN() || right.IsNaN()) {
        return false;
    }
    return !(right < left);
}

ReferenceBigDouble ReferenceBigDouble::Min(const ReferenceBigDouble& a,
                                           const ReferenceBigDouble& b) noexcept {
    if (a.IsNaN() || b.IsNaN()) {
        return NaN();
    }
    return b < a ? b : a;
}

ReferenceBigDouble ReferenceBigDouble::Max(const ReferenceBigDouble& a,
                                           const ReferenceBigDouble& b) noexcept {
    if (a.IsNaN() || b.IsNaN()) {
        return NaN();
    }
    return a < b ? b : a;
}

ReferenceBigDouble ReferenceBigDouble::Pow(const ReferenceBigDouble& value,
                                           const ReferenceBigDouble& power) noexcept {
    return Pow(value, power.ToDouble());
}

namespace {

// The powers that need no arithmetic: a NaN, a zero power, a zero, infinite
// or negative base, an infinite power. Nothing for the rest.
std::optional<ReferenceBigDouble> PowOfSpecialValues(const ReferenceBigDouble& value,
                                                     double power) noexcept {
    if (value.IsNaN() || std::isnan(power)) {
        return ReferenceBigDouble::NaN();
    }
    if (power == 0.0) {
        return ReferenceBigDouble::One();
    }
    if (value.IsZero()) {
        return power > 0.0 ? ReferenceBigDouble::Zero() : ReferenceBigDouble::PositiveInfinity();
    }
    const bool integralPower = std::isfinite(power) && std::trunc(power) == power;
    if (value.IsNegative() && !integralPower) {
        return ReferenceBigDouble::NaN();
    }
    if (value.IsInfinity()) {
        return power > 0.0 ? ReferenceBigDouble::PositiveInfinity() : ReferenceBigDouble::Zero();
    }
    if (!std::isfinite(power)) {
        // |value| above, at or below 1 decides, as for doubles.
        const ReferenceBigDouble magnitude = value.Abs();
        const double stand = magnitude > ReferenceBigDouble::One()
                                 ? 2.0
                                 : (magnitude == ReferenceBigDouble::One() ? 1.0 : 0.5);
        return ReferenceBigDouble(std::pow(stand, power));
    }
    return std::nullopt;
}

ReferenceBigDouble Saturated(bool large) noexcept {
    return large ? ReferenceBigDouble::PositiveInfinity() : ReferenceBigDouble::Zero();
}

// (mantissa x 10^exponent)^power for a mantissa in [1, 10) and a finite
// power: mantissa^power x 10^(exponent x power). The exponent part is split
// into a whole number of decades, kept exact in a wide integer, and a
// fraction that joins the mantissa.
ReferenceBigDouble PowOfMagnitude(double mantissa, std::int64_t exponent, double power) noexcept {
    const double wholePower = std::trunc(power);
    const double fractionPower = power - wholePower;
    Wide decades = 0;
    double fraction = 0.0;
    if (std::fabs(wholePower) < 0x1p63) {
        decades = static_cast<Wide>(exponent) * static_cast<Wide>(wholePower);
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
    const double mantissaLog = power * std::log10(mantissa);
    if (std::fabs(mantissaLog) > 0x1p100) {
        return Saturated(mantissaLog > 0.0);
    }
    double resultMantissa = 0.0;
    if (std::fabs(mantissaLog) < 300.0) {
        resultMantissa = std::pow(mantissa, power);
    } else {
        const double mantissaDecades = std::floor(mantissaLog);
        resultMantissa = std::pow(10.0, mantissaLog - mantissaDecades);
        decades += static_cast<Wide>(mantissaDecades);
    }
    if (fraction != 0.0) {
        resultMantissa *= std::pow(10.0, fraction);
    }
    const ReferenceBigDouble result(resultMantissa);
    decades += result.Exponent();
    if (decades >= kInfinityExponent || decades <= kUnderflowExponent) {
        return Saturated(decades > 0);
    }
    return ReferenceBigDouble(result.Mantissa(), static_cast<std::int64_t>(decades));
}

}  // namespace

ReferenceBigDouble ReferenceBigDouble::Pow(const ReferenceBigDouble& value, double power) noexcept {
    // Doubles beyond 2^53 are all even.
    const bool negativeResult =
        value.IsNegative() && std::isfinite(power) && std::fabs(std::fmod(power, 2.0)) == 1.0;
    const auto withSign = [negativeResult](const ReferenceBigDouble& magnitude) {
        return negativeResult ? -magnitude : magnitude;
    };
    if (auto special = PowOfSpecialValues(value, power)) {
        // Only a negative infinity keeps its sign among the special bases.
        return value.IsInfinity() ? withSign(*special) : *special;
    }
    return withSign(PowOfMagnitude(std::fabs(value.mantissa_), value.exponent_, power));
}

double ReferenceBigDouble::Log10(const ReferenceBigDouble& value) noexcept {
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

double ReferenceBigDouble::Log(const ReferenceBigDouble& value, double base) noexcept {
    return Log10(value) / std::log10(base);
}

std::ostream& operator<<(std::ostream& out, const ReferenceBigDouble& value) {
    return out << value.ToString();
}

}  // namespace mg::reference
