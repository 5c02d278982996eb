// A tiny economy template whose milestones can be worked out by hand.
//
// New York: "soup" is open with its chef; "stew" costs 600 and opens the map;
// a second chef waits for it. Each station's cook needs 1 ingredient and makes
// 30 food; the market carries 100 per trip (multiplier 1, so levels never
// change it) and delivery 1000, so both crews outrun the stations and
//   one station:  5 x 30 / 15  = 10 cash per minute,
//   two stations: 5 x 60 / 15  = 20 cash per minute.
// (the offline rate). Walking, a round trip to one station takes 8 / 1.5 + 2
// = 7.33 s and to two 18 / 1.5 + 3 = 15 s, and every station cooks its full
// 1 ingredient per 3 s: 10 cash a second each.
// Crew levels therefore gain nothing, and the manager costs far more than a
// short run earns. Tokyo costs 1200; its one station is open but no chef
// comes with it, so play there earns nothing.
#pragma once

#include "data/json/RecordJson.h"
#include "data/records/Economy.h"
#include "economy/ChefCopies.h"
#include "support/RecordBuilders.h"

#include <memory>
#include <string>

namespace mg::test {

struct TinyOptions {
    float stewUnlockMinutes = 0.0f;
    std::string soupUnlockable;
    // Tokyo's sushi comes with a chef of its own, so play there earns 10 a
    // minute instead of nothing.
    bool tokyoStaffed = false;
};

inline std::shared_ptr<WorkstationData> TinyStation(const std::string& name, bool open,
                                                    const std::string& baseCost) {
    return BuildStation({.stationName = name,
                         .level = 1,
                         .isActive = open,
                         .baseCost = baseCost,
                         .levelCostRate = 1.1f,
                         .firstGenCostBaseRate = "1",
                         .firstGenCostMultiplier = "1",
                         .secondGenProductionRateBase = "30",
                         .secondGenProductionMultiplier = "1",
                         .workTime = 3.0f,
                         .chef = EmptyChef()});
}

inline std::shared_ptr<ChefData> TinyChef(const std::string& name) {
    auto chef = EmptyChef();
    chef->Name = name;
    chef->tier = 1;
    return chef;
}

inline std::shared_ptr<WorldData> TinyWorld(const std::string& name, const std::string& price) {
    auto world = BuildWorld(name);
    world->UnlockCost = price;
    SetCrew(*world->marketStatsData, {.baseCost = "50",
                                      .growthRate = "1.1",
                                      .baseProductionValue = "100",
                                      .productionMultiplier = "1"});
    SetCrew(*world->deliveryStatsData, {.baseCost = "50",
                                        .growthRate = "1.1",
                                        .baseProductionValue = "1000",
                                        .productionMultiplier = "1"});
    world->idleManagerData->ManagerCost = BigDouble(1e9);
    world->hiringData->baseCost = BigDouble(1e9);
    world->hiringData->costMultiplier = BigDouble(1.1);
    // Crews walk 1.5 units a second below level 10 and spend 1 s at a stop.
    world->workerSpeedCurveData->baseWorkSpeed = 1.0f;
    world->boostData->maxCash2xBoostHrs = 10.0f;
    world->boostData->Cash2xBoostIncrementHr = 1.0f;
    return world;
}

// The template as text, the way the simulator reads it from disk.
inline std::string TinyEconomyText(const TinyOptions& options = {}) {
    Economy economy;
    economy.netWorth.Set("0");
    economy.SelectedWorldName.Set("New York");

    auto newYork = TinyWorld("New York", "0");
    auto soup = TinyStation("soup", true, "20");
    soup->Unlockable = options.soupUnlockable;
    soup->chef = TinyChef("Ada");
    soup->chef->AssignedStation = "soup";
    auto stew = TinyStation("stew", false, "600");
    stew->Unlockable = "map";
    stew->unlockWorkstationMinutes = options.stewUnlockMinutes;
    newYork->workstationList = {soup, stew};
    newYork->chefDatas = {TinyChef("Ada"), TinyChef("Bo")};
    newYork->chefDatas[0]->AssignedStation = "soup";

    auto tokyo = TinyWorld("Tokyo", "1200");
    tokyo->workstationList = {TinyStation("sushi", true, "10")};
    if (options.tokyoStaffed) {
        tokyo->workstationList[0]->chef = TinyChef("Cy");
        tokyo->workstationList[0]->chef->AssignedStation = "sushi";
        tokyo->chefDatas = {TinyChef("Cy")};
        tokyo->chefDatas[0]->AssignedStation = "sushi";
    }

    economy.AllWorlds = {newYork, tokyo};
    return ToJson(economy);
}

}  // namespace mg::test
