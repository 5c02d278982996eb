// Small hand-made templates for the validation and controller tests: three
// worlds of two stations each, a pre-world list of two stations, a catalogue
// with the entries validation asks for, and short name lists. Small enough
// that each test can state the values it expects.
#pragma once

#include "base/SeededRandom.h"
#include "chefs/RandomName.h"
#include "data/records/ChefDataTruthList.h"
#include "data/records/Economy.h"
#include "data/records/Workstations.h"

#include <memory>
#include <string>

namespace mg::testing {

inline std::shared_ptr<WorkstationData> TruthStation(const std::string& name, int level,
                                                     bool active, const std::string& cost) {
    auto s = std::make_shared<WorkstationData>();
    s->level = level;
    s->baseCost = cost;
    s->firstGenCostBaseRate = "1";
    s->firstGenCostMultiplier = "1.1";
    s->secondGenProductionRateBase = "2";
    s->secondGenProductionMultiplier = "1.2";
    s->ingredient = name + " ingredient";
    s->stationName = name;
    s->isActive.Set(active);
    s->firstGenAmount = "0";
    s->secondGenAmount = "0";
    s->workTime = 3.0f;
    s->levelCostRate = 1.1f;
    s->unlockWorkstationMinutes = 5.0f;
    s->chef = std::make_shared<ChefData>();
    return s;
}

inline std::shared_ptr<ChefData> Chef(const std::string& name, ChefType type, Sex sex, int tier) {
    auto c = std::make_shared<ChefData>();
    c->Name = name;
    c->ChefType = type;
    c->Sex = sex;
    c->tier = tier;
    c->WorkTimeReducer = 0.5f * static_cast<float>(tier);
    c->FirstGeneratorReduceFactor = BigDouble(0.9);
    c->SecondGeneratorIncreaseFactor = BigDouble(1.0 + tier);
    return c;
}

template <class Market, class Delivery>
void FillStationStats(Market& market, Delivery& delivery) {
    market.baseCost = "100";
    market.growthRate = "1.1";
    market.baseProductionValue = "10";
    market.productionMultiplier = "1.05";
    market.workersUnlockCurve = {10, 25};
    delivery.baseCost = "120";
    delivery.growthRate = "1.12";
    delivery.baseProductionValue = "12";
    delivery.productionMultiplier = "1.06";
    delivery.workersUnlockCurve = {12, 30};
}

inline std::shared_ptr<WorldData> TruthWorld(const std::string& name, const std::string& price,
                                             const std::string& prefix) {
    auto w = WorldData::CreateEmptyWorldData();
    w->WorldName = name;
    w->UnlockCost = price;
    FillStationStats(*w->marketStatsData, *w->deliveryStatsData);
    w->workerSpeedCurveData->baseWalkSpeed = 2.0f;
    w->workerSpeedCurveData->worker1Speed = 2.5f;
    w->boostData->maxCash2xBoostHrs = 8.0f;
    w->boostData->Cash2xBoostIncrementHr = 4.0f;
    w->hiringData->baseCost = BigDouble(50);
    w->hiringData->costRate = BigDouble(1.5);
    w->hiringData->costMultiplier = BigDouble(2);
    w->idleManagerData->ManagerCost = BigDouble(1000);
    w->workstationList = {TruthStation(prefix + " one", 1, true, "5"),
                          TruthStation(prefix + " two", 0, false, "500")};
    if (name == "New York") {
        w->chefDatas = {Chef("Template Cook", ChefType::CookSpeed, Sex::Male, 1)};
    }
    return w;
}

struct Templates {
    Economy economy;
    Workstations workstations;
    ChefDataTruthList chefs;
    SeededRandom random{11};
    RandomName names{random, NameLists{{"Adam", "Boris"}, {"Clara", "Dana"}, {"Evans", "Ford"}}};

    Templates() {
        economy.netWorth.Set("5");
        economy.superCash.Set("0");
        economy.AllWorlds = {TruthWorld("New York", "0", "ny"), TruthWorld("Tokyo", "1E+9", "tk"),
                             TruthWorld("Mexico City", "1E+15", "mx")};
        // The pre-world fields mirror New York's start.
        const auto& ny = economy.AllWorlds.front();
        economy.marketStatsData = std::make_shared<MarketStatsData>();
        economy.deliveryStatsData = std::make_shared<DeliveryStatsData>();
        economy.marketStatsData->level = 1;
        economy.deliveryStatsData->level = 1;
        FillStationStats(*economy.marketStatsData, *economy.deliveryStatsData);
        economy.workerSpeedCurveData =
            std::make_shared<WorkerSpeedCurveData>(*ny->workerSpeedCurveData);
        economy.boostData = BoostData::NewBoostData();
        economy.boostData->maxCash2xBoostHrs = 8.0f;
        economy.boostData->Cash2xBoostIncrementHr = 4.0f;
        economy.hiringData = std::make_shared<ChefHiringData>();
        economy.hiringData->baseCost = ny->hiringData->baseCost;
        economy.hiringData->costRate = ny->hiringData->costRate;
        economy.hiringData->costMultiplier = ny->hiringData->costMultiplier;
        economy.marketWorkerList = {WorkerData::CreateNewWorkerData(WorkerType::Market)};
        economy.deliveryWorkerList = {WorkerData::CreateNewWorkerData(WorkerType::Delivery)};
        workstations.workstationList = {TruthStation("ny one", 1, true, "5"),
                                        TruthStation("ny two", 0, false, "500")};

        chefs.NewYorkBlueMaleTier1CookSpeed = Chef("Antonio", ChefType::CookSpeed, Sex::Male, 1);
        chefs.NewYorkBlueMaleTier1IngredientReduce =
            Chef("Sid", ChefType::IngredientsReduced, Sex::Male, 1);
        chefs.NewYorkBlueFemaleTier2IngredientReduce =
            Chef("Sara", ChefType::IngredientsReduced, Sex::Female, 2);
        chefs.NewYorkBlueFemaleTier1ProductionIncrease =
            Chef("Paula", ChefType::ProductionIncreased, Sex::Female, 1);
        chefs.NewYorkBlueMaleTier2ProductionIncrease =
            Chef("Thomas", ChefType::ProductionIncreased, Sex::Male, 2);
        chefs.Gerald = Chef("Gerald", ChefType::Super, Sex::Male, 99);
    }
};

}  // namespace mg::testing
