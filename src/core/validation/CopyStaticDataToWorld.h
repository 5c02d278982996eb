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

#include "core/records/Economy.h"
#include "core/records/WorkstationData.h"
#include "core/records/WorldData.h"

#include <memory>
#include <vector>

namespace mg {

void CopyStaticDataToWorld(Economy& economy, const WorldData& worldTruth);

// The station part of it, shared with the pre-world list: index by index, the
// eleven static fields into existing stations, new stations appended.
void CopyStaticWorkstationData(std::vector<std::shared_ptr<WorkstationData>>& stations,
                               const std::vector<std::shared_ptr<WorkstationData>>& truth);

// The five static fields of a market or delivery station.
template <class Stats>
void CopyStaticStationFields(Stats& station, const Stats& truth) {
    station.baseCost = truth.baseCost;
    station.growthRate = truth.growthRate;
    station.baseProductionValue = truth.baseProductionValue;
    station.productionMultiplier = truth.productionMultiplier;
    station.workersUnlockCurve = truth.workersUnlockCurve;
}

}  // namespace mg
