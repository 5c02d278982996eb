// MarketStatsData: a world's market station, where market workers load ingredients.
//
// The market and delivery records share eleven of their twelve fields; they
// stay two types because the eighth field's name is part of the save format.
// baseCost, growthRate, baseProductionValue, productionMultiplier and
// workersUnlockCurve are static data refreshed at every start; the rest is the
// player's progress.
#pragma once

#include "data/observable/Observable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mg {

struct MarketStatsData {
    std::int32_t level = 0;
    // Amount texts.
    std::string baseCost;
    std::string growthRate;
    std::string baseProductionValue;
    std::string productionMultiplier;
    float workerMoveSpeed = 0.0f;
    float workerWorkDuration = 0.0f;
    // Seconds a worker spends picking up.
    float workerPickupDuration = 0.0f;
    float workerAnimationSpeed = 0.0f;
    std::int32_t workerCount = 0;
    // Station levels at which one more worker joins.
    std::vector<std::int32_t> workersUnlockCurve;
    // The station's idle manager is hired.
    Observable<bool> idleEnabled;

    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("baseCost", baseCost);
        v("growthRate", growthRate);
        v("baseProductionValue", baseProductionValue);
        v("productionMultiplier", productionMultiplier);
        v("workerMoveSpeed", workerMoveSpeed);
        v("workerWorkDuration", workerWorkDuration);
        v("workerPickupDuration", workerPickupDuration);
        v("workerAnimationSpeed", workerAnimationSpeed);
        v("workerCount", workerCount);
        v("workersUnlockCurve", workersUnlockCurve);
        v("idleEnabled", idleEnabled);
    }
};

}  // namespace mg
