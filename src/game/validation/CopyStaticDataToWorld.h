// CopyStaticDataToWorld: brings one saved world up to date with its template.
//
// A save may come from any older version, so its copies of the balancing data
// (costs, rates, speed tables, unlock curves, boost limits, hiring curves) are
// refreshed from the template at every start, while the player's progress
// (levels, amounts, timers, chefs, the world's price as bought) stays. A world
// the save lacks is created blank and appended; template stations beyond the
// saved ones are appended; saved stations beyond the template's are left.
//
// Lists and tables taken from the template are copied, never shared: a later
// read of a save into the live records overwrites them in place, and must not
// write through into the template.
#pragma once

#include "data/records/Economy.h"
#include "data/records/WorkstationData.h"
#include "data/records/WorldData.h"
#include "economy/WorkerSpeeds.h"

#include <memory>
#include <vector>

namespace mg {

void CopyStaticDataToWorld(Economy& economy, const WorldData& worldTruth);

// The station part of it, shared with the pre-world list: index by index, the
// eleven static fields into existing stations, new stations appended.
void CopyStaticWorkstationData(std::vector<std::shared_ptr<WorkstationData>>& stations,
                               const std::vector<std::shared_ptr<WorkstationData>>& truth);

// Nested records a damaged or very old save may lack are made before they are
// filled, so no formula meets a null afterwards.
template <class T>
T& EnsureRecord(std::shared_ptr<T>& record) {
    if (!record) {
        record = std::make_shared<T>();
    }
    return *record;
}

// The five static fields of a market or delivery station.
template <class Stats>
void CopyStaticStationFields(Stats& station, const Stats& truth) {
    station.baseCost = truth.baseCost;
    station.growthRate = truth.growthRate;
    station.baseProductionValue = truth.baseProductionValue;
    station.productionMultiplier = truth.productionMultiplier;
    station.workersUnlockCurve = truth.workersUnlockCurve;
}

// The static data a world and the economy's pre-world fields hold alike
// (Holder is WorldData or Economy, which name these fields the same): the
// market and delivery stations' constants, the speed table (a copy), the
// boost limits and the hiring curve; then both crews' speeds for their
// stations' levels, and a hiring level of zero becomes one. A part the
// template lacks keeps the saved values.
template <class Holder>
void CopyStaticCrewData(Holder& saved, const Holder& truth) {
    auto& market = EnsureRecord(saved.marketStatsData);
    auto& delivery = EnsureRecord(saved.deliveryStatsData);
    if (truth.marketStatsData) {
        CopyStaticStationFields(market, *truth.marketStatsData);
    }
    if (truth.deliveryStatsData) {
        CopyStaticStationFields(delivery, *truth.deliveryStatsData);
    }
    if (truth.workerSpeedCurveData) {
        saved.workerSpeedCurveData =
            std::make_shared<WorkerSpeedCurveData>(*truth.workerSpeedCurveData);
    }
    EnsureRecord(saved.workerSpeedCurveData);

    auto& boost = EnsureRecord(saved.boostData);
    if (truth.boostData) {
        boost.maxCash2xBoostHrs = truth.boostData->maxCash2xBoostHrs;
        boost.Cash2xBoostIncrementHr = truth.boostData->Cash2xBoostIncrementHr;
    }

    UpdateWorkerSpeeds(saved, delivery.level, WorkerType::Delivery);
    UpdateWorkerSpeeds(saved, market.level, WorkerType::Market);

    auto& hiring = EnsureRecord(saved.hiringData);
    if (truth.hiringData) {
        hiring.baseCost = truth.hiringData->baseCost;
        hiring.costRate = truth.hiringData->costRate;
        hiring.costMultiplier = truth.hiringData->costMultiplier;
    }
    if (hiring.level == BigDouble::Zero()) {
        hiring.level = BigDouble::One();
    }
}

}  // namespace mg
