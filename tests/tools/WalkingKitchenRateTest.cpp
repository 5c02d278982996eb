// The walking-crew rate on the tiny economy, worked out by hand (see
// TinyEconomy.h for the trips).
#include "CaseName.h"
#include "balance/BalanceTemplates.h"
#include "balance/Simulation.h"
#include "balance/WalkingKitchenRate.h"
#include "tools/TinyEconomy.h"

#include <gtest/gtest.h>

#include <functional>

namespace mg::balance {
namespace {

struct RateCase {
    const char* what;
    std::function<void(WorldData&)> setUp;
    double cashPerMinute;
};

void PrintTo(const RateCase& c, std::ostream* os) {
    *os << c.what;
}

class WalkingRates : public testing::TestWithParam<RateCase> {};

TEST_P(WalkingRates, FollowTheSlowestLink) {
    const RateCase& c = GetParam();
    const auto economy = ReadEconomyTemplate(test::TinyEconomyText(), "tiny.json");
    WorldData& newYork = *economy->AllWorlds[0];
    c.setUp(newYork);
    WalkingKitchenRate rate;
    EXPECT_NEAR(rate.CashPerMinute(newYork).ToDouble(), c.cashPerMinute, 1e-9 * c.cashPerMinute)
        << c.what;
}

void OpenStew(WorldData& world) {
    world.workstationList[1]->isActive.Set(true);
    world.workstationList[1]->chef = test::TinyChef("Bo");
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, WalkingRates,
    testing::Values(
        // 10 a second, 80 % of it while the player taps the crews.
        RateCase{"one station, tapped", [](WorldData&) {}, 600 * kTappedShare},
        RateCase{"one station, managed",
                 [](WorldData& w) {
                     w.marketStatsData->idleEnabled.Set(true);
                     w.deliveryStatsData->idleEnabled.Set(true);
                 },
                 600},
        RateCase{"two stations", OpenStew, 1200 * kTappedShare},
        // Open without a chef: it takes its share of the load and cooks none.
        RateCase{"a station without a chef",
                 [](WorldData& w) { w.workstationList[1]->isActive.Set(true); },
                 600 * kTappedShare},
        // 2 a trip shared by two stations over 15 s is 0.067 a second each,
        // below the 0.33 each could cook: the market binds.
        RateCase{"the market binds",
                 [](WorldData& w) {
                     OpenStew(w);
                     w.marketStatsData->baseProductionValue = "2";
                 },
                 2.0 / 15 * 30 * 60 * kTappedShare},
        // 20 a trip over 7.33 s.
        RateCase{"delivery binds",
                 [](WorldData& w) { w.deliveryStatsData->baseProductionValue = "20"; },
                 20 / (8 / 1.5 + 2) * 60 * kTappedShare}),
    mg::test::NameByField<&RateCase::what>{});

TEST(WalkingRates, PaceTheTinyEconomy) {
    SimulationOptions options;
    options.hours = 1.0;
    const SimulationResult result =
        Simulate(ReadEconomyTemplate(test::TinyEconomyText(), "tiny.json"), options);
    // 600 at 480 a minute, then 1200 at 960 a minute.
    ASSERT_GE(result.milestones.size(), 3u);
    EXPECT_EQ(result.milestones[1].name, "New York station 2 (stew)");
    EXPECT_NEAR(result.milestones[1].seconds, 75, 1);
    EXPECT_EQ(result.milestones[2].name, "Tokyo unlocked");
    EXPECT_NEAR(result.milestones[2].seconds, 150, 2);
}

}  // namespace
}  // namespace mg::balance
