// A populated save for the record tests and the records benchmark: three
// worlds (12, 11 and 8 workstations) with crews, chefs, running timers and
// progress, top-level single-world fields sharing New York's records as they
// do right after migration, and values chosen to stress the text form: amounts
// of every size, floats without a short decimal form, non-ASCII and quoted
// names.
#pragma once

#include "data/amounts/BigDouble.h"
#include "data/records/ChefDataTruthList.h"
#include "data/records/Economy.h"
#include "data/records/GameSettings.h"
#include "data/records/Workstations.h"
// Relative, so the records benchmark finds it without the tests' include path.
#include "../../support/RecordBuilders.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mg::test {

// Sex follows from the tier: even tiers give Female and odd ones Male, so tier 2 is Female and
// tier 99 is Male. The assigned station is not set here; SampleWorkstation fills it in for its own
// chefs.
inline std::shared_ptr<ChefData> SampleChef(std::string name, mg::ChefType type,
                                            std::int32_t tier) {
    return BuildChef({.Name = std::move(name),
                      .FirstGeneratorReduceFactor = BigDouble(0.85),
                      .SecondGeneratorIncreaseFactor = BigDouble(1.25),
                      .WorkTimeReducer = 0.3f,
                      .tier = tier,
                      .ChefType = type,
                      .Sex = tier % 2 == 0 ? mg::Sex::Female : mg::Sex::Male});
}

// The index alone decides how stations differ, so a list of them mixes states and is the same in
// each run. Even indexes are staffed and the first four are active. Indexes 0 to 4 each carry a
// special value, so a list needs at least five stations to contain them all; the shortest sample
// world has eight.
inline std::shared_ptr<WorkstationData> SampleWorkstation(int index, std::string dish) {
    const bool staffed = index % 2 == 0;
    // The amounts grow with the index: at index 2 the base cost is built from 12 with exponent 4,
    // which is 120000. The level cost rate repeats after eight stations, so index 8 has the same
    // 1.07 as index 0. The dish name is copied and not moved, because it is needed again below for
    // the chef.
    auto station = BuildStation(
        {.stationName = dish,
         .level = index == 0 ? 25 : index,
         .isActive = index < 4,
         .baseCost = BigDouble(4.0 * (index + 1), index * 2).ToString(),
         .levelCostRate = 1.07f + 0.01f * static_cast<float>(index % 8),
         .firstGenCostBaseRate = "1",
         .firstGenCostMultiplier = "1.07",
         .secondGenProductionRateBase = BigDouble(1.5, index).ToString(),
         .secondGenProductionMultiplier = "1.15",
         .workTime = 2.0f + 0.1f * static_cast<float>(index),
         .ingredient = "ingredient " + std::to_string(index),
         .unlockWorkstationMinutes = static_cast<float>(index) * 7.5f,
         .firstGenAmount = index == 1 ? "1.5E+25" : "12",
         .secondGenAmount = index == 2 ? "3.2E+1000" : "0.1",
         .Unlockable = index == 3 ? "adboosts" : "",
         .chef = staffed ? SampleChef("Chef " + std::to_string(index), mg::ChefType::CookSpeed, 1)
                         : std::make_shared<ChefData>()});
    // Index 4 is the first inactive station and the one that carries an unlock stamp, next to
    // unlock minutes of 4 * 7.5 = 30. The others hold an empty text.
    station->unlockEndTime.Set(index == 4 ? "-8584447329021358080" : "");
    station->chefUpdated.Set(false);
    station->workstationUpdated.Set(index % 3 == 0);
    // An unstaffed station has an empty ChefData and not a null pointer, so this access works for
    // each index. Its assigned station is left empty.
    station->chef->AssignedStation = staffed ? dish : "";
    return station;
}

// A template because market and delivery statistics are separate types that share these crew
// fields. The duration that belongs to just one of them is set by the caller.
template <class Stats>
std::shared_ptr<Stats> SampleStats(std::int32_t level) {
    auto stats = std::make_shared<Stats>();
    SetCrew(*stats, {.level = level,
                     .baseCost = "150",
                     .growthRate = "1.12",
                     .baseProductionValue = "20",
                     .productionMultiplier = "1.1",
                     .workersUnlockCurve = std::vector<std::int32_t>{1, 5, 10, 25, 50, 100}});
    stats->workerMoveSpeed = 1.7f;
    stats->workerWorkDuration = 0.45f;
    stats->workerAnimationSpeed = 1.3333334f;
    stats->workerCount = 3;
    // SampleWorld passes level 12 for the market and 7 for delivery, so a world contains this flag
    // both as true and as false.
    stats->idleEnabled.Set(level > 10);
    return stats;
}

// Gives values to a selection of the speeds and leaves the others as constructed. The long
// fraction and the very small number test that a float's text form reads back to the same float.
inline std::shared_ptr<WorkerSpeedCurveData> SampleSpeedCurve() {
    auto curve = std::make_shared<WorkerSpeedCurveData>();
    curve->baseWalkSpeed = 1.5f;
    curve->baseWorkSpeed = 1.0f;
    curve->baseManagerWorkDuration = 0.8f;
    curve->worker1Speed = 1.1f;
    curve->worker6Speed = 2.6f;
    curve->animation10Speed = 3.14159274f;
    curve->boostWalkSpeed = 4.0f;
    curve->marketWork5Speed = 1.0e-7f;
    return curve;
}

// The unlocked flag changes just the flag itself and the unlock cost; timers, crews and chefs are
// filled in the same way for a locked world. The number of dishes decides the number of
// workstations, and their order decides each station's index.
inline std::shared_ptr<WorldData> SampleWorld(std::string name,
                                              const std::vector<std::string>& dishes,
                                              bool unlocked) {
    auto world = BuildWorld(std::move(name));
    world->UnlockedWorld.Set(unlocked);
    world->UnlockCost = unlocked ? "0" : "2.5E+9";
    // The three workers differ on purpose: they face Down, Up, Down, just the middle one is
    // working, and they hold 7.25, 7250 and 7250000, as the exponent rises by 3 each time.
    for (int i = 0; i < 3; ++i) {
        auto worker = WorkerData::CreateNewWorkerData(WorkerType::Delivery);
        worker->workstationPositionIndex = i;
        worker->direction = i % 2 == 0 ? WorkerDirection::Down : WorkerDirection::Up;
        worker->amountHold = BigDouble(7.25, 3 * i).ToString();
        worker->isWorking = i == 1;
        world->deliveryWorkerList.push_back(worker);
    }
    world->marketWorkerList.push_back(WorkerData::CreateNewWorkerData(WorkerType::Market));
    world->marketWorkerAmountToPickup = "40";
    world->deliveryWorkerMaxPickup = "1.2E+21";
    // The statistics and the speed curve are assigned before their members are used. The boost,
    // hiring and idle manager records are used directly further down, so BuildWorld has to have
    // created them.
    world->marketStatsData = SampleStats<MarketStatsData>(12);
    world->marketStatsData->workerPickupDuration = 0.6f;
    world->deliveryStatsData = SampleStats<DeliveryStatsData>(7);
    world->deliveryStatsData->workerDeliverDuration = 0.7f;
    world->workerSpeedCurveData = SampleSpeedCurve();
    world->idleCashRate.Set("1234.5");
    world->marketWorkerEfficiency.Set(0.87654321f);
    world->deliveryWorkerEfficiency.Set(1.0f / 3.0f);
    world->boostData->FreeBoostUsed = true;
    // Setting either stamp makes BoostData work out its CashMultiplier again. The sample's
    // multiplier therefore comes from these two stamps and is not set by hand.
    world->boostData->Cash2xBoostStartDateTime.Set("-8584447329021358080");
    world->boostData->Cash2xBoostEndDateTime.Set("-8584447293021358080");
    world->boostData->maxCash2xBoostHrs = 10.0f;
    world->boostData->Cash2xBoostIncrementHr = 1.0f;
    // This chef has to stay first in the list, because the JSON test looks the name up at position
    // 0 to check that quotes are escaped and accented letters survive.
    world->chefDatas.push_back(
        SampleChef("Zoë \"Zee\" Ramírez", mg::ChefType::ProductionIncreased, 2));
    world->chefDatas.push_back(SampleChef("Ken", mg::ChefType::IngredientsReduced, 1));
    world->hiringData->level = BigDouble(5);
    world->hiringData->baseCost = BigDouble(1000);
    world->hiringData->costRate = BigDouble(1.1);
    world->hiringData->costMultiplier = BigDouble(1.5);
    for (std::size_t i = 0; i < dishes.size(); ++i) {
        world->workstationList.push_back(SampleWorkstation(static_cast<int>(i), dishes[i]));
    }
    world->idleManagerData->ManagerCost = BigDouble(2.5, 6);
    world->idleManagerData->AllSpeedBoostEndDateTime.Set("-8584447329021358080");
    return world;
}

// The first name is replaced after the loop, so the count must be at least 1. With "ny" and 3 the
// result is "chips & guacomole", "ny dish 1" and "ny dish 2". All cities share that first name, so
// a station name alone does not identify a world.
inline std::vector<std::string> SampleDishes(const std::string& city, int count) {
    std::vector<std::string> dishes;
    for (int i = 0; i < count; ++i) {
        dishes.push_back(city + " dish " + std::to_string(i));
    }
    dishes[0] = "chips & guacomole";
    return dishes;
}

inline std::shared_ptr<Economy> SampleEconomy() {
    auto economy = std::make_shared<Economy>();
    economy->netWorth.Set("9.87654321012345E+42");
    economy->superCash.Set("250");
    economy->SelectedWorldName.Set("Tokyo");
    // Tests rely on this order and these counts: New York with 12 stations is at position 0 and
    // Tokyo at position 1. The selected world is Tokyo, so code that simply takes the first world
    // gives a different answer.
    economy->AllWorlds.push_back(SampleWorld("New York", SampleDishes("ny", 12), true));
    economy->AllWorlds.push_back(SampleWorld("Tokyo", SampleDishes("tk", 11), true));
    economy->AllWorlds.push_back(SampleWorld("Mexico City", SampleDishes("mx", 8), false));
    economy->SuperChefs.push_back(SampleChef("Gerald", mg::ChefType::Super, 99));
    // The single-world fields share New York's records, as after migration.
    const auto& newYork = *economy->AllWorlds[0];
    // Copying a list copies its pointers. A worker edited through one list changes in the other,
    // but a worker added to one list does not appear in the other.
    economy->deliveryWorkerList = newYork.deliveryWorkerList;
    economy->marketWorkerList = newYork.marketWorkerList;
    economy->marketWorkerAmountToPickup = newYork.marketWorkerAmountToPickup;
    economy->deliveryWorkerMaxPickup = newYork.deliveryWorkerMaxPickup;
    // These are pointers to the same records, so a change made through the economy also shows in
    // New York. The JSON text has no notion of sharing and spells such a record out in both
    // places.
    economy->marketStatsData = newYork.marketStatsData;
    economy->deliveryStatsData = newYork.deliveryStatsData;
    economy->workerSpeedCurveData = newYork.workerSpeedCurveData;
    // Observables are filled with the current value, so the two stay independent: a later Set on
    // the world does not reach the economy or its subscribers.
    economy->idleCashRate.Set(newYork.idleCashRate.Value());
    economy->marketWorkerEfficiency.Set(newYork.marketWorkerEfficiency.Value());
    economy->deliveryWorkerEfficiency.Set(newYork.deliveryWorkerEfficiency.Value());
    economy->boostData = newYork.boostData;
    economy->chefDatas = newYork.chefDatas;
    economy->hiringData = newYork.hiringData;
    return economy;
}

inline std::shared_ptr<Workstations> SampleWorkstations() {
    auto workstations = std::make_shared<Workstations>();
    // The list's size before each insertion serves as the index, running from 0 to 11. This gives
    // stations with the same content as New York's, but as separate records.
    for (const auto& dish : SampleDishes("ny", 12)) {
        workstations->workstationList.push_back(
            SampleWorkstation(static_cast<int>(workstations->workstationList.size()), dish));
    }
    return workstations;
}

inline std::shared_ptr<GameSettings> SampleGameSettings() {
    auto settings = std::make_shared<GameSettings>();
    settings->userId = "player-0042";
    settings->canSave = true;
    settings->canTapInGame.Set(true);
    settings->firstTutorialFinished = true;
    settings->HireChefTutorialShown = true;
    settings->NextDayRewardState = NotificationState::Received;
    settings->maxIdleMinutes = 180;
    settings->MapUnlocked.Set(true);
    settings->MusicOn = true;
    return settings;
}

// Fields calls the visitor with the name and pointer of each catalogue entry. The pointer comes by
// reference, so assigning to it fills the entry in place, and entries added to Fields later are
// covered without a change here.
inline std::shared_ptr<ChefDataTruthList> SampleCatalogue() {
    auto catalogue = std::make_shared<ChefDataTruthList>();
    int tier = 1;
    struct Counter {
        // A reference, so the count lives outside the visitor and would carry on even through a
        // copy of it. Starting from 1, the expression 1 % 2 + 1 gives tier 2, then 2 % 2 + 1 gives
        // tier 1, and so on in turn.
        int& tier;
        void operator()(const char* name, std::shared_ptr<ChefData>& entry) {
            entry = SampleChef(name, mg::ChefType::CookSpeed, tier++ % 2 + 1);
        }
    } fill{tier};
    catalogue->Fields(fill);
    return catalogue;
}

}  // namespace mg::test
