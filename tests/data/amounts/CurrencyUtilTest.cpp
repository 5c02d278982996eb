// Amount-text operations and the on-screen short form.
#include "CaseName.h"
#include "data/amounts/CurrencyUtil.h"

#include <gtest/gtest.h>

#include <string>

namespace mg {
namespace {

// Checks CurrencyUtil, which takes amounts as stored text, or as BigDouble values in places, and
// compares, combines, limits or shortens them. One table drives the short form, asking for the
// display text and its suffix separately so that the two must agree. The remaining tests call one
// operation at a time and compare its result with literal text or a truth value, ending with the
// errors that unreadable operands raise.
struct ShortFormCase {
    std::string amount;
    std::string display;
    std::string suffix;
};

void PrintTo(const ShortFormCase& c, std::ostream* os) {
    *os << c.amount;
}

class ShortFormTest : public ::testing::TestWithParam<ShortFormCase> {};

// The suffix has to follow the rounded amount, not the raw one: 999600 rounds to 1.00 x 10^6, so
// both calls must say M although the amount is still below a million.
TEST_P(ShortFormTest, DisplayAndSuffix) {
    const auto& [amount, display, suffix] = GetParam();
    EXPECT_EQ(CurrencyUtil::Display(amount), display) << amount;
    EXPECT_EQ(CurrencyUtil::AmountSuffix(amount), suffix) << amount;
}

// From 10^15 each pair of letters covers three decades, counted like digits in base 26: "az" is 25
// steps after "aa", at 15 + 75 = 90, and "zz" is 675 steps after it, at 15 + 2025 = 2040. It
// therefore ends below 10^2043, and 9.999E+2042, which rounds up to that limit, loses its suffix.
// Below 1000 the fraction is cut, so 42.9 gives 42, but 999.9 already carries to 1000 at three
// digits.
INSTANTIATE_TEST_SUITE_P(
    Amounts, ShortFormTest,
    ::testing::Values(
        // Below 1 nothing is shown.
        ShortFormCase{"0", "", ""}, ShortFormCase{"0.5", "", ""}, ShortFormCase{"-5000", "", ""},
        ShortFormCase{"NaN", "", ""},
        // Below 1000 whole units only.
        ShortFormCase{"1", "1", ""}, ShortFormCase{"7", "7", ""}, ShortFormCase{"42", "42", ""},
        ShortFormCase{"42.9", "42", ""}, ShortFormCase{"999", "999", ""},
        ShortFormCase{"999.4", "999", ""},
        // Three significant digits with the named suffixes.
        ShortFormCase{"1000", "1 K", "K"}, ShortFormCase{"1234", "1.23 K", "K"},
        ShortFormCase{"12345", "12.3 K", "K"}, ShortFormCase{"123456", "123 K", "K"},
        ShortFormCase{"1200", "1.2 K", "K"}, ShortFormCase{"45600000", "45.6 M", "M"},
        ShortFormCase{"2500000000", "2.5 B", "B"}, ShortFormCase{"789E+12", "789 T", "T"},
        ShortFormCase{"1E+12", "1 T", "T"},
        // Digits that float arithmetic would garble.
        ShortFormCase{"802000", "802 K", "K"}, ShortFormCase{"64900", "64.9 K", "K"},
        ShortFormCase{"100000", "100 K", "K"}, ShortFormCase{"10100", "10.1 K", "K"},
        // Half to even on the mantissa's true digits: 1.125 is exact, 1.135 and 1.005
        // lie just above and below their halves.
        ShortFormCase{"1125", "1.12 K", "K"}, ShortFormCase{"1135", "1.14 K", "K"},
        ShortFormCase{"1005", "1 K", "K"},
        // The rounding carries into the next decade: the text names the new size.
        ShortFormCase{"999.9", "1 K", "K"}, ShortFormCase{"9999", "10 K", "K"},
        ShortFormCase{"99999", "100 K", "K"}, ShortFormCase{"999600", "1 M", "M"},
        ShortFormCase{"999999999999999", "1 aa", "aa"},
        // Two-letter suffixes.
        ShortFormCase{"1E+15", "1 aa", "aa"}, ShortFormCase{"1.5E+15", "1.5 aa", "aa"},
        ShortFormCase{"1E+18", "1 ab", "ab"}, ShortFormCase{"4.56E+17", "456 aa", "aa"},
        ShortFormCase{"1E+90", "1 az", "az"}, ShortFormCase{"1E+93", "1 ba", "ba"},
        ShortFormCase{"1E+168", "1 bz", "bz"}, ShortFormCase{"1E+2040", "1 zz", "zz"},
        ShortFormCase{"9.99E+2042", "999 zz", "zz"},
        // Past "zz" the exponent form, without a suffix.
        ShortFormCase{"1.5E+2043", "1.5E+2043", ""}, ShortFormCase{"9.999E+2042", "1E+2043", ""},
        ShortFormCase{"1.23456E+5000", "1.23E+5000", ""},
        ShortFormCase{"Infinity", "Infinity", ""}),
    mg::test::NameByField<&ShortFormCase::amount>{});

// The zero stands in for an empty display and is not a rounding: 0.5 gives "0" as well.
TEST(CurrencyUtilTest, DisplayWithZeroFillsTheEmptyForm) {
    EXPECT_EQ(CurrencyUtil::DisplayWithZero("0.5"), "0");
    EXPECT_EQ(CurrencyUtil::DisplayWithZero("0"), "0");
    EXPECT_EQ(CurrencyUtil::DisplayWithZero("1234"), "1.23 K");
}

TEST(CurrencyUtilTest, DisplayTakesAnAmountValueToo) {
    EXPECT_EQ(CurrencyUtil::Display(BigDouble(4.56, 6)), "4.56 M");
    EXPECT_EQ(CurrencyUtil::AmountSuffix(BigDouble(1.0, 21)), "ac");
}

// As text "9" would sort after "10". Different spellings of one amount, such as 1.5E+25 and
// 15E+24, count as equal, and among negatives the larger exponent is the smaller amount. NaN fails
// even "less than or equal" against itself, so that test is not the negation of GreaterThan.
TEST(CurrencyUtilTest, ComparesNumericallyNotAsText) {
    EXPECT_TRUE(CurrencyUtil::LessThanEqualTo("9", "10"));
    EXPECT_FALSE(CurrencyUtil::GreaterThan("9", "10"));
    EXPECT_TRUE(CurrencyUtil::GreaterThan("1E+21", "999999999999999"));
    EXPECT_TRUE(CurrencyUtil::GreaterThanEqualTo("1E+400", "1E+400"));
    EXPECT_TRUE(CurrencyUtil::LessThanEqualTo("1.5E+25", "15E+24"));
    EXPECT_FALSE(CurrencyUtil::GreaterThan("-1E+30", "-5"));
    EXPECT_FALSE(CurrencyUtil::LessThanEqualTo("NaN", "NaN"));
}

// Sums keep 15 digits, which hides the binary error of 0.1 + 0.2 and drops the 5 beside 1E+30.
// Dividing by zero yields a special word instead of an error. In 1E+400 / 4 the mantissa 0.25 is
// normalised to 2.5, which lowers the exponent to 399.
TEST(CurrencyUtilTest, ArithmeticReturnsTheStoredTextForm) {
    EXPECT_EQ(CurrencyUtil::Add("0.1", "0.2"), "0.3");
    EXPECT_EQ(CurrencyUtil::Add("1E+30", "5"), "1E+30");
    EXPECT_EQ(CurrencyUtil::Add("150", "1.5E+25"), "1.5E+25");
    EXPECT_EQ(CurrencyUtil::Subtract("3", "5"), "-2");
    EXPECT_EQ(CurrencyUtil::Subtract("1.5E+25", "1.5E+25"), "0");
    EXPECT_EQ(CurrencyUtil::Divide("1E+400", "4"), "2.5E+399");
    EXPECT_EQ(CurrencyUtil::Divide("1", "0"), "Infinity");
    EXPECT_EQ(CurrencyUtil::Divide("0", "0"), "NaN");
}

// The result is the smaller of the two amounts, but zero when nothing or a debt is available: -2
// against 5 takes 0, not -2.
TEST(CurrencyUtilTest, AmountToRemoveIsWhatCanReallyBeTaken) {
    struct Case {
        const char* available;
        const char* wanted;
        const char* taken;
    };
    for (const auto& [available, wanted, taken] :
         {Case{"0", "5", "0"}, Case{"-2", "5", "0"}, Case{"3", "5", "3"}, Case{"10", "5", "5"},
          Case{"5", "5", "5"}, Case{"1E+30", "2.5E+29", "2.5E+29"}}) {
        EXPECT_EQ(CurrencyUtil::CurrencyAmountToRemove(available, wanted), taken)
            << available << " / " << wanted;
    }
}

// An infinity becomes zero, not a largest amount. Size alone does not matter: 2.5 x 10^40 is
// finite and passes unchanged.
TEST(CurrencyUtilTest, VerifyCurrencyZeroesTheSpecialValues) {
    EXPECT_TRUE(CurrencyUtil::VerifyCurrency(BigDouble::NaN()).IsZero());
    EXPECT_TRUE(CurrencyUtil::VerifyCurrency(BigDouble::PositiveInfinity()).IsZero());
    EXPECT_TRUE(CurrencyUtil::VerifyCurrency(BigDouble::NegativeInfinity()).IsZero());
    EXPECT_EQ(CurrencyUtil::VerifyCurrency(BigDouble(2.5, 40)), BigDouble(2.5, 40));
}

// Unreadable text is not taken as zero, not even the empty text, and the reader's error reaches
// the caller. The last case shows that the second operand is checked too and keeps its own error
// type.
TEST(CurrencyUtilTest, TextsThatAreNotAmountsRaiseErrors) {
    EXPECT_THROW(CurrencyUtil::Add("", "5"), AmountFormatError);
    EXPECT_THROW(CurrencyUtil::Display("lots"), AmountFormatError);
    EXPECT_THROW(CurrencyUtil::GreaterThan("5", "nan"), InvalidAmountError);
}

}  // namespace
}  // namespace mg
