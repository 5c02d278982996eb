/*
 * Checks level prices along one path: a station or crew record becomes a LevelCurve, and that
 * curve gives the price of one level, the pending purchase for a chosen multiplier, and the number
 * of levels some cash can buy. Expected prices come from plain double arithmetic, as base x
 * rate^level or a sum of such terms. Pending costs are text, so the tests parse them before
 * comparing.
 */
#include "StationFixtures.h"
#include "economy/LevelPrices.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mg {
namespace {

// The curve's base is 100 / 20 = 5, so level 2 costs 5 x 1.25^2 = 7.8125.
TEST(LevelPricesTest, AWorkstationCurveStartsAtATwentiethOfItsBaseCost) {
    const auto station = test::MakeStation("burger", 0);  // baseCost 100, rate 1.25
    const struct {
        std::int32_t level;
        double cost;
    } cases[] = {{0, 5.0}, {1, 6.25}, {2, 7.8125}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        station->level = c.level;
        EXPECT_DOUBLE_EQ(OneLevelCost(LevelCurveOf(*station)).ToDouble(), c.cost);
    }

    // The rate is the stored 32-bit float widened, not the decimal it was typed as.
    station->levelCostRate = 1.15f;
    // Level 1 is the first where the rate counts; at level 0 it is raised to the power 0 and would
    // not show.
    station->level = 1;
    EXPECT_DOUBLE_EQ(OneLevelCost(LevelCurveOf(*station)).ToDouble(),
                     5.0 * static_cast<double>(1.15f));
}

// Unlike a workstation, a crew has no division by twenty: a base cost of "5" is already the price
// at level 0.
TEST(LevelPricesTest, ACrewCurveStartsAtItsBaseCostAsItIs) {
    DeliveryStatsData delivery;
    delivery.baseCost = "5";
    delivery.growthRate = "1.25";
    delivery.level = 0;
    EXPECT_DOUBLE_EQ(OneLevelCost(LevelCurveOf(delivery)).ToDouble(), 5.0);
    delivery.level = 2;
    EXPECT_DOUBLE_EQ(OneLevelCost(LevelCurveOf(delivery)).ToDouble(), 7.8125);
}

TEST(LevelPricesTest, NearTheTopTheLevelUpStopsAtLevel999AndChargesOnlyForWhatItAdds) {
    // Adds the prices 5 x 1.01^level one at a time, as a check independent of any closed formula.
    // From 995 with count 4 it sums levels 995 to 998, the four steps that end at 999.
    const auto singles = [](std::int32_t from, std::int32_t count) {
        double sum = 0.0;
        for (std::int32_t k = 0; k < count; ++k) {
            sum += 5.0 * std::pow(1.01, from + k);
        }
        return sum;
    };
    const struct {
        std::int32_t level;
        Multiplier multiplier;
        std::int32_t levels;
        double cost;
    } cases[] = {
        {995, Multiplier::TEN, 4, singles(995, 4)},
        {989, Multiplier::TEN, 10, singles(989, 10)},
        {998, Multiplier::ONE, 1, singles(998, 1)},
        // At the top nothing is left; the next level's price stays on show.
        {999, Multiplier::TEN, 0, singles(999, 1)},
        {999, Multiplier::ONE, 0, singles(999, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const LevelCurve curve{BigDouble(5), BigDouble(1.01), c.level};
        // No cash is passed on purpose: ONE and TEN count levels without asking whether they can
        // be paid for.
        const PendingLevelUp pending = PendingLevelUpOf(curve, BigDouble(0), c.multiplier);
        EXPECT_EQ(pending.levels, c.levels);
        EXPECT_NEAR(BigDouble::Parse(pending.cost).ToDouble() / c.cost, 1.0, 1e-9);
    }
}

TEST(LevelPricesTest, ThePendingLevelUpFollowsTheChosenMultiplier) {
    // First level 5, each next one 1.25 times dearer: 5, 6.25, 7.8125, ...
    const LevelCurve curve{BigDouble(5), BigDouble(1.25), 0};
    const struct {
        const char* what;
        Multiplier multiplier;
        double cash;
        std::int32_t levels;
        double cost;
    } cases[] = {
        {"one level, whatever the cash", Multiplier::ONE, 0.0, 1, 5.0},
        {"ten levels, a geometric series", Multiplier::TEN, 0.0, 10,
         5.0 * (std::pow(1.25, 10) - 1) / 0.25},
        {"max: what the cash buys, strictly below it", Multiplier::MAX, 15.0, 2, 11.25},
        {"max with cash exactly one level's price: none, priced as one", Multiplier::MAX, 5.0, 0,
         5.0},
        {"max with no cash", Multiplier::MAX, 0.0, 0, 5.0},
    };
    // With 15 in cash, 5 + 6.25 = 11.25 fits, while the third level would bring the total to
    // 19.0625, so MAX gives 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PendingLevelUp pending = PendingLevelUpOf(curve, BigDouble(c.cash), c.multiplier);
        EXPECT_EQ(pending.levels, c.levels);
        EXPECT_NEAR(BigDouble::Parse(pending.cost).ToDouble(), c.cost, 1e-9 * c.cost);
    }
    // 5 + 6.25 + 7.8125 = 19.0625 stays below 20; the fourth level does not.
    EXPECT_EQ(AffordableLevels(curve, BigDouble(20.0)), 3);
}

// The steps begin at 1, 10 and 30 affordable levels, and the cases sit on both sides of each. A
// negative count shows no arrow, like zero.
TEST(LevelPricesTest, ArrowsCountTheAffordableLevelsInThreeSteps) {
    const struct {
        std::int32_t affordable;
        std::int32_t arrows;
    } cases[] = {{-1, 0}, {0, 0}, {1, 1}, {9, 1}, {10, 2}, {29, 2}, {30, 3}, {999, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.affordable);
        EXPECT_EQ(LevelArrowCount(c.affordable), c.arrows);
    }
}

}  // namespace
}  // namespace mg
