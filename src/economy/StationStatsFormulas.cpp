/*
 * Works out what a crew moves, with one pair of templates serving both the market and the delivery
 * record. The per-worker amount is made first, as text; the crew rate parses that text and
 * multiplies it by the worker count, and the display functions only format the rate.
 */
#include "economy/StationStatsFormulas.h"

#include "data/amounts/CurrencyUtil.h"

namespace mg {
namespace {

template <class Stats>
std::string PickupAmountPerWorker(const Stats& stats) {
    // Base 10, multiplier 2 and level 3 give 10 x 8 = 80 per worker; four workers then make a rate
    // of 320.
    const BigDouble growth =
        BigDouble::Pow(BigDouble::Parse(stats.productionMultiplier), BigDouble(stats.level));
    return (BigDouble::Parse(stats.baseProductionValue) * growth).ToString();
}

// Through the stored text, so the rate is exactly the workers' figure times
// their number.
template <class Stats>
BigDouble CrewRate(const Stats& stats) {
    return BigDouble::Parse(PickupAmountPerWorker(stats)) * BigDouble(stats.workerCount);
}

}  // namespace

std::string MarketPickupAmountPerWorker(const MarketStatsData& market) {
    return PickupAmountPerWorker(market);
}

BigDouble IngredientProductionRate(const MarketStatsData& market) {
    return CrewRate(market);
}

std::string IngredientProductionRateDisplayString(const MarketStatsData& market) {
    return CurrencyUtil::Display(IngredientProductionRate(market));
}

std::string DeliveryPickupAmountPerWorker(const DeliveryStatsData& delivery) {
    return PickupAmountPerWorker(delivery);
}

BigDouble DeliveriesAmountRate(const DeliveryStatsData& delivery) {
    return CrewRate(delivery);
}

std::string DeliveriesAmountRateDisplayString(const DeliveryStatsData& delivery) {
    return CurrencyUtil::Display(DeliveriesAmountRate(delivery));
}

}  // namespace mg
