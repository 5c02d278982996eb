/*
 * Works out a world's idle cash from crew rates and station demands in one pass, without changing
 * the world. Market efficiency limits the food cooked, and the smaller of food and delivery sets
 * the cash.
 */
#include "economy/IdleCashRate.h"

#include "data/amounts/CurrencyUtil.h"
#include "economy/StationStatsFormulas.h"
#include "economy/WorldFormulas.h"

#include <cstdint>

namespace mg {
namespace {

// A market trip feeds about three cooks' worth of demand, and a station turns
// out about five batches of food in the time the crews take to cycle.
const BigDouble kDemandPerTrip{3};
const BigDouble kCooksPerTrip{5};

std::int32_t StaffedCount(const WorldData& world) {
    std::int32_t count = 0;
    for (const auto& workstation : world.workstationList) {
        // A station counts only when bought and staffed; a chef on an inactive one adds nothing to
        // the divisor.
        if (workstation->isActive.Value() && workstation->HasAssignedChef()) {
            ++count;
        }
    }
    return count;
}

float AsFloat(const BigDouble& value) {
    return static_cast<float>(value.ToDouble());
}

}  // namespace

IdleCashFigures ComputeIdleCashRate(const WorldData& world) {
    if (!world.marketStatsData || !world.deliveryStatsData) {
        return {};
    }
    const BigDouble supplyPerStation = IngredientProductionRate(*world.marketStatsData) /
                                       BigDouble(HighestWorkstationIndex(world));
    // With a demand sum of 20 over 2 staffed stations this is 3 x 20 / 2 = 30; a supply of 20 per
    // station then gives an efficiency of about 0.67.
    const BigDouble demandPerStation = kDemandPerTrip *
                                       WorkstationsFirstGenerationDemandSumBigDouble(world) /
                                       BigDouble(StaffedCount(world));
    const BigDouble marketEfficiency = supplyPerStation / demandPerStation;

    // Continuing with a food sum of 30: 30 x 0.67 x 5 is about 100.
    const BigDouble foodCapacity = WorkstationsSecondGenerationDemandSum(world) *
                                   BigDouble::Min(marketEfficiency, BigDouble::One()) *
                                   kCooksPerTrip;
    const BigDouble deliveryRate = DeliveriesAmountRate(*world.deliveryStatsData);
    const BigDouble deliveryEfficiency = deliveryRate / foodCapacity;

    IdleCashFigures figures;
    // A delivery rate of 150 against that 100 leaves food as the limit: 100 / 15 is about 6.67 per
    // minute, with delivery efficiency at 1.5.
    figures.idleCashRate = CurrencyUtil::VerifyCurrency(BigDouble::Min(deliveryRate, foodCapacity) /
                                                        WorldData::idleFactor);
    figures.marketWorkerEfficiency = AsFloat(marketEfficiency);
    figures.deliveryWorkerEfficiency = AsFloat(deliveryEfficiency);
    return figures;
}

}  // namespace mg
