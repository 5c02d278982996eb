/*
 * Builds small station columns in memory and checks what the economy formulas read from them:
 * which stations count as bought, how idle demand and production add up, and how a station's share
 * of the food is printed. Each test passes its stations to WorldOf, keeps the returned owner alive
 * and works through a reference to the world. Formulas read the stations at call time, so tests
 * change a station between two calls and expect a new answer. Big numbers and percentages are
 * compared as text, which fixes the rounding as well as the value.
 */
#include "StationFixtures.h"
#include "economy/WorldFormulas.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace mg {
namespace {

using test::MakeStation;
using test::Staff;

// The world holds the same station pointers the caller passed, so changing a station afterwards
// changes what the formulas see.
std::shared_ptr<WorldData> WorldOf(
    std::initializer_list<std::shared_ptr<WorkstationData>> stations) {
    auto world = std::make_shared<WorldData>();
    world->workstationList = stations;
    return world;
}

TEST(WorldFormulasTest, CountsAndFindsBoughtStationsInColumnOrder) {
    auto third = MakeStation("tacos", 1, false);
    auto owner = WorldOf({MakeStation("burger", 3), MakeStation("fries", 2), third,
                          MakeStation("sushi", 1), MakeStation("ramen", 0, false)});
    WorldData& world = *owner;

    // Stations 0, 1 and 3 are bought, so the highest index is 3 although the unbought tacos leave
    // a gap at 2.
    EXPECT_EQ(HighestWorkstationIndex(world), 3);
    EXPECT_EQ(FirstInactiveWorksation(world), third);
    EXPECT_TRUE(FirstWorkstationUnlocked(world));

    // With each station bought there is no inactive one left, and the search answers null instead
    // of throwing.
    for (auto& station : world.workstationList) {
        station->isActive.Set(true);
    }
    EXPECT_EQ(FirstInactiveWorksation(world), nullptr);
}

TEST(WorldFormulasTest, AWorldWithoutStationsIsADataError) {
    const WorldData world;
    try {
        FirstWorkstationUnlocked(world);
        FAIL() << "an empty column must be refused";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "World must have at least one worksation");
    }
    // The overload that takes a bare column refuses an empty one with the same exception type.
    EXPECT_THROW(FirstWorkstationUnlocked(Workstations{}), std::invalid_argument);
}

// A station needs both a purchase and a chef to count. Fries lack the chef and tacos lack the
// purchase, so the sums stay at burger's 12 and 40; counting fries as well would give 42 and 140.
TEST(WorldFormulasTest, IdleSumsCountOnlyBoughtAndStaffedStations) {
    auto staffed = MakeStation("burger", 2);   // demand 12, production 40
    auto unstaffed = MakeStation("fries", 5);  // would add 30 and 100
    auto locked = MakeStation("tacos", 1, false);
    Staff(*staffed, "Ada Stone");
    Staff(*locked, "Bo Reed");
    auto owner = WorldOf({staffed, unstaffed, locked});
    WorldData& world = *owner;

    EXPECT_EQ(WorkstationsFirstGenerationDemandSumBigDouble(world).ToString(), "12");
    EXPECT_EQ(WorkstationsSecondGenerationDemandSum(world).ToString(), "40");

    // Burger was the only station that counted, so taking its chef away must bring both sums to
    // exactly zero.
    staffed->chef.reset();
    EXPECT_TRUE(WorkstationsFirstGenerationDemandSumBigDouble(world).IsZero());
    EXPECT_TRUE(WorkstationsSecondGenerationDemandSum(world).IsZero());
}

TEST(WorldFormulasTest, ALoneBoughtStationMakesAllTheFood) {
    auto only = MakeStation("burger", 4);
    auto owner = WorldOf({only, MakeStation("fries", 9, false)});
    WorldData& world = *owner;
    EXPECT_EQ(EconomyContribution(world, *only), "100.0%");
}

TEST(WorldFormulasTest, ShareComparesFoodPerMinuteOfBoughtStations) {
    auto burger = MakeStation("burger", 1);  // 20 food per 4 s: 300 a minute
    auto fries = MakeStation("fries", 1);    // 20 food per 2 s: 600 a minute
    fries->workTime = 2.0f;
    Staff(*fries, "Ada Stone");  // chefs do not change the share
    auto owner = WorldOf({burger, fries, MakeStation("tacos", 50, false)});
    WorldData& world = *owner;

    // The two bought stations make 300 + 600 = 900 a minute, so burger has 300 / 900 = 33.3%. The
    // level 50 tacos are not bought and must not enter the total.
    EXPECT_EQ(EconomyContribution(world, *burger), "33.3%");
    EXPECT_EQ(EconomyContribution(world, *fries), "66.7%");
    // Burger at level 3 makes 900 of 1500: 60% against the 33.3% shown now.
    EXPECT_EQ(HypotheticalEconomyContribution(world, *burger, 3), "+26.70%");
    // Level 1 is the level burger already has. The gain is still +0.03% because the exact 33.33%
    // is compared with the share rounded to 33.3%.
    EXPECT_EQ(HypotheticalEconomyContribution(world, *burger, 1), "+0.03%");

    const Workstations legacy{world.workstationList};
    EXPECT_EQ(EconomyContribution(legacy, *fries), "66.7%");
}

TEST(WorldFormulasTest, NoBoughtStationMeansNoShareRatherThanInfinity) {
    auto locked = MakeStation("burger", 1, false);
    auto owner = WorldOf({locked});
    WorldData& world = *owner;
    // The total is zero here, so dividing by it would give no usable number; the formula must
    // answer zero instead.
    EXPECT_EQ(EconomyContribution(world, *locked), "0.0%");
    EXPECT_EQ(HypotheticalEconomyContribution(world, *locked, 2), "+0.00%");
}

TEST(WorldFormulasTest, IdleManagerNeedsBothStationManagers) {
    WorldData world;
    // Neither stats object has been assigned yet, and the answer must simply be false.
    EXPECT_FALSE(IdleManagerEnabled(world));
    world.marketStatsData = std::make_shared<MarketStatsData>();
    world.deliveryStatsData = std::make_shared<DeliveryStatsData>();
    world.marketStatsData->idleEnabled.Set(true);
    EXPECT_FALSE(IdleManagerEnabled(world));
    world.deliveryStatsData->idleEnabled.Set(true);
    EXPECT_TRUE(IdleManagerEnabled(world));
}

TEST(WorldFormulasTest, WorldNamesMapToCitiesInAnyCase) {
    const std::pair<const char*, WorldType> cases[] = {
        {"New York", WorldType::NEW_YORK},
        {"TOKYO", WorldType::TOKYO},
        {"mexico city", WorldType::MEXICO_CITY},
    };
    for (const auto& [name, type] : cases) {
        WorldData world;
        world.WorldName = name;
        EXPECT_EQ(world.CurrentWorld(), type) << name;
        EXPECT_TRUE(world.LoadedWorld());
    }
    WorldData paris;
    paris.WorldName = "Paris";
    try {
        (void)paris.CurrentWorld();
        FAIL() << "Paris is no city of the game";
    } catch (const std::invalid_argument& error) {
        // The message carries the name in lower case, so the lookup folds case before it compares.
        EXPECT_STREQ(error.what(), "World: paris is invalid");
    }
    EXPECT_FALSE(WorldData{}.LoadedWorld());
}

}  // namespace
}  // namespace mg
