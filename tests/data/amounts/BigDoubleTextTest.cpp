// The stored text form of amounts: what the writer prints, what the reader
// accepts, and which texts are refused with which error.
#include "CaseName.h"
#include "data/amounts/BigDouble.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace mg {
namespace {

// Pins the text form of BigDouble from both sides: values against the text they print, texts
// against the mantissa and exponent they read as, and malformed texts against the exception they
// raise. Table rows run through TEST_P bodies, while plain TESTs cover the special words and the
// errors. A seeded random run then sends amounts through ToString and Parse and compares text and
// value. The tests share no state, so their order does not matter.
struct WriteCase {
    BigDouble value;
    std::string text;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of WriteCase.
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.text;
}

class BigDoubleWriteTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(BigDoubleWriteTest, WritesTheTextAndReadsItBack) {
    const auto& [value, text] = GetParam();
    EXPECT_EQ(value.ToString(), text);
    const BigDouble read = BigDouble::Parse(text);
    EXPECT_EQ(read.ToString(), text);
    // NaN compares unequal even to itself, so for it only the text can be checked.
    if (!value.IsNaN()) {
        EXPECT_EQ(read, value) << text;
    }
}

// The exponent's style changes between -6 and -7: 1.5E-06 is padded to two digits, 2.5E-7 is not.
// The value 9.9999999999999996 with exponent -7 crosses that border: at 15 digits it rounds to 10,
// becomes 1 x 10^-6 and prints padded.
INSTANTIATE_TEST_SUITE_P(
    TextForms, BigDoubleWriteTest,
    ::testing::Values(
        WriteCase{BigDouble(0), "0"}, WriteCase{BigDouble(1), "1"},
        WriteCase{BigDouble(150), "150"}, WriteCase{BigDouble(1234.5), "1234.5"},
        WriteCase{BigDouble(999999999999999.0), "999999999999999"},
        WriteCase{BigDouble(1e15), "1E+15"}, WriteCase{BigDouble(1.5e16), "1.5E+16"},
        WriteCase{BigDouble(1.5e20), "1.5E+20"}, WriteCase{BigDouble(1.5e-6), "1.5E-06"},
        WriteCase{BigDouble(0.0001), "0.0001"}, WriteCase{BigDouble(0.3), "0.3"},
        WriteCase{BigDouble(-42), "-42"}, WriteCase{BigDouble(1.0, 21), "1E+21"},
        WriteCase{BigDouble(1.5, 25), "1.5E+25"},
        WriteCase{BigDouble(9.99999999999999, 307), "9.99999999999999E+307"},
        WriteCase{BigDouble(3.2, 1000), "3.2E+1000"}, WriteCase{BigDouble(2.5, -7), "2.5E-7"},
        WriteCase{BigDouble(1.0, 400), "1E+400"}, WriteCase{BigDouble(-1.5, 25), "-1.5E+25"},
        WriteCase{BigDouble(1.0, -400), "1E-400"},
        // The 15-digit rounding carries: never "10E+30", so equal amounts print alike.
        WriteCase{BigDouble(9.9999999999999996, 30), "1E+31"},
        WriteCase{BigDouble(-9.9999999999999996, 30), "-1E+31"},
        WriteCase{BigDouble(9.9999999999999996, -7), "1E-06"},
        // At the top exponent a raised exponent would be Infinity: the mantissa
        // keeps the digits that read back to it.
        WriteCase{BigDouble::Parse("9.999999999999999E9223372036854775806"),
                  "9.999999999999998E+9223372036854775806"},
        WriteCase{BigDouble(-9.9999999999999964, std::numeric_limits<std::int64_t>::max() - 1),
                  "-9.999999999999996E+9223372036854775806"},
        WriteCase{BigDouble::NaN(), "NaN"}, WriteCase{BigDouble::PositiveInfinity(), "Infinity"},
        WriteCase{BigDouble::NegativeInfinity(), "-Infinity"}),
    mg::test::NameByField<&WriteCase::text>{});

struct ReadCase {
    std::string text;
    double mantissa;
    std::int64_t exponent;
};

// The plain decimals of over 400 digits go by the value they read as.
constexpr std::size_t kLongText = 24;

// Serves both failure messages and test names. Two of the long texts are 404 characters, sign and
// point included, so only the mantissa and exponent keep their names distinct, which gtest
// requires.
std::string ReadCaseText(const ReadCase& c) {
    if (c.text.size() <= kLongText) {
        return c.text;
    }
    return std::to_string(c.text.size()) + " digits, " + mg::test::NumberText(c.mantissa) + "E" +
           std::to_string(c.exponent);
}

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << ReadCaseText(c);
}

class BigDoubleReadTest : public ::testing::TestWithParam<ReadCase> {};

// Compares the two parts rather than the amount, so a mantissa left outside [1, 10) shows up. The
// mantissa may be a few units off in its last place, the exponent may not.
TEST_P(BigDoubleReadTest, ReadsNormalised) {
    const auto& [text, mantissa, exponent] = GetParam();
    const BigDouble value = BigDouble::Parse(text);
    EXPECT_DOUBLE_EQ(value.Mantissa(), mantissa) << text;
    EXPECT_EQ(value.Exponent(), exponent) << text;
}

// For example, 0.05E2 is 5 x 10^-2 x 10^2, hence mantissa 5 and exponent 0. In the last case the
// 400 zeros after the point put the first significant digit at 10^-401.
INSTANTIATE_TEST_SUITE_P(
    Texts, BigDoubleReadTest,
    ::testing::Values(ReadCase{"10E+30", 1.0, 31}, ReadCase{"1e5", 1.0, 5},
                      ReadCase{"2.5E-7", 2.5, -7}, ReadCase{"+1E+3", 1.0, 3},
                      ReadCase{"0.05E2", 5.0, 0}, ReadCase{"-0.5", -5.0, -1},
                      ReadCase{"+7", 7.0, 0}, ReadCase{"0", 0.0, 0}, ReadCase{"-0", 0.0, 0},
                      ReadCase{".5", 5.0, -1},
                      // Plain decimals beyond a double's range read exactly as
                      // their exponent forms do.
                      ReadCase{"1" + std::string(400, '0'), 1.0, 400},
                      ReadCase{"-25" + std::string(399, '0') + ".5", -2.5, 400},
                      ReadCase{"0." + std::string(400, '0') + "15", 1.5, -401}),
    [](const ::testing::TestParamInfo<ReadCase>& param) {
        return mg::test::CaseName(ReadCaseText(param.param));
    });

TEST(BigDoubleReadTest, ReadsTheSpecialWords) {
    EXPECT_TRUE(BigDouble::Parse("NaN").IsNaN());
    EXPECT_TRUE(BigDouble::Parse("Infinity").IsPositiveInfinity());
    EXPECT_TRUE(BigDouble::Parse("-Infinity").IsNegativeInfinity());
    // The largest exponent is the infinities' own.
    EXPECT_TRUE(BigDouble::Parse("1E+9223372036854775807").IsPositiveInfinity());
}

// The whole text has to be a number, so a stray space or a second sign refuses it. An exponent too
// large for 64 bits is refused too, not turned into Infinity. Parse throws where TryParse returns
// an empty optional.
TEST(BigDoubleReadTest, RefusesTextsThatAreNotNumbers) {
    for (const std::string text :
         {"", " ", "abc", "12a", " 5", "5 ", "1.2.3", "1,5", "1E", "E5", "1E+", "1E5.5", "1E+-5",
          "+-1", "--1", "1e5e3", "1E99999999999999999999", "0x10", "1'000"}) {
        EXPECT_THROW(BigDouble::Parse(text), AmountFormatError) << '"' << text << '"';
        EXPECT_FALSE(BigDouble::TryParse(text).has_value()) << '"' << text << '"';
    }
}

// Only the exact spelling "NaN" is accepted. The error is caught by hand because its message and
// stored text are compared as well; ADD_FAILURE lets the loop go on to the remaining texts.
TEST(BigDoubleReadTest, RefusesNotANumberSpelledOtherwiseWithInvalidArgument) {
    for (const std::string text : {"nan", "-NaN", "NAN", "nanE3"}) {
        try {
            BigDouble::Parse(text);
            ADD_FAILURE() << text << " was read";
        } catch (const InvalidAmountError& error) {
            EXPECT_EQ(std::string(error.what()), "Invalid argument: " + text);
            EXPECT_EQ(error.Text(), text);
        }
    }
}

// Catching the standard base type shows that callers need not know the amount error classes.
TEST(BigDoubleReadTest, ErrorsAreInvalidArgumentsThatNameTheText) {
    try {
        BigDouble::Parse("12 coins");
        FAIL() << "read";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("12 coins"), std::string::npos);
    }
}

// Every amount prints the same text after a round trip through its text, and
// the text reads back within 15 significant digits.
TEST(BigDoubleTextTest, RoundTripIsStableAcrossTheRange) {
    // The fixed seed repeats the same amounts on each run with a given standard library.
    std::mt19937_64 random(20261223);
    std::uniform_real_distribution<double> mantissas(1.0, 10.0);
    std::uniform_int_distribution<std::int64_t> exponents(-3000, 3000);
    for (int i = 0; i < 20000; ++i) {
        const double sign = (i % 2 == 0) ? 1.0 : -1.0;
        // Every third amount gets an exponent from -10 to 29, where the plain and exponent forms
        // meet; i = 9 gives -1. The others spread far beyond a double's range.
        const BigDouble value(sign * mantissas(random),
                              i % 3 == 0 ? i % 40 - 10 : exponents(random));
        const std::string text = value.ToString();
        const BigDouble read = BigDouble::Parse(text);
        ASSERT_EQ(read.ToString(), text);
        // Dividing first cancels the exponents, as 10^3000 itself would overflow a double.
        // Rounding to 15 digits moves a mantissa near 1 by up to 5e-15, which the tolerance of
        // 1e-14 covers.
        const double ratio = (read / value).ToDouble();
        ASSERT_NEAR(ratio, 1.0, 1e-14) << text;
    }
}

}  // namespace
}  // namespace mg
