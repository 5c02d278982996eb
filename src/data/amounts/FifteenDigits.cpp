// Exact 15-digit rounding of a double through 128-bit integers, and the
// general format written from the digits (see FifteenDigits.h).
//
// value = M x 2^E with M < 2^53. For p = 14 - decade:
//  - p >= 0: value x 10^p = (M x 10^p) / 2^-E, a shift of a product below
//    2^127 (p <= 22);
//  - p < 0:  value / 10^-p = (M x 2^E) / 10^-p, or M / (10^-p x 2^-E), one
//    128-bit division with its remainder.
// The floor of the fraction tells whether the decade guess was right
// (10^14 <= floor < 10^15); the remainder decides the rounding, half-to-even.
#include "data/amounts/FifteenDigits.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>

namespace mg::amounts_detail {
namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr int kMaxScale = 22;
constexpr std::uint64_t kLowestDigits = 100000000000000ULL;  // 10^14
constexpr std::uint64_t kDigitsLimit = 1000000000000000ULL;  // 10^15
constexpr int kDecadeTries = 3;

constexpr std::array<Wide, kMaxScale + 1> MakeWidePowers() {
    std::array<Wide, kMaxScale + 1> powers{};
    Wide power = 1;
    for (auto& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}

constexpr std::array<Wide, kMaxScale + 1> kWidePowers = MakeWidePowers();

// The exact value x 10^p as quotient and remainder of a fraction.
struct ScaledValue {
    Wide quotient = 0;
    // Rounding: compare 2 x remainder with the divisor.
    Wide remainder = 0;
    Wide divisor = 1;
};

bool Scale(std::uint64_t mantissa, int binaryExponent, int p, ScaledValue& scaled) noexcept {
    if (p >= 0) {
        if (p > kMaxScale || binaryExponent >= 0 || binaryExponent < -126) {
            return false;
        }
        const Wide product = static_cast<Wide>(mantissa) * kWidePowers[static_cast<std::size_t>(p)];
        const int shift = -binaryExponent;
        scaled.quotient = product >> shift;
        scaled.remainder = product & ((static_cast<Wide>(1) << shift) - 1);
        scaled.divisor = static_cast<Wide>(1) << shift;
        return true;
    }
    // Numerator below 2^103, divisor below 2^124: twice the remainder fits.
    if (-p > kMaxScale || binaryExponent > 50 || binaryExponent < -50) {
        return false;
    }
    Wide numerator = mantissa;
    Wide divisor = kWidePowers[static_cast<std::size_t>(-p)];
    if (binaryExponent >= 0) {
        numerator <<= binaryExponent;
    } else {
        divisor <<= -binaryExponent;
    }
    scaled.quotient = numerator / divisor;
    scaled.remainder = numerator % divisor;
    scaled.divisor = divisor;
    return true;
}

bool RoundsUp(const ScaledValue& scaled) noexcept {
    const Wide twice = scaled.remainder << 1;
    return twice > scaled.divisor || (twice == scaled.divisor && (scaled.quotient & 1) != 0);
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// `count` digits of `value` written backwards from `end`.
void WriteDigitsBackwards(std::uint32_t value, int count, char* end) noexcept {
    while (count >= 2) {
        const std::size_t pair = static_cast<std::size_t>(value % 100) * 2;
        value /= 100;
        *--end = kDigitPairs[pair + 1];
        *--end = kDigitPairs[pair];
        count -= 2;
    }
    if (count == 1) {
        *--end = static_cast<char>('0' + value % 10);
    }
}

// Exactly 7 or 8 digits, unrolled.
template <int kCount>
void WriteFixedCountDigits(std::uint32_t value, char* out) noexcept {
    static_assert(kCount == 7 || kCount == 8);
    char* end = out + kCount;
    for (int i = 0; i < kCount / 2; ++i) {
        const std::size_t pair = static_cast<std::size_t>(value % 100) * 2;
        value /= 100;
        *--end = kDigitPairs[pair + 1];
        *--end = kDigitPairs[pair];
    }
    if constexpr (kCount % 2 == 1) {
        *--end = static_cast<char>('0' + value);
    }
}

char* WriteFixed(const char* digits, int count, int decade, char* out) noexcept {
    if (decade < 0) {
        *out++ = '0';
        *out++ = '.';
        for (int i = -1; i > decade; --i) {
            *out++ = '0';
        }
        for (int i = 0; i < count; ++i) {
            *out++ = digits[i];
        }
        return out;
    }
    const int integerDigits = decade + 1;
    for (int i = 0; i < integerDigits; ++i) {
        *out++ = i < count ? digits[i] : '0';
    }
    if (count > integerDigits) {
        *out++ = '.';
        for (int i = integerDigits; i < count; ++i) {
            *out++ = digits[i];
        }
    }
    return out;
}

char* WriteScientific(const char* digits, int count, int decade, char* out) noexcept {
    *out++ = digits[0];
    if (count > 1) {
        *out++ = '.';
        for (int i = 1; i < count; ++i) {
            *out++ = digits[i];
        }
    }
    *out++ = 'E';
    *out++ = decade < 0 ? '-' : '+';
    const int magnitude = decade < 0 ? -decade : decade;
    // At least two exponent digits, as printf writes them.
    const int exponentDigits = magnitude >= 100 ? 3 : 2;
    WriteDigitsBackwards(static_cast<std::uint32_t>(magnitude), exponentDigits,
                         out + exponentDigits);
    return out + exponentDigits;
}

}  // namespace

char* WriteExponent(std::int64_t exponent, char* out) noexcept {
    constexpr std::int64_t kShortExponent = 10000;
    if (exponent <= -kShortExponent || exponent >= kShortExponent) {
        return std::to_chars(out, out + 24, exponent).ptr;
    }
    if (exponent < 0) {
        *out++ = '-';
        exponent = -exponent;
    }
    const auto value = static_cast<std::uint32_t>(exponent);
    const int digits = value >= 1000 ? 4 : value >= 100 ? 3 : value >= 10 ? 2 : 1;
    WriteDigitsBackwards(value, digits, out + digits);
    return out + digits;
}

bool RoundToFifteenDigits(double magnitude, int decadeGuess, FifteenDigits& rounded) noexcept {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const auto biased = static_cast<int>((bits >> 52) & 0x7ff);
    if (biased == 0 || biased == 0x7ff || (bits >> 63) != 0) {
        return false;
    }
    const std::uint64_t mantissa = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
    const int binaryExponent = biased - 1075;
    int decade = decadeGuess;
    for (int attempt = 0; attempt < kDecadeTries; ++attempt) {
        ScaledValue scaled;
        if (!Scale(mantissa, binaryExponent, 14 - decade, scaled)) {
            return false;
        }
        if (scaled.quotient >= kDigitsLimit) {
            ++decade;
            continue;
        }
        if (scaled.quotient < kLowestDigits) {
            --decade;
            continue;
        }
        auto digits = static_cast<std::uint64_t>(scaled.quotient) + (RoundsUp(scaled) ? 1 : 0);
        if (digits == kDigitsLimit) {
            digits = kLowestDigits;
            ++decade;
        }
        rounded = FifteenDigits{digits, decade};
        return true;
    }
    return false;
}

bool RoundMantissaToFifteenDigits(double magnitude, FifteenDigits& rounded) noexcept {
    if (!(magnitude >= 1.0 && magnitude < 10.0)) {
        return false;
    }
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const std::uint64_t mantissa = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
    // magnitude = mantissa / 2^shift, shift in 49..52.
    const int shift = 1075 - static_cast<int>(bits >> 52);
    // The product is below 2^100 and the shift below 64: 64-bit halves do.
    const Wide product = static_cast<Wide>(mantissa) * kLowestDigits;
    const auto high = static_cast<std::uint64_t>(product >> 64);
    const auto low = static_cast<std::uint64_t>(product);
    const std::uint64_t quotient = (high << (64 - shift)) | (low >> shift);
    const std::uint64_t remainder = low & ((1ULL << shift) - 1);
    const std::uint64_t half = 1ULL << (shift - 1);
    const bool up = remainder > half || (remainder == half && (quotient & 1) != 0);
    const std::uint64_t digits = quotient + (up ? 1 : 0);
    rounded = digits == kDigitsLimit ? FifteenDigits{kLowestDigits, 1} : FifteenDigits{digits, 0};
    return true;
}

int WriteSignificantDigits(const FifteenDigits& rounded, char* out) noexcept {
    // Seven digits, then eight; the eight are often all zeros (1.5, 3.2).
    const auto high = static_cast<std::uint32_t>(rounded.digits / 100000000);
    const auto low = static_cast<std::uint32_t>(rounded.digits % 100000000);
    WriteFixedCountDigits<7>(high, out);
    int count = 7;
    if (low != 0) {
        WriteFixedCountDigits<8>(low, out + 7);
        count = 15;
    }
    // The first digit is never 0.
    while (out[count - 1] == '0') {
        --count;
    }
    return count;
}

char* WriteGeneralFifteen(double value, int decadeGuess, char* out) noexcept {
    FifteenDigits rounded;
    if (!RoundToFifteenDigits(std::fabs(value), decadeGuess, rounded)) {
        return nullptr;
    }
    if (std::signbit(value)) {
        *out++ = '-';
    }
    char digits[16];
    const int count = WriteSignificantDigits(rounded, digits);
    // printf's %g: fixed notation for decimal exponents -4 .. precision - 1.
    if (rounded.decade >= -4 && rounded.decade < 15) {
        return WriteFixed(digits, count, rounded.decade, out);
    }
    return WriteScientific(digits, count, rounded.decade, out);
}

}  // namespace mg::amounts_detail
