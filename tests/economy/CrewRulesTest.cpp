// The crew rules hold for both stations alike: every test here runs on the
// market and on the delivery record (a typed test over the two).
#include "economy/CrewRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace mg {
namespace {

// Holds no state of its own: each case makes a fresh record and fills it, so nothing carries over
// between cases or between the two record types.
template <class Stats>
class CrewRulesTest : public ::testing::Test {
  protected:
    // The unlock curve of the level dialogs' examples: workers at 10, 25, 50.
    static void Fill(Stats& stats, std::int32_t level, std::int32_t workers = 1) {
        stats.level = level;
        stats.workerCount = workers;
        stats.workersUnlockCurve = {10, 25, 50};
        stats.baseProductionValue = "10";
        stats.productionMultiplier = "2";
    }
};

using CrewRecords = ::testing::Types<MarketStatsData, DeliveryStatsData>;
// Gives the typed tests readable suffixes, Market and Delivery, in place of the type indexes the
// framework would use.
class CrewNames {
  public:
    template <class T>
    static std::string GetName(int) {
        return std::is_same_v<T, MarketStatsData> ? "Market" : "Delivery";
    }
};
TYPED_TEST_SUITE(CrewRulesTest, CrewRecords, CrewNames);

TYPED_TEST(CrewRulesTest, EachReachedEntryOfTheCurveEarnsOneWorkerMore) {
    struct Case {
        std::int32_t level;
        std::int32_t earned;
        std::optional<std::int32_t> next;
    };
    // A crew has one worker plus one for each curve entry at or below its level. Level 30 has
    // passed 10 and 25, so it has earned 3 and waits for 50. Past the last entry there is no next
    // level, which is an empty optional rather than 0.
    const Case cases[] = {
        {0, 1, 10},
        {9, 1, 10},
        {10, 2, 25},
        {24, 2, 25},
        {30, 3, 50},
        {50, 4, std::nullopt},
        {999, 4, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        TypeParam stats;
        TestFixture::Fill(stats, c.level);
        EXPECT_EQ(WorkersEarned(stats), c.earned);
        EXPECT_EQ(NextWorkerUnlockLevel(stats), c.next);
    }

    // Without a curve the first worker remains and nothing further can be unlocked.
    TypeParam noCurve;
    TestFixture::Fill(noCurve, 5);
    noCurve.workersUnlockCurve.clear();
    EXPECT_EQ(WorkersEarned(noCurve), 1);
    EXPECT_EQ(NextWorkerUnlockLevel(noCurve), std::nullopt);
}

TYPED_TEST(CrewRulesTest, ALevelUpStoresTheEarnedCrewAndReportsWhoJoined) {
    struct Case {
        const char* what;
        std::int32_t level;
        std::int32_t storedWorkers;
        std::int32_t levels;
        std::int32_t newLevel;
        std::int32_t gained;
        std::int32_t workers;
    };
    // The crew size is recomputed from the new level, not added to. From 9 to 30 it goes from 1 to
    // 3, so 2 joined. A stored 5 at level 13 falls to the earned 2, and the gain is then reported
    // as 0, not as a negative number. Level 999 is the cap.
    const Case cases[] = {
        {"9 to 30 in one purchase", 9, 1, 21, 30, 2, 3},
        {"a level that earns nobody", 11, 2, 1, 12, 0, 2},
        {"zero levels (max affording one) buys one", 9, 1, 0, 10, 1, 2},
        {"a stored count above the earned one is corrected", 12, 5, 1, 13, 0, 2},
        {"at the top level nothing changes", 999, 4, 1, 999, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TypeParam stats;
        TestFixture::Fill(stats, c.level, c.storedWorkers);
        EXPECT_EQ(RaiseCrewLevel(stats, c.levels), c.gained);
        EXPECT_EQ(stats.level, c.newLevel);
        EXPECT_EQ(stats.workerCount, c.workers);
    }
}

TYPED_TEST(CrewRulesTest, AWorldLevelUpPicksTheSpeedRowAndStoresTheNewLoad) {
    using Station = CrewStation<TypeParam>;
    // The stats, the hand-over time and the stored load are all reached through CrewStation, which
    // lets one test body serve both crews.
    const auto world = WorldData::CreateEmptyWorldData();
    // Three different values, so a speed or duration copied into the wrong field shows up.
    world->workerSpeedCurveData->worker1Speed = 2.5f;
    world->workerSpeedCurveData->baseWorkSpeed = 0.75f;
    world->workerSpeedCurveData->baseManagerWorkDuration = 0.4f;
    TestFixture::Fill(Station::StatsOf(*world), 9);

    // Level 10 is the first entry of the curve, so this single level also brings one worker.
    EXPECT_EQ(LevelUpCrew<TypeParam>(*world, 1), 1);

    const TypeParam& stats = Station::StatsOf(*world);
    EXPECT_EQ(stats.level, 10);
    EXPECT_FLOAT_EQ(stats.workerMoveSpeed, 2.5f);
    EXPECT_FLOAT_EQ(stats.workerWorkDuration, 0.75f);
    EXPECT_FLOAT_EQ(Station::HandOverDuration(stats), 0.4f);
    // 10 x 2^10, in the world field this crew's workers read.
    EXPECT_EQ(Station::StoredPickup(*world), "10240");
}

TEST(CrewLevelUpTest, TheOtherCrewIsLeftAloneByALevelUp) {
    const auto world = WorldData::CreateEmptyWorldData();
    // Deliberately not a number: if the delivery level-up recomputed the market load as well, this
    // text would be overwritten.
    world->marketWorkerAmountToPickup = "market load";
    world->deliveryStatsData->level = 4;
    world->deliveryStatsData->baseProductionValue = "1";
    world->deliveryStatsData->productionMultiplier = "1";
    LevelUpCrew<DeliveryStatsData>(*world, 1);
    EXPECT_EQ(world->marketWorkerAmountToPickup, "market load");
    EXPECT_EQ(world->marketStatsData->level, 1);
    EXPECT_EQ(world->deliveryStatsData->level, 5);
}

TEST(WorkstationLevelGateTest, WorkstationLevelButtonsWaitForBothCrewsPastLevelOne) {
    struct Case {
        std::int32_t market;
        std::int32_t delivery;
        bool shown;
    };
    // Both levels must be above 1. The second and third cases raise one crew at a time, so a test
    // for either crew alone would fail.
    const Case cases[] = {{1, 1, false}, {2, 1, false}, {1, 2, false}, {2, 2, true}, {40, 7, true}};
    const auto world = WorldData::CreateEmptyWorldData();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.market << " / " << c.delivery);
        world->marketStatsData->level = c.market;
        world->deliveryStatsData->level = c.delivery;
        EXPECT_EQ(WorkstationLevelUpShown(*world), c.shown);
    }

    // A world lacking one of the stats records hides the buttons instead of dereferencing null.
    world->deliveryStatsData.reset();
    EXPECT_FALSE(WorkstationLevelUpShown(*world));
}

}  // namespace
}  // namespace mg
