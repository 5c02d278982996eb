// Builders of the records tests start from: a workstation, a chef, the
// crew stations' figures and a world. Each builder's argument (StationSpec,
// ChefSpec, ...) names the record's own fields with the record's own
// defaults, so a builder call sets exactly the fields it lists and a test
// states the values it asserts on:
//
//   auto soup = BuildStation({.stationName = "soup", .level = 1, .baseCost = "20"});
//   auto ada = BuildChef({.Name = "Ada", .tier = 1});
//   auto world = BuildWorld("Tokyo", {soup});
//   SetCrew(*world->marketStatsData, {.baseCost = "50", .growthRate = "1.1"});
//
// Header-only over the data layer, so every test program (and the records
// benchmark) can use it.
#pragma once

#include "data/amounts/BigDouble.h"
#include "data/records/ChefData.h"
#include "data/records/WorkstationData.h"
#include "data/records/WorldData.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mg::test {

struct StationSpec {
    std::string stationName;
    std::int32_t level = 0;
    bool isActive = false;
    std::string baseCost;
    float levelCostRate = 0.0f;
    std::string firstGenCostBaseRate;
    std::string firstGenCostMultiplier;
    std::string secondGenProductionRateBase;
    std::string secondGenProductionMultiplier;
    float workTime = 0.0f;
    std::string ingredient;
    float unlockWorkstationMinutes = 0.0f;
    std::string firstGenAmount;
    std::string secondGenAmount;
    std::string Unlockable;
    std::shared_ptr<ChefData> chef;
};

inline std::shared_ptr<WorkstationData> BuildStation(StationSpec given) {
    auto station = std::make_shared<WorkstationData>();
    station->stationName = std::move(given.stationName);
    station->level = given.level;
    station->isActive.Set(given.isActive);
    station->baseCost = std::move(given.baseCost);
    station->levelCostRate = given.levelCostRate;
    station->firstGenCostBaseRate = std::move(given.firstGenCostBaseRate);
    station->firstGenCostMultiplier = std::move(given.firstGenCostMultiplier);
    station->secondGenProductionRateBase = std::move(given.secondGenProductionRateBase);
    station->secondGenProductionMultiplier = std::move(given.secondGenProductionMultiplier);
    station->workTime = given.workTime;
    station->ingredient = std::move(given.ingredient);
    station->unlockWorkstationMinutes = given.unlockWorkstationMinutes;
    station->firstGenAmount = std::move(given.firstGenAmount);
    station->secondGenAmount = std::move(given.secondGenAmount);
    station->Unlockable = std::move(given.Unlockable);
    station->chef = std::move(given.chef);
    return station;
}

// Blank stations: a column of a given length.
inline std::vector<std::shared_ptr<WorkstationData>> BlankStations(std::size_t count) {
    std::vector<std::shared_ptr<WorkstationData>> stations;
    for (std::size_t i = 0; i < count; ++i) {
        stations.push_back(BuildStation({}));
    }
    return stations;
}

// Stations with these names and nothing else set.
inline std::vector<std::shared_ptr<WorkstationData>> NamedStations(
    const std::vector<std::string>& names) {
    std::vector<std::shared_ptr<WorkstationData>> stations;
    for (const auto& name : names) {
        stations.push_back(BuildStation({.stationName = name}));
    }
    return stations;
}

struct ChefSpec {
    std::string Name;
    std::string AssignedStation;
    BigDouble FirstGeneratorReduceFactor{};
    BigDouble SecondGeneratorIncreaseFactor{};
    float WorkTimeReducer = 0.0f;
    std::int32_t tier = 0;
    mg::ChefType ChefType = mg::ChefType::Unassigned;
    mg::Sex Sex = mg::Sex::Male;
};

inline std::shared_ptr<ChefData> BuildChef(ChefSpec given) {
    auto chef = std::make_shared<ChefData>();
    chef->Name = std::move(given.Name);
    chef->AssignedStation = std::move(given.AssignedStation);
    chef->FirstGeneratorReduceFactor = given.FirstGeneratorReduceFactor;
    chef->SecondGeneratorIncreaseFactor = given.SecondGeneratorIncreaseFactor;
    chef->WorkTimeReducer = given.WorkTimeReducer;
    chef->tier = given.tier;
    chef->ChefType = given.ChefType;
    chef->Sex = given.Sex;
    return chef;
}

// The figures both crew stations (market and delivery) share; a field left
// unset keeps what the record holds.
struct CrewSpec {
    std::optional<std::int32_t> level;
    std::optional<std::string> baseCost;
    std::optional<std::string> growthRate;
    std::optional<std::string> baseProductionValue;
    std::optional<std::string> productionMultiplier;
    std::optional<std::vector<std::int32_t>> workersUnlockCurve;
};

template <class Stats>
void SetCrew(Stats& stats, const CrewSpec& given) {
    stats.level = given.level.value_or(stats.level);
    stats.baseCost = given.baseCost.value_or(stats.baseCost);
    stats.growthRate = given.growthRate.value_or(stats.growthRate);
    stats.baseProductionValue = given.baseProductionValue.value_or(stats.baseProductionValue);
    stats.productionMultiplier = given.productionMultiplier.value_or(stats.productionMultiplier);
    stats.workersUnlockCurve = given.workersUnlockCurve.value_or(stats.workersUnlockCurve);
}

// A blank world (WorldData::CreateEmptyWorldData) with a name and stations.
inline std::shared_ptr<WorldData> BuildWorld(
    std::string name, std::vector<std::shared_ptr<WorkstationData>> stations = {}) {
    auto world = WorldData::CreateEmptyWorldData();
    world->WorldName = std::move(name);
    world->workstationList = std::move(stations);
    return world;
}

}  // namespace mg::test
