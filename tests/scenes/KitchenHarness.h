// KitchenHarness: the kitchen of the Main scene (camera, doors and crews,
// the station column, every template) over a hand-made world, without the
// game controller, so a test writes the records it needs and watches the
// stations, workers and crews work on them frame by frame.
#pragma once

#include "app/scenes/KitchenBackdrop.h"
#include "data/records/Economy.h"
#include "economy/KitchenLayout.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/game/CoreHarness.h"
#include "simulation/events/KitchenEvents.h"
#include "simulation/stations/WorkstationComponent.h"
#include "simulation/workers/Worker.h"

#include <functional>
#include <memory>
#include <string>

namespace mg::testing {

// A chef who takes and gives the cycle's figures unchanged, unless told.
inline std::shared_ptr<ChefData> TestChef(const std::string& station, double output = 1.0,
                                          double ingredients = 1.0) {
    auto chef = std::make_shared<ChefData>();
    chef->Name = "Ada Test";
    chef->AssignedStation = station;
    chef->FirstGeneratorReduceFactor = BigDouble(ingredients);
    chef->SecondGeneratorIncreaseFactor = BigDouble(output);
    chef->tier = 1;
    chef->ChefType = ChefType::CookSpeed;
    return chef;
}

// A station that takes 10 per cook and makes 4, in 2 s.
inline std::shared_ptr<WorkstationData> TestStation(const std::string& name, bool active) {
    auto station = std::make_shared<WorkstationData>();
    station->level = 1;
    station->baseCost = "100";
    station->levelCostRate = 1.1f;
    station->firstGenCostBaseRate = "10";
    station->firstGenCostMultiplier = "1";
    station->secondGenProductionRateBase = "4";
    station->secondGenProductionMultiplier = "1";
    station->stationName = name;
    station->ingredient = "flour";
    station->firstGenAmount = "0";
    station->secondGenAmount = "0";
    station->workTime = 2.0f;
    station->isActive.Set(active);
    station->chef = std::make_shared<ChefData>();
    return station;
}

class KitchenHarness {
  public:
    // `stations` active stations at the top of the column, one locked below.
    explicit KitchenHarness(int stations = 3) {
        ResetKitchenEvents();
        world = WorldData::CreateEmptyWorldData();
        world->WorldName = "New York";
        world->UnlockedWorld.Set(true);
        auto& market = *world->marketStatsData;
        market.level = 1;
        market.baseCost = "60";
        market.growthRate = "1.12";
        market.baseProductionValue = "30";
        market.productionMultiplier = "1";
        market.workerMoveSpeed = 3.0f;
        market.workerWorkDuration = 0.5f;
        market.workerAnimationSpeed = 1.0f;
        auto& delivery = *world->deliveryStatsData;
        delivery.level = 1;
        delivery.baseCost = "60";
        delivery.growthRate = "1.12";
        delivery.baseProductionValue = "50";
        delivery.productionMultiplier = "1";
        delivery.workerMoveSpeed = 3.0f;
        delivery.workerWorkDuration = 0.5f;
        delivery.workerAnimationSpeed = 1.0f;
        const char* dishes[] = {"pizza", "hamburger", "hot dog", "donut", "ramen"};
        for (int i = 0; i <= stations; ++i) {
            world->workstationList.push_back(TestStation(dishes[i % 5], i < stations));
        }
        Economy& economy = core.records.economy;
        economy.AllWorlds = {world};
        economy.netWorth.Set("25");
        economy.SelectedWorldName.Set("New York");
        Settings().canTapInGame.Set(true);
        core.app.Scenes().Register("Kitchen", [this](engine::SceneBuilder& builder) {
            BuildKitchenBackdrop(builder.GetScene(), core.records.economy);
        });
    }

    GameSettings& Settings() { return core.records.gameSettings; }
    Economy& GetEconomy() { return core.records.economy; }
    // The opening done: both crews may move.
    void FinishOpening() {
        Settings().firstTutorialFinished = true;
        Settings().secondTutorialFinished = true;
        Settings().thirdTutorialFinished = true;
    }
    void HireManagers() {
        world->marketStatsData->idleEnabled.Set(true);
        world->deliveryStatsData->idleEnabled.Set(true);
    }

    // Builds the scene and runs the frames that start everything in it.
    void Open() {
        core.app.Scenes().LoadSceneNow("Kitchen");
        core.Frames(2);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            core.app.Step(1.0 / 60.0);
            core.clock.AdvanceSeconds(1.0 / 60.0);
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Frames until `done` holds; false when it never did within `seconds`.
    bool RunUntil(const std::function<bool()>& done, double seconds = 30.0) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (done()) {
                return true;
            }
            Frames(1);
        }
        return done();
    }

    engine::Node* Find(std::string_view path) { return core.app.Scenes().Active().Find(path); }
    WorkstationComponent& Station(int i) {
        return *Find("Workstation" + std::to_string(i))->GetComponent<WorkstationComponent>();
    }
    Worker& MarketWorker(int k = 0) {
        return *Find("Market/Worker" + std::to_string(k))->GetComponent<Worker>();
    }
    Worker& DeliveryWorker(int k = 0) {
        return *Find("Delivery/Worker" + std::to_string(k))->GetComponent<Worker>();
    }
    std::shared_ptr<WorkstationData> Record(int i) { return world->workstationList[i]; }

    CoreHarness core;
    std::shared_ptr<WorldData> world;
};

}  // namespace mg::testing
