// The economy tests' cast, on the shared record builders: a workstation with
// round numbers and a chef.
#pragma once

#include "data/records/ChefData.h"
#include "data/records/WorkstationData.h"
#include "data/records/WorldData.h"
#include "support/RecordBuilders.h"

#include <memory>
#include <string>

namespace mg::test {

// Demand 2 x level x 3, production 5 x level x 4, cost base 100 at rate 1.25,
// 4 s per cook, active.
inline std::shared_ptr<WorkstationData> MakeStation(std::string name, int level,
                                                    bool active = true) {
    return BuildStation({.stationName = std::move(name),
                         .level = level,
                         .isActive = active,
                         .baseCost = "100",
                         .levelCostRate = 1.25f,
                         .firstGenCostBaseRate = "2",
                         .firstGenCostMultiplier = "3",
                         .secondGenProductionRateBase = "5",
                         .secondGenProductionMultiplier = "4",
                         .workTime = 4.0f});
}

inline ChefData MakeChef(std::string name, float workTimeReducer, double ingredientFactor = 1.0,
                         double productionFactor = 1.0) {
    return *BuildChef({.Name = std::move(name),
                       .FirstGeneratorReduceFactor = BigDouble(ingredientFactor),
                       .SecondGeneratorIncreaseFactor = BigDouble(productionFactor),
                       .WorkTimeReducer = workTimeReducer,
                       .tier = 1,
                       .ChefType = ChefType::CookSpeed});
}

inline void Staff(WorkstationData& station, std::string chefName) {
    station.chef = std::make_shared<ChefData>(MakeChef(std::move(chefName), 0.0f));
}

}  // namespace mg::test
