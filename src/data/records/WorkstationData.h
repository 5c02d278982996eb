// WorkstationData: one cooking workstation of a world.
//
// The cost and rate fields are static data refreshed at every start; level,
// the two amounts, the active flag, the unlock timer and the chef are the
// player's progress. The three observable flags are how a station's view and
// its dialogs learn that something changed: they are set (and so notified)
// even with an unchanged value.
#pragma once

#include "data/observable/Observable.h"
#include "data/records/ChefData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace mg {

struct WorkstationData {
    std::int32_t level = 0;
    // Amount texts: cost base of the next level, then the production terms.
    std::string baseCost;
    std::string firstGenCostBaseRate;
    std::string firstGenCostMultiplier;
    std::string secondGenProductionRateBase;
    std::string secondGenProductionMultiplier;
    std::string ingredient;
    // The station's dish; the key chefs are assigned by.
    std::string stationName;
    Observable<bool> isActive;
    // Amount texts: ingredients waiting and food cooked.
    std::string firstGenAmount;
    std::string secondGenAmount;
    float workTime = 0.0f;
    float levelCostRate = 0.0f;
    float unlockWorkstationMinutes = 0.0f;
    // Time stamp text of the running unlock timer's end; empty when none runs.
    Observable<std::string> unlockEndTime;
    Observable<bool> chefUpdated;
    Observable<bool> workstationUpdated;
    // A chef with an empty Name means none.
    std::shared_ptr<ChefData> chef;
    // Feature this station unlocks; empty for none.
    std::string Unlockable;

    bool HasAssignedChef() const noexcept { return chef != nullptr && !chef->Name.empty(); }

    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("baseCost", baseCost);
        v("firstGenCostBaseRate", firstGenCostBaseRate);
        v("firstGenCostMultiplier", firstGenCostMultiplier);
        v("secondGenProductionRateBase", secondGenProductionRateBase);
        v("secondGenProductionMultiplier", secondGenProductionMultiplier);
        v("ingredient", ingredient);
        v("stationName", stationName);
        v("isActive", isActive);
        v("firstGenAmount", firstGenAmount);
        v("secondGenAmount", secondGenAmount);
        v("workTime", workTime);
        v("levelCostRate", levelCostRate);
        v("unlockWorkstationMinutes", unlockWorkstationMinutes);
        v("unlockEndTime", unlockEndTime);
        v("chefUpdated", chefUpdated);
        v("workstationUpdated", workstationUpdated);
        v("chef", chef);
        v("Unlockable", Unlockable);
    }
};

}  // namespace mg
