// Amount arithmetic: the sum rule the save files' texts depend on, products,
// quotients, comparisons with the special values, powers and logarithms.
#include "data/amounts/BigDouble.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace mg {
namespace {

// This exponent belongs to the infinities, so the largest finite amount has an exponent one lower.
constexpr std::int64_t kMaxExponent = std::numeric_limits<std::int64_t>::max();

void ExpectRelativelyNear(const BigDouble& actual, const BigDouble& expected, double tolerance) {
    EXPECT_EQ(actual.IsNegative(), expected.IsNegative());
    EXPECT_NEAR((actual / expected).ToDouble(), 1.0, tolerance)
        << actual.ToString() << " vs " << expected.ToString();
}

TEST(BigDoubleConstructionTest, NormalisesEveryFiniteValue) {
    for (const BigDouble value : {BigDouble(12345), BigDouble(0.00042), BigDouble(-7.5e300),
                                  BigDouble(5e-324), BigDouble(123.0, 5), BigDouble(0.01, -3)}) {
        EXPECT_GE(std::fabs(value.Mantissa()), 1.0);
        EXPECT_LT(std::fabs(value.Mantissa()), 10.0);
    }
    // Normalising moves the decimal point into the exponent: 123 x 10^5 becomes 1.23 x 10^7, and
    // 0.01 x 10^-3 becomes 1 x 10^-5.
    EXPECT_EQ(BigDouble(123.0, 5).Exponent(), 7);
    EXPECT_EQ(BigDouble(0.01, -3).Exponent(), -5);
    EXPECT_EQ(BigDouble(5e-324).Exponent(), -324);
    // Zero has a single form: the exponent passed in is dropped.
    const BigDouble zero(0.0, 99);
    EXPECT_EQ(zero.Mantissa(), 0.0);
    EXPECT_EQ(zero.Exponent(), 0);
    // The float is widened to double first, so its own rounding error shows within the 15 digits
    // written.
    EXPECT_EQ(BigDouble(0.1f).ToString(), "0.100000001490116");
}

TEST(BigDoubleConstructionTest, ExponentOverflowSaturates) {
    // 10 x 10^(max-1) normalises to 1 x 10^max, which is already the exponent of infinity. At the
    // other end, 0.1 at the smallest finite exponent would need one lower and becomes zero.
    EXPECT_TRUE(BigDouble(10.0, kMaxExponent - 1).IsPositiveInfinity());
    EXPECT_TRUE(BigDouble(-3.0, kMaxExponent).IsNegativeInfinity());
    EXPECT_TRUE(BigDouble(0.1, std::numeric_limits<std::int64_t>::min() + 1).IsZero());
    EXPECT_EQ(BigDouble::PositiveInfinity().Exponent(), kMaxExponent);
}

TEST(BigDoubleSumTest, KeepsFifteenSignificantDigits) {
    // Plain doubles give 0.30000000000000004 here; rounding the sum to 15 digits removes the tail,
    // so the result also equals 0.3 in the comparison below.
    EXPECT_EQ((BigDouble(0.1) + BigDouble(0.2)).ToString(), "0.3");
    EXPECT_EQ(BigDouble(0.1) + BigDouble(0.2), BigDouble(0.3));
    EXPECT_EQ((BigDouble(123456789012345.0) + 1).ToString(), "123456789012346");
    EXPECT_EQ((BigDouble(999999999999999.0) + 1).ToString(), "1E+15");
    EXPECT_EQ((BigDouble(5) - 5).ToString(), "0");
    EXPECT_EQ((BigDouble(3) - 5).ToString(), "-2");
    EXPECT_EQ((BigDouble(-3) + BigDouble(1.0, 400)).ToString(), "1E+400");
    // The 10^14-unit total rounds half to even.
    EXPECT_EQ((BigDouble(1) + BigDouble(5.0, -15)).ToString(), "1");
    // In units of 10^-14 this is 100000000000001.5, which goes up to the even ...002, while the
    // sum above is 100000000000000.5 and goes down to the even ...000.
    EXPECT_EQ((BigDouble(1.00000000000001) + BigDouble(5.0, -15)).ToString(), "1.00000000000002");
}

TEST(BigDoubleSumTest, OperandsMoreThanSeventeenDecadesApartLeaveTheLargerUnchanged) {
    const BigDouble large(1.0, 30);
    const BigDouble sum = large + 5;
    // Mantissa and exponent are compared separately to show that the larger operand comes back
    // untouched, not merely printed alike.
    EXPECT_EQ(sum.Mantissa(), large.Mantissa());
    EXPECT_EQ(sum.Exponent(), large.Exponent());
    EXPECT_EQ((5 + large).ToString(), "1E+30");
    EXPECT_EQ((large - 5).ToString(), "1E+30");
    // Seventeen apart still takes part, though below the 15th digit.
    EXPECT_EQ((BigDouble(1.0, 17) + BigDouble(6.0, 2)).ToString(), "1.00000000000001E+17");
    // Opposite ends of the exponent range must not overflow the gap.
    const BigDouble huge(1.0, kMaxExponent - 1);
    // The exponents of these two differ by 2^64 - 4, about twice what a signed 64-bit integer can
    // hold.
    const BigDouble tiny(1.0, std::numeric_limits<std::int64_t>::min() + 2);
    EXPECT_EQ(huge + tiny, huge);
    EXPECT_EQ(tiny + huge, huge);
}

TEST(BigDoubleSumTest, SumsAtTheEndsOfTheExponentRangeStayExact) {
    // The lowest exponent a non-zero amount can have; one below it the amount turns into zero.
    constexpr std::int64_t kMinFinite = std::numeric_limits<std::int64_t>::min() + 1;
    struct Case {
        BigDouble left, right;
        BigDouble expected;
    };
    // The first case is 5 + 6 = 11, which moves up a decade to 1.1. The cancelling case leaves
    // 0.0001, which would need an exponent four below the minimum. The last carries like the
    // first, but the next exponent up is that of infinity.
    for (const Case& c : {
             // Carries into the next decade, one above the smallest exponent.
             Case{BigDouble(5.0, kMinFinite), BigDouble(6.0, kMinFinite),
                  BigDouble(1.1, kMinFinite + 1)},
             Case{BigDouble(2.0, kMinFinite + 3), BigDouble(3.0, kMinFinite),
                  BigDouble(2.003, kMinFinite + 3)},
             // Cancels to below the smallest exponent: zero.
             Case{BigDouble(5.0, kMinFinite), BigDouble(-4.9999, kMinFinite), BigDouble()},
             // Carries past the largest exponent: infinity.
             Case{BigDouble(5.0, kMaxExponent - 1), BigDouble(6.0, kMaxExponent - 1),
                  BigDouble::PositiveInfinity()},
         }) {
        SCOPED_TRACE(c.left.ToString() + " + " + c.right.ToString());
        const BigDouble sum = c.left + c.right;
        // The exponent must match exactly, while the mantissa may differ by a few units in the
        // last place.
        EXPECT_EQ(sum.Exponent(), c.expected.Exponent());
        EXPECT_DOUBLE_EQ(sum.Mantissa(), c.expected.Mantissa());
    }
}

TEST(BigDoubleSumTest, SpecialValues) {
    EXPECT_TRUE((BigDouble::PositiveInfinity() + BigDouble::NegativeInfinity()).IsNaN());
    EXPECT_TRUE((BigDouble::PositiveInfinity() + 5).IsPositiveInfinity());
    EXPECT_TRUE((BigDouble::NaN() + 5).IsNaN());
    const BigDouble value(4.2, -9);
    // Adding zero on either side must hand back the other operand, not a rescaled one.
    EXPECT_EQ((value + 0).Mantissa(), value.Mantissa());
    EXPECT_EQ((0 + value).Exponent(), value.Exponent());
}

TEST(BigDoubleProductTest, MultipliesAndDivides) {
    EXPECT_EQ(BigDouble(6) / 3, BigDouble(2));
    // The mantissas multiply to 10, so the product is normalised once more and the exponent
    // becomes 2001 rather than 2000.
    EXPECT_EQ((BigDouble(2.5, 1000) * BigDouble(4.0, 1000)).ToString(), "1E+2001");
    // 1 / 4 = 0.25 lies below 1, so the exponent 10 - 400 = -390 drops by one more.
    EXPECT_EQ((BigDouble(1.0, 10) / BigDouble(4.0, 400)).ToString(), "2.5E-391");
    EXPECT_EQ((BigDouble(-3) * 7).ToString(), "-21");
    // Division by zero follows the rules of double: the sign of the dividend picks the infinity,
    // and 0 / 0 is not a number.
    EXPECT_TRUE((BigDouble(1) / 0).IsPositiveInfinity());
    EXPECT_TRUE((BigDouble(-1) / 0).IsNegativeInfinity());
    EXPECT_TRUE((BigDouble(0) / 0).IsNaN());
    EXPECT_TRUE((BigDouble::PositiveInfinity() * 0).IsNaN());
    EXPECT_TRUE((BigDouble(5) / BigDouble::PositiveInfinity()).IsZero());
    // The exponents add up to 1.8 x 10^19, past the 64-bit limit of about 9.2 x 10^18. The result
    // must saturate to infinity or zero; a wrapped sum would give a finite amount of the wrong
    // size.
    EXPECT_TRUE((BigDouble(1.0, 9e18) * BigDouble(1.0, 9e18)).IsPositiveInfinity());
    EXPECT_TRUE((BigDouble(1.0, -9e18) * BigDouble(1.0, -9e18)).IsZero());
    EXPECT_TRUE((BigDouble(1.0, -9e18) / BigDouble(1.0, 9e18)).IsZero());
}

TEST(BigDoubleCompareTest, OrdersAcrossSignsExponentsAndInfinities) {
    // Strictly ascending, so the positions alone say what each comparison must return. Among
    // negatives the larger exponent is the smaller amount, and -1 x 10^-400 must stay below zero
    // although it is too small for a double.
    const std::vector<BigDouble> ascending = {BigDouble::NegativeInfinity(),
                                              BigDouble(-1.0, 400),
                                              BigDouble(-5),
                                              BigDouble(-1.0, -400),
                                              BigDouble(0),
                                              BigDouble(1.0, -300),
                                              BigDouble(5),
                                              BigDouble(5.5),
                                              BigDouble(1.0, 400),
                                              BigDouble::PositiveInfinity()};
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        // Runs over both orders of each pair and over each amount with itself, so the operators
        // are also checked against one another.
        for (std::size_t j = 0; j < ascending.size(); ++j) {
            const auto& a = ascending[i];
            const auto& b = ascending[j];
            EXPECT_EQ(a < b, i < j) << a.ToString() << " < " << b.ToString();
            EXPECT_EQ(a <= b, i <= j) << a.ToString() << " <= " << b.ToString();
            EXPECT_EQ(a > b, i > j) << a.ToString() << " > " << b.ToString();
            EXPECT_EQ(a >= b, i >= j) << a.ToString() << " >= " << b.ToString();
            EXPECT_EQ(a == b, i == j) << a.ToString() << " == " << b.ToString();
        }
    }
}

TEST(BigDoubleCompareTest, NotANumberComparesFalseWithEverything) {
    const BigDouble nan = BigDouble::NaN();
    // The list starts with NaN itself, which must not even equal itself.
    for (const BigDouble other : {nan, BigDouble(0), BigDouble(1), BigDouble::PositiveInfinity()}) {
        EXPECT_FALSE(nan == other);
        EXPECT_TRUE(nan != other);
        EXPECT_FALSE(nan < other);
        EXPECT_FALSE(nan <= other);
        EXPECT_FALSE(other >= nan);
    }
    // NaN must come through from either side. A bare comparison would lose it: std::max(1, nan)
    // returns 1, because 1 < nan is false.
    EXPECT_TRUE(BigDouble::Min(nan, 1).IsNaN());
    EXPECT_TRUE(BigDouble::Max(1, nan).IsNaN());
    EXPECT_EQ(BigDouble::Min(3, 2), BigDouble(2));
    EXPECT_EQ(BigDouble::Max(BigDouble(1.0, 30), 2), BigDouble(1.0, 30));
}

TEST(BigDoublePowTest, PowersOfEverySize) {
    EXPECT_EQ(BigDouble::Pow(2, BigDouble(10)).ToString(), "1024");
    EXPECT_EQ(BigDouble::Pow(10, BigDouble(400)).ToString(), "1E+400");
    // A negative base takes its sign from whether the whole exponent is odd or even.
    EXPECT_EQ(BigDouble::Pow(-2, 3).ToString(), "-8");
    EXPECT_EQ(BigDouble::Pow(-2, 2).ToString(), "4");
    EXPECT_EQ(BigDouble::Pow(BigDouble(1.0, 400), -1).ToString(), "1E-400");
    ExpectRelativelyNear(BigDouble::Pow(1.07, BigDouble(1000)), BigDouble(2.419790042210137, 29),
                         1e-12);
    // The tolerance is wider than for the smaller power above, since a small error in a logarithm
    // is multiplied by the exponent.
    ExpectRelativelyNear(BigDouble::Pow(1.15, BigDouble(12345)), BigDouble(2.064615413833734, 749),
                         1e-11);
    // The square root halves the exponent: sqrt(1.5) = 1.2247..., with 10^500.
    ExpectRelativelyNear(BigDouble::Pow(BigDouble(1.5, 1000), 0.5),
                         BigDouble(1.224744871391589, 500), 1e-12);
    ExpectRelativelyNear(BigDouble::Pow(2, -3000), BigDouble(8.128548625557735, -904), 1e-12);
}

TEST(BigDoublePowTest, SpecialCases) {
    // An exponent of zero gives 1 whatever the size of the base.
    EXPECT_EQ(BigDouble::Pow(BigDouble(7.0, 900), 0), BigDouble(1));
    EXPECT_TRUE(BigDouble::Pow(0, 3).IsZero());
    EXPECT_TRUE(BigDouble::Pow(0, -1).IsPositiveInfinity());
    // A negative base with a fractional exponent has no real result.
    EXPECT_TRUE(BigDouble::Pow(-2, 0.5).IsNaN());
    EXPECT_TRUE(BigDouble::Pow(BigDouble::NaN(), 2).IsNaN());
    EXPECT_TRUE(BigDouble::Pow(2, BigDouble(1.0, 400)).IsPositiveInfinity());
    EXPECT_TRUE(BigDouble::Pow(0.5, BigDouble(1.0, 400)).IsZero());
    // The base decides before the size of the exponent does: 1 stays 1 where 2 goes to infinity
    // and 0.5 to zero.
    EXPECT_EQ(BigDouble::Pow(1, BigDouble(1.0, 400)), BigDouble(1));
    EXPECT_TRUE(BigDouble::Pow(2, 1e300).IsPositiveInfinity());
    // Doubles this large are all even whole numbers, so the negative base gives a positive result.
    EXPECT_TRUE(BigDouble::Pow(-2, 1e300).IsPositiveInfinity());
    EXPECT_TRUE(BigDouble::Pow(2, -1e300).IsZero());
    EXPECT_TRUE(BigDouble::Pow(0.5, 1e300).IsZero());
    // Here the base's own exponent overflows: 10^17 x 1000 = 10^20 is beyond 64 bits, so the power
    // saturates.
    EXPECT_TRUE(BigDouble::Pow(BigDouble(1.0, 1e17), 1000).IsPositiveInfinity());
    EXPECT_TRUE(BigDouble::Pow(BigDouble(1.0, -1e17), 1000).IsZero());
}

TEST(BigDoubleLogTest, LogarithmsAsDoubles) {
    // The amount is beyond double, so its exponent has to enter the logarithm directly; converting
    // first would give infinity.
    EXPECT_DOUBLE_EQ(BigDouble::Log(BigDouble(1.0, 400), 10), 400.0);
    EXPECT_NEAR(BigDouble::Log(BigDouble(1.0, 3000), 1000), 1000.0, 1e-9);
    EXPECT_NEAR(BigDouble::Log(8, 2), 3.0, 1e-12);
    EXPECT_EQ(BigDouble::Log(0, 10), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(BigDouble::Log(-1, 10)));
    EXPECT_TRUE(std::isnan(BigDouble::Log(BigDouble::NaN(), 10)));
}

TEST(BigDoubleConversionTest, ToDoubleAndRounding) {
    EXPECT_DOUBLE_EQ(BigDouble(1.5, 3).ToDouble(), 1500.0);
    // Amounts outside the range of double become infinity with their sign, or zero when too small.
    EXPECT_EQ(BigDouble(1.0, 400).ToDouble(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(BigDouble(-1.0, 400).ToDouble(), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(BigDouble(1.0, -400).ToDouble(), 0.0);
    EXPECT_EQ(BigDouble(2.7).Floor(), BigDouble(2));
    // Floor goes towards negative infinity, so -2.2 becomes -3; cutting off the fraction would
    // give -2.
    EXPECT_EQ(BigDouble(-2.2).Floor(), BigDouble(-3));
    EXPECT_EQ(BigDouble(2.2).Ceiling(), BigDouble(3));
    // A half rounds up to 1 here, whereas the half-to-even rule of the sums would give 0.
    EXPECT_EQ(BigDouble(0.5).Round(), BigDouble(1));
    // With this exponent there are no digits after the point, so the amount must come back
    // unchanged.
    EXPECT_EQ(BigDouble(1.23456, 40).Floor(), BigDouble(1.23456, 40));
    EXPECT_EQ(BigDouble(-4).Abs(), BigDouble(4));
    EXPECT_TRUE((-BigDouble(0)).IsZero());
    // Negating a double zero sets its sign bit, but a zero amount must not count as negative.
    EXPECT_FALSE((-BigDouble(0)).IsNegative());
}

}  // namespace
}  // namespace mg
