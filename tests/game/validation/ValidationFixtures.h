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
#include "support/RecordBuilders.h"

#include <memory>
#include <string>

namespace mg::testing {

// Each call makes its own ChefData, so no two stations share a chef record and a test may change
// one freely. Level and active are passed separately and nothing here makes them agree; the
// callers below pair 1 with true and 0 with false. The name also builds the ingredient: "ny one"
// gives "ny one ingredient".
inline std::shared_ptr<WorkstationData> TruthStation(const std::string& name, int level,
                                                     bool active, const std::string& cost) {
    return test::BuildStation({.stationName = name,
                               .level = level,
                               .isActive = active,
                               .baseCost = cost,
                               .levelCostRate = 1.1f,
                               .firstGenCostBaseRate = "1",
                               .firstGenCostMultiplier = "1.1",
                               .secondGenProductionRateBase = "2",
                               .secondGenProductionMultiplier = "1.2",
                               .workTime = 3.0f,
                               .ingredient = name + " ingredient",
                               .unlockWorkstationMinutes = 5.0f,
                               .firstGenAmount = "0",
                               .secondGenAmount = "0",
                               .chef = std::make_shared<ChefData>()});
}

// The tier sets two of the numbers. Tier 2 gives an increase factor of 1.0 + 2 = 3 and a work time
// reducer of 0.5 * 2 = 1. The reduce factor is 0.9 for every tier, and the type is stored without
// changing any number, so chefs of different types but equal tier carry the same factors.
inline std::shared_ptr<ChefData> Chef(const std::string& name, ChefType type, Sex sex, int tier) {
    return test::BuildChef({.Name = name,
                            .FirstGeneratorReduceFactor = BigDouble(0.9),
                            .SecondGeneratorIncreaseFactor = BigDouble(1.0 + tier),
                            .WorkTimeReducer = 0.5f * static_cast<float>(tier),
                            .tier = tier,
                            .ChefType = type,
                            .Sex = sex});
}

// Fills both records in place. TruthWorld and Templates both call it, which keeps the crew numbers
// of the worlds and of the pre-world fields equal. Both parameters are templates, so the signature
// does not stop a caller from swapping them: market goes first, delivery second.
template <class Market, class Delivery>
void FillStationStats(Market& market, Delivery& delivery) {
    test::SetCrew(market, {.baseCost = "100",
                           .growthRate = "1.1",
                           .baseProductionValue = "10",
                           .productionMultiplier = "1.05",
                           .workersUnlockCurve = std::vector<std::int32_t>{10, 25}});
    test::SetCrew(delivery, {.baseCost = "120",
                             .growthRate = "1.12",
                             .baseProductionValue = "12",
                             .productionMultiplier = "1.06",
                             .workersUnlockCurve = std::vector<std::int32_t>{12, 30}});
}

// The prefix only names the stations: "tk" gives "tk one", active at level 1, and "tk two",
// inactive at level 0. The sub-records are dereferenced without a check, so BuildWorld has to
// return a world that already has them. Apart from name, price, prefix and the chef list, all
// worlds made here carry the same numbers.
inline std::shared_ptr<WorldData> TruthWorld(const std::string& name, const std::string& price,
                                             const std::string& prefix) {
    auto w = test::BuildWorld(name, {TruthStation(prefix + " one", 1, true, "5"),
                                     TruthStation(prefix + " two", 0, false, "500")});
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
    // The match is on the exact name, so renaming the world in Templates without changing this
    // line would leave it without its template chef.
    if (name == "New York") {
        w->chefDatas = {Chef("Template Cook", ChefType::CookSpeed, Sex::Male, 1)};
    }
    return w;
}

struct Templates {
    Economy economy;
    Workstations workstations;
    ChefDataTruthList chefs;
    // A fixed seed makes the names drawn in a test repeatable. This member must stay above names,
    // because members are initialised in declaration order and names is built from it.
    SeededRandom random{11};
    RandomName names{random, NameLists{{"Adam", "Boris"}, {"Clara", "Dana"}, {"Evans", "Ford"}}};

    Templates() {
        economy.netWorth.Set("5");
        economy.superCash.Set("0");
        economy.AllWorlds = {TruthWorld("New York", "0", "ny"), TruthWorld("Tokyo", "1E+9", "tk"),
                             TruthWorld("Mexico City", "1E+15", "mx")};
        // The pre-world fields mirror New York's start.
        const auto& ny = economy.AllWorlds.front();
        // The pre-world fields get records of their own instead of New York's pointers, so a test
        // that changes one side does not change the other.
        economy.marketStatsData = std::make_shared<MarketStatsData>();
        economy.deliveryStatsData = std::make_shared<DeliveryStatsData>();
        economy.marketStatsData->level = 1;
        economy.deliveryStatsData->level = 1;
        FillStationStats(*economy.marketStatsData, *economy.deliveryStatsData);
        // Copies the record behind New York's pointer, not the pointer, so the speeds start equal
        // and can then differ.
        economy.workerSpeedCurveData =
            std::make_shared<WorkerSpeedCurveData>(*ny->workerSpeedCurveData);
        economy.boostData = BoostData::NewBoostData();
        // The same 8 and 4 hours as in TruthWorld, written out again. A change there has to be
        // repeated here for the pre-world fields to keep mirroring New York.
        economy.boostData->maxCash2xBoostHrs = 8.0f;
        economy.boostData->Cash2xBoostIncrementHr = 4.0f;
        economy.hiringData = std::make_shared<ChefHiringData>();
        economy.hiringData->baseCost = ny->hiringData->baseCost;
        economy.hiringData->costRate = ny->hiringData->costRate;
        economy.hiringData->costMultiplier = ny->hiringData->costMultiplier;
        economy.marketWorkerList = {WorkerData::CreateNewWorkerData(WorkerType::Market)};
        economy.deliveryWorkerList = {WorkerData::CreateNewWorkerData(WorkerType::Delivery)};
        // Built anew with the names, levels and costs that TruthWorld gives New York, so the two
        // lists match by value but share no station. The literals here and in TruthWorld have to
        // change together.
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
        // Tier 99 runs through the same formulas as the others: an increase factor of 100 and a
        // work time reducer of 49.5.
        chefs.Gerald = Chef("Gerald", ChefType::Super, Sex::Male, 99);
    }
};

}  // namespace mg::testing
