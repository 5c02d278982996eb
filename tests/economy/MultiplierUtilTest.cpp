/*
 * Tests the price arithmetic behind the level multipliers: what one or ten levels cost, and how
 * many levels MAX can buy below a given cash. MaxLevelForNetWorth counts the levels, and
 * CostForMultiplier returns the price of that purchase as text, falling back to the next single
 * level when the count is zero. The shared base and rate give prices of 5, 6.25, 7.8125 and so on.
 */
#include "CaseName.h"
#include "economy/MultiplierUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace mg {
namespace {

const BigDouble kBase(5);
const BigDouble kRate(1.25);
// Far above the prices of the ONE and TEN cases, so cash can't be what decides their results.
const BigDouble kRich(1e30);

TEST(MultiplierUtilTest, MultiplierValues) {
    EXPECT_EQ(MultiplierUtil::MultiplierValue(Multiplier::ONE), 1);
    EXPECT_EQ(MultiplierUtil::MultiplierValue(Multiplier::TEN), 10);
    EXPECT_EQ(MultiplierUtil::MultiplierValue(Multiplier::MAX), 0);
    // A value outside the three choices gives -1, which stays distinct from the 0 that stands for
    // MAX.
    EXPECT_EQ(MultiplierUtil::MultiplierValue(static_cast<Multiplier>(7)), -1);
}

TEST(MultiplierUtilTest, PriceOfOneAndOfTenLevels) {
    EXPECT_EQ(MultiplierUtil::Cost(kBase, kRate, 0, kRich, Multiplier::ONE).ToString(), "5");
    EXPECT_EQ(MultiplierUtil::CostForMultiplier(kBase, kRate, 0, kRich, Multiplier::ONE), "5");
    // 5 x (1.25^10 - 1) / 0.25
    EXPECT_NEAR(MultiplierUtil::Cost(kBase, kRate, 0, kRich, Multiplier::TEN).ToDouble(), 166.2645,
                1e-3);
    // From level 2 every price is 1.25^2 times dearer.
    EXPECT_EQ(MultiplierUtil::CostForMultiplier(kBase, kRate, 2, kRich, Multiplier::ONE), "7.8125");
    // "Max" prices nothing by itself: callers count the levels first.
    EXPECT_TRUE(MultiplierUtil::Cost(kBase, kRate, 0, kRich, Multiplier::MAX).IsZero());
}

// Compares the ten-level price with a loop over levels 40 to 49. The check is on the ratio, so its
// tolerance is relative to the size of the sum.
TEST(MultiplierUtilTest, TenLevelsCostTheSumOfTheirSinglePrices) {
    BigDouble sum;
    for (int level = 40; level < 50; ++level) {
        sum += MultiplierUtil::Cost(kBase, kRate, level, kRich, Multiplier::ONE);
    }
    const BigDouble ten = MultiplierUtil::Cost(kBase, kRate, 40, kRich, Multiplier::TEN);
    EXPECT_NEAR((ten / sum).ToDouble(), 1.0, 1e-12);
}

// The field levels is how many levels the cash buys from level, and price is their total, or the
// next level's price when levels is 0.
struct MaxCase {
    const char* what;
    int level;
    double cash;
    int levels;
    double price;
};

void PrintTo(const MaxCase& c, std::ostream* os) {
    *os << c.what;
}

class MaxLevelTest : public ::testing::TestWithParam<MaxCase> {};

TEST_P(MaxLevelTest, BuysWhileTheTotalStaysBelowTheCash) {
    const auto& c = GetParam();
    const BigDouble cash(c.cash);
    EXPECT_EQ(MultiplierUtil::MaxLevelForNetWorth(kBase, kRate, c.level, cash, Multiplier::MAX),
              c.levels);
    const BigDouble price = BigDouble::Parse(
        MultiplierUtil::CostForMultiplier(kBase, kRate, c.level, cash, Multiplier::MAX));
    // Dividing first keeps the tolerance relative, since the prices run from 5 to about 1e97.
    EXPECT_NEAR((price / BigDouble(c.price)).ToDouble(), 1.0, 1e-12) << price.ToString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MaxLevelTest,
    ::testing::Values(
        // Cash equal to the price buys nothing: the purchase would leave zero.
        MaxCase{"exact cash", 0, 5.0, 0, 5.0}, MaxCase{"a cent more", 0, 5.01, 1, 5.0},
        // 5 + 6.25 = 11.25 is affordable with 12; adding 7.8125 is not.
        MaxCase{"two levels", 0, 12.0, 2, 11.25}, MaxCase{"exactly two levels", 0, 11.25, 1, 5.0},
        MaxCase{"broke", 0, 0.0, 0, 5.0},
        // The top: one level from 998, none from 999 (which shows the next price).
        MaxCase{"level 998", 998, 1e120, 1, 5 * std::pow(1.25, 998)},
        MaxCase{"level 999", 999, 1e120, 0, 5 * std::pow(1.25, 999)}),
    mg::test::NameByField<&MaxCase::what>{});

TEST(MultiplierUtilTest, MaxAgreesWithTheSeriesPrice) {
    const BigDouble ten = MultiplierUtil::Cost(kBase, kRate, 20, kRich, Multiplier::TEN);
    // The small surplus is needed because the total must stay strictly below the cash: exactly the
    // price of ten would buy only nine. It is also far too small for an eleventh level.
    const BigDouble cash = ten * 1.0001;
    EXPECT_EQ(MultiplierUtil::MaxLevelForNetWorth(kBase, kRate, 20, cash, Multiplier::MAX), 10);
    const BigDouble max = BigDouble::Parse(
        MultiplierUtil::CostForMultiplier(kBase, kRate, 20, cash, Multiplier::MAX));
    EXPECT_NEAR((max / ten).ToDouble(), 1.0, 1e-12);
}

// At rate 1 the series formula would divide by rate - 1 = 0, so a flat price needs its own path:
// ten levels cost 10 x 5 = 50. With 21 in cash, four levels cost 20 and a fifth would make 25.
TEST(MultiplierUtilTest, AFlatRateGivesAFlatPriceInsteadOfNaN) {
    const BigDouble flat(1);
    EXPECT_EQ(MultiplierUtil::Cost(kBase, flat, 12, kRich, Multiplier::ONE).ToString(), "5");
    EXPECT_EQ(MultiplierUtil::CostForMultiplier(kBase, flat, 12, kRich, Multiplier::TEN), "50");
    EXPECT_EQ(MultiplierUtil::MaxLevelForNetWorth(kBase, flat, 0, BigDouble(21), Multiplier::MAX),
              4);
}

}  // namespace
}  // namespace mg
