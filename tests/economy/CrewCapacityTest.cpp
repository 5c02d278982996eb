/*
 * Checks how much the crews can carry. One trip is the base value times the multiplier raised to
 * the level, the crew's rate is that times its worker count, and a market load is then split among
 * the active stations.
 */
#include "StationFixtures.h"
#include "economy/StationStatsFormulas.h"
#include "economy/WorkstationUtil.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

TEST(CrewCapacityTest, OneTripGrowsGeometricallyWithTheStationLevel) {
    MarketStatsData market;
    market.baseProductionValue = "10";
    market.productionMultiplier = "1.5";
    market.workerCount = 3;
    EXPECT_EQ(MarketPickupAmountPerWorker(market), "10");  // level 0: the base itself

    market.level = 3;
    // 10 x 1.5^3 = 33.75 for one worker and 101.25 for three; only the display text is shortened.
    EXPECT_EQ(MarketPickupAmountPerWorker(market), "33.75");
    EXPECT_EQ(IngredientProductionRate(market).ToString(), "101.25");
    EXPECT_EQ(IngredientProductionRateDisplayString(market), "101");

    DeliveryStatsData delivery;
    delivery.baseProductionValue = "20";
    delivery.productionMultiplier = "2";
    delivery.level = 10;
    delivery.workerCount = 2;
    // 20 x 2^10 = 20480, twice that for two workers.
    EXPECT_EQ(DeliveryPickupAmountPerWorker(delivery), "20480");
    EXPECT_EQ(DeliveriesAmountRate(delivery).ToString(), "40960");
    EXPECT_EQ(DeliveriesAmountRateDisplayString(delivery), "41 K");
}

TEST(CrewCapacityTest, AMarketLoadIsSharedEquallyByTheBoughtStations) {
    const std::vector<std::shared_ptr<WorkstationData>> column = {
        test::MakeStation("burger", 1), test::MakeStation("fries", 1, false),
        test::MakeStation("tacos", 1), test::MakeStation("sushi", 1)};
    // Only three of the four stations are active, so each gets 30 / 3.
    EXPECT_EQ(WorkstationUtil::MarketWorkerDropoffAmount("30", column), "10");

    for (const auto& station : column) {
        station->isActive.Set(false);
    }
    const BigDouble nowhere =
        BigDouble::Parse(WorkstationUtil::MarketWorkerDropoffAmount("30", column));
    // With no active station there is nothing to divide by, and the result is not finite.
    EXPECT_FALSE(nowhere.IsFinite());
}

}  // namespace
}  // namespace mg
