// RecordTemplates: the authored starting records ("New Economy Data", "New
// Workstations Data", "New Game Settings"), the chef catalogue
// ("ChefDataTruth") and the name lists ("names"), read once per run from the
// packaged data.
//
// A template that is missing or does not read is a broken build, not a
// player's problem to recover from: Load throws naming the resource.
#pragma once

#include "chefs/RandomName.h"
#include "data/records/ChefDataTruthList.h"
#include "data/records/Economy.h"
#include "data/records/GameSettings.h"
#include "data/records/Workstations.h"
#include "engine/resources/DataResources.h"
#include "game/validation/StaticData.h"

#include <memory>

namespace mg {

struct RecordTemplates {
    static constexpr std::string_view kEconomy = "New Economy Data";
    static constexpr std::string_view kWorkstations = "New Workstations Data";
    static constexpr std::string_view kGameSettings = "New Game Settings";
    static constexpr std::string_view kChefDataTruth = "ChefDataTruth";
    static constexpr std::string_view kNames = "names";

    Economy economy;
    Workstations workstations;
    GameSettings gameSettings;
    ChefDataTruthList chefDataTruth;
    NameLists names;

    // Throws std::runtime_error naming the resource that is missing or unreadable.
    static std::unique_ptr<RecordTemplates> Load(const engine::DataResources& resources);

    StaticData Static() const { return {economy, workstations, chefDataTruth}; }
};

}  // namespace mg
