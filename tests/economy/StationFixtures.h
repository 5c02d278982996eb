// Small builders for the economy tests: a workstation with round numbers, a
// chef, and a wall clock the test sets.
#pragma once

#include "data/records/ChefData.h"
#include "data/records/WorkstationData.h"
#include "data/records/WorldData.h"

#include <memory>
#include <string>

namespace mg::test {

// Demand 2 x level x 3, production 5 x level x 4, cost base 100 at rate 1.25,
// 4 s per cook, active.
inline std::shared_ptr<WorkstationData> MakeStation(std::string name, int level,
                                                    bool active = true) {
    auto station = std::make_shared<WorkstationData>();
    station->stationName = std::move(name);
    station->level = level;
    station->baseCost = "100";
    station->levelCostRate = 1.25f;
    station->firstGenCostBaseRate = "2";
    station->firstGenCostMultiplier = "3";
    station->secondGenProductionRateBase = "5";
    station->secondGenProductionMultiplier = "4";
    station->workTime = 4.0f;
    station->isActive.Set(active);
    return station;
}

inline ChefData MakeChef(std::string name, float workTimeReducer, double ingredientFactor = 1.0,
                         double productionFactor = 1.0) {
    ChefData chef;
    chef.Name = std::move(name);
    chef.WorkTimeReducer = workTimeReducer;
    chef.FirstGeneratorReduceFactor = BigDouble(ingredientFactor);
    chef.SecondGeneratorIncreaseFactor = BigDouble(productionFactor);
    chef.tier = 1;
    chef.ChefType = ChefType::CookSpeed;
    return chef;
}

inline void Staff(WorkstationData& station, std::string chefName) {
    station.chef = std::make_shared<ChefData>(MakeChef(std::move(chefName), 0.0f));
}

}  // namespace mg::test
