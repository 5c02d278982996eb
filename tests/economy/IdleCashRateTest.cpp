// The idle cash rate on small worlds worked out by hand.
//
// Stations (StationFixtures): a cook needs 6 x level ingredients and makes
// 20 x level food. The market crew carries 10 x 2^level per worker, the
// delivery crew 100 x 1.5^level per worker.
#include "CaseName.h"
#include "data/records/DeliveryStatsData.h"
#include "data/records/MarketStatsData.h"
#include "data/records/WorldData.h"
#include "economy/IdleCashRate.h"
#include "economy/StationFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace mg {
namespace {

struct Crews {
    int marketLevel = 1;
    int marketWorkers = 3;
    int deliveryLevel = 2;
    int deliveryWorkers = 2;
};

// Two staffed stations at levels 1 and 2 and a locked third one.
std::shared_ptr<WorldData> MakeWorld(const Crews& crews) {
    auto world = test::BuildWorld("New York");
    test::SetCrew(
        *world->marketStatsData,
        {.level = crews.marketLevel, .baseProductionValue = "10", .productionMultiplier = "2"});
    world->marketStatsData->workerCount = crews.marketWorkers;
    test::SetCrew(*world->deliveryStatsData, {.level = crews.deliveryLevel,
                                              .baseProductionValue = "100",
                                              .productionMultiplier = "1.5"});
    world->deliveryStatsData->workerCount = crews.deliveryWorkers;
    for (int level : {1, 2}) {
        auto station = test::MakeStation("dish" + std::to_string(level), level);
        test::Staff(*station, "Chef " + std::to_string(level));
        world->workstationList.push_back(station);
    }
    world->workstationList.push_back(test::MakeStation("locked", 1, false));
    return world;
}

struct RateCase {
    const char* what;
    Crews crews;
    double rate;
    double marketEfficiency;
    double deliveryEfficiency;
};

void PrintTo(const RateCase& c, std::ostream* os) {
    *os << c.what;
}

class IdleCashRateCases : public testing::TestWithParam<RateCase> {};

// Supply per station is market rate / 2; demand per station 3 x 18 / 2 = 27;
// the stations make 60 food per cook, times 5 when fully supplied.
TEST_P(IdleCashRateCases, FollowsTheBindingCrew) {
    const RateCase& c = GetParam();
    const IdleCashFigures figures = ComputeIdleCashRate(*MakeWorld(c.crews));
    EXPECT_NEAR(figures.idleCashRate.ToDouble(), c.rate, 1e-9 * c.rate) << c.what;
    EXPECT_NEAR(figures.marketWorkerEfficiency, c.marketEfficiency, 1e-5) << c.what;
    EXPECT_NEAR(figures.deliveryWorkerEfficiency, c.deliveryEfficiency, 1e-5) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, IdleCashRateCases,
    testing::Values(
        // Supply 30 against 27: stations full, food 300 < delivery 450.
        RateCase{"stations bind", {1, 3, 2, 2}, 300.0 / 15, 30.0 / 27, 450.0 / 300},
        // Supply 10 against 27: food 60 x 10/27 x 5 = 111.1 < delivery 450.
        RateCase{"market binds",
                 {1, 1, 2, 2},
                 60.0 * 10 / 27 * 5 / 15,
                 10.0 / 27,
                 450.0 / (60.0 * 10 / 27 * 5)},
        // Delivery 100 < food 300.
        RateCase{"delivery binds", {1, 3, 0, 1}, 100.0 / 15, 30.0 / 27, 100.0 / 300}),
    mg::test::NameByField<&RateCase::what>{});

TEST(IdleCashRate, AnUnstaffedStationTakesItsShareOfSupply) {
    auto world = MakeWorld({});
    world->workstationList[2]->isActive.Set(true);
    // Three active stations share 60: 20 each, against 27 per staffed one.
    const IdleCashFigures figures = ComputeIdleCashRate(*world);
    EXPECT_NEAR(figures.marketWorkerEfficiency, 20.0 / 27, 1e-6);
    EXPECT_NEAR(figures.idleCashRate.ToDouble(), 60.0 * 20 / 27 * 5 / 15, 1e-9);
}

TEST(IdleCashRate, AStationBoughtWithItsChefNeverLowersTheRate) {
    auto world = MakeWorld({1, 1, 5, 3});  // the market binds
    const BigDouble before = ComputeIdleCashRate(*world).idleCashRate;
    world->workstationList[2]->isActive.Set(true);
    test::Staff(*world->workstationList[2], "Chef 3");
    // Equal in exact arithmetic: the market binds before and after.
    EXPECT_GE(ComputeIdleCashRate(*world).idleCashRate.ToDouble(), before.ToDouble() * (1 - 1e-12));
}

TEST(IdleCashRate, IsZeroWithoutAStaffedStation) {
    auto world = MakeWorld({});
    for (auto& station : world->workstationList) {
        station->chef.reset();
    }
    const IdleCashFigures figures = ComputeIdleCashRate(*world);
    EXPECT_TRUE(figures.idleCashRate.IsZero());
    EXPECT_FALSE(std::isfinite(figures.marketWorkerEfficiency));
}

TEST(IdleCashRate, IsZeroWithoutAnActiveStation) {
    auto world = MakeWorld({});
    for (auto& station : world->workstationList) {
        station->isActive.Set(false);
    }
    const IdleCashFigures figures = ComputeIdleCashRate(*world);
    EXPECT_TRUE(figures.idleCashRate.IsZero());
    EXPECT_FALSE(std::isfinite(figures.deliveryWorkerEfficiency));
}

TEST(IdleCashRate, AWorldWithoutCrewRecordsEarnsNothing) {
    WorldData world;
    const IdleCashFigures figures = ComputeIdleCashRate(world);
    EXPECT_TRUE(figures.idleCashRate.IsZero());
    EXPECT_EQ(figures.marketWorkerEfficiency, 0.0f);
}

}  // namespace
}  // namespace mg
