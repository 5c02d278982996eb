/*
 * Checks the starting values of world records and the small queries made on them. A blank world
 * from CreateEmptyWorldData is read field by field, and its two workers go through the same helper
 * as workers made directly. The remaining tests build a bare record, set the one field a query
 * depends on, and check the answer or the error text.
 */
#include "data/records/GameSettings.h"
#include "data/records/Workstations.h"
#include "data/records/WorldData.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace mg {
namespace {

// ASSERT_NE returns only from this helper, so a null worker is reported without being
// dereferenced, while the calling test carries on with its next check.
void ExpectNewWorker(const std::shared_ptr<WorkerData>& worker, WorkerType type) {
    ASSERT_NE(worker, nullptr);
    EXPECT_EQ(worker->workstationPositionIndex, -1);
    EXPECT_EQ(worker->direction, WorkerDirection::None);
    EXPECT_EQ(worker->amountHold, "0");
    EXPECT_EQ(worker->workerType, type);
    EXPECT_FALSE(worker->isWorking);
}

TEST(WorldDataTest, CreateNewWorkerDataStandsAtHomeEmptyHanded) {
    ExpectNewWorker(WorkerData::CreateNewWorkerData(WorkerType::Delivery), WorkerType::Delivery);
    ExpectNewWorker(WorkerData::CreateNewWorkerData(WorkerType::Market), WorkerType::Market);
}

TEST(WorldDataTest, TheBlankWorldHasOneWorkerPerCrewAndFreshStationRecords) {
    const auto world = WorldData::CreateEmptyWorldData();

    EXPECT_TRUE(world->WorldName.empty());
    EXPECT_FALSE(world->LoadedWorld());
    EXPECT_FALSE(world->UnlockedWorld.Value());
    // The sizes are asserted rather than expected because element 0 of both lists is read just
    // below; an empty list has to end the test here.
    ASSERT_EQ(world->deliveryWorkerList.size(), 1u);
    ASSERT_EQ(world->marketWorkerList.size(), 1u);
    ExpectNewWorker(world->deliveryWorkerList[0], WorkerType::Delivery);
    ExpectNewWorker(world->marketWorkerList[0], WorkerType::Market);
    ASSERT_NE(world->marketStatsData, nullptr);
    ASSERT_NE(world->deliveryStatsData, nullptr);
    EXPECT_EQ(world->marketStatsData->level, 1);
    EXPECT_EQ(world->marketStatsData->workerCount, 1);
    EXPECT_FALSE(world->marketStatsData->idleEnabled.Value());
    EXPECT_TRUE(world->marketStatsData->baseCost.empty());
    EXPECT_EQ(world->deliveryStatsData->level, 1);
    EXPECT_EQ(world->deliveryStatsData->workerCount, 1);
    EXPECT_EQ(world->marketWorkerEfficiency.Value(), 0.0f);
    EXPECT_EQ(world->deliveryWorkerEfficiency.Value(), 0.0f);
    EXPECT_TRUE(world->idleCashRate.Value().empty());
    ASSERT_NE(world->boostData, nullptr);
    EXPECT_EQ(world->boostData->CashMultiplier.Value(), 0);
    ASSERT_NE(world->idleManagerData, nullptr);
    EXPECT_EQ(world->idleManagerData->AllSpeedBoostEndDateTime.Value(), "0");
    ASSERT_NE(world->hiringData, nullptr);
    EXPECT_TRUE(world->hiringData->level.IsZero());
    EXPECT_TRUE(world->chefDatas.empty());
    EXPECT_TRUE(world->workstationList.empty());
    EXPECT_TRUE(world->UnlockCost.empty());
    // The same factor is declared on two types, so both are checked against 15 to stop one from
    // changing without the other.
    EXPECT_EQ(WorldData::idleFactor, BigDouble(15));
    EXPECT_EQ(Workstations::idleFactor, BigDouble(15));
}

TEST(WorldDataTest, CurrentWorldReadsTheNameInAnyCase) {
    struct Case {
        const char* name;
        WorldType type;
    };
    // Capitalised, upper-case and lower-case spellings must all resolve, so the lookup can't
    // depend on how a save wrote the name.
    for (const auto& c : {Case{"New York", WorldType::NEW_YORK}, Case{"TOKYO", WorldType::TOKYO},
                          Case{"mexico city", WorldType::MEXICO_CITY}}) {
        WorldData world;
        world.WorldName = c.name;
        EXPECT_EQ(world.CurrentWorld(), c.type) << c.name;
    }
}

TEST(WorldDataTest, CurrentWorldOfAnUnknownNameNamesItInLowerCase) {
    WorldData world;
    world.WorldName = "Paris";
    try {
        (void)world.CurrentWorld();
        // FAIL returns from the test when nothing was thrown. An exception of another type passes
        // the handler below and is reported by the test framework as a failure.
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "World: paris is invalid");
    }
}

TEST(WorldDataTest, HasAssignedChefNeedsAChefWithAName) {
    WorkstationData station;
    EXPECT_FALSE(station.HasAssignedChef());
    // A chef record alone is not enough: with the name still empty the station counts as
    // unstaffed, and only setting "Ken" turns the answer to true.
    station.chef = std::make_shared<ChefData>();
    EXPECT_FALSE(station.HasAssignedChef());
    station.chef->Name = "Ken";
    EXPECT_TRUE(station.HasAssignedChef());
}

TEST(WorldDataTest, IsNewUserUntilThePlayerHasAnId) {
    GameSettings settings;
    EXPECT_TRUE(settings.IsNewUser());
    settings.userId = "abc";
    EXPECT_FALSE(settings.IsNewUser());
}

}  // namespace
}  // namespace mg
