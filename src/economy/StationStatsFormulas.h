// StationStatsFormulas: how much the market and delivery crews move.
//
// One worker carries baseProductionValue x productionMultiplier^level per
// trip (the base itself at level 0); a station moves that times its worker
// count. The per-worker amount is the figure the world stores for its workers
// to read; the rates feed the station dialogs and the idle income.
#pragma once

#include "data/amounts/BigDouble.h"
#include "data/records/DeliveryStatsData.h"
#include "data/records/MarketStatsData.h"

#include <string>

namespace mg {

// Ingredients one market worker takes from the market per trip (amount text).
std::string MarketPickupAmountPerWorker(const MarketStatsData& market);
// One trip of every market worker.
BigDouble IngredientProductionRate(const MarketStatsData& market);
std::string IngredientProductionRateDisplayString(const MarketStatsData& market);

// Food one delivery worker carries per trip (amount text).
std::string DeliveryPickupAmountPerWorker(const DeliveryStatsData& delivery);
// One trip of every delivery worker.
BigDouble DeliveriesAmountRate(const DeliveryStatsData& delivery);
std::string DeliveriesAmountRateDisplayString(const DeliveryStatsData& delivery);

}  // namespace mg
