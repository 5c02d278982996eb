/*
 * Finds or appends the saved world that matches a template, then refreshes it in steps: crew data,
 * boost flags, manager cost, stations and, for New York, a first chef. The crew step comes first
 * because it also creates nested records that the later steps dereference. Running it again on the
 * same world refreshes the same fields and appends nothing further once the lists are filled.
 */
#include "game/validation/CopyStaticDataToWorld.h"

#include "economy/ChefCopies.h"
#include "engine/system/DeviceLog.h"

namespace mg {
namespace {

// Worlds are matched by name, null entries are skipped and the first match wins. UnlockCost is
// copied only into a new world, so an existing one keeps its saved price.
std::shared_ptr<WorldData> FindOrAddWorld(Economy& economy, const WorldData& truth) {
    for (const auto& world : economy.AllWorlds) {
        if (world && world->WorldName == truth.WorldName) {
            return world;
        }
    }
    auto world = WorldData::CreateEmptyWorldData();
    world->UnlockCost = truth.UnlockCost;
    world->WorldName = truth.WorldName;
    economy.AllWorlds.push_back(world);
    return world;
}

// Level, amounts, timers, chef and isActive are left out on purpose: they are progress, and this
// also runs on saved stations.
void CopyStaticFields(WorkstationData& station, const WorkstationData& truth) {
    station.baseCost = truth.baseCost;
    station.firstGenCostBaseRate = truth.firstGenCostBaseRate;
    station.firstGenCostMultiplier = truth.firstGenCostMultiplier;
    station.secondGenProductionRateBase = truth.secondGenProductionRateBase;
    station.secondGenProductionMultiplier = truth.secondGenProductionMultiplier;
    station.ingredient = truth.ingredient;
    station.stationName = truth.stationName;
    station.workTime = truth.workTime;
    station.levelCostRate = truth.levelCostRate;
    station.unlockWorkstationMinutes = truth.unlockWorkstationMinutes;
    station.Unlockable = truth.Unlockable;
}

// Level and isActive start from the template, while amounts, timer, flags and chef start blank.
std::shared_ptr<WorkstationData> NewStation(const WorkstationData& truth) {
    auto station = std::make_shared<WorkstationData>();
    station->level = truth.level;
    CopyStaticFields(*station, truth);
    station->isActive.Set(truth.isActive.Value());
    station->firstGenAmount = "0";
    station->secondGenAmount = "0";
    station->unlockEndTime.Set("");
    station->chefUpdated.Set(false);
    station->workstationUpdated.Set(false);
    station->chef = EmptyChef();
    return station;
}

}  // namespace

// Stations pair up by index, not by name, so reordering the template would give saved stations
// another station's constants. With saved slots {A, null} and a template of three non-null
// stations, slot 0 is refreshed, slot 1 is filled with a new station and the third is appended.
void CopyStaticWorkstationData(std::vector<std::shared_ptr<WorkstationData>>& stations,
                               const std::vector<std::shared_ptr<WorkstationData>>& truth) {
    for (std::size_t i = 0; i < truth.size(); ++i) {
        if (!truth[i]) {
            continue;
        }
        if (i < stations.size() && stations[i]) {
            CopyStaticFields(*stations[i], *truth[i]);
        } else if (i < stations.size()) {
            stations[i] = NewStation(*truth[i]);
        } else {
            stations.push_back(NewStation(*truth[i]));
        }
    }
}

void CopyStaticDataToWorld(Economy& economy, const WorldData& worldTruth) {
    const auto worldPtr = FindOrAddWorld(economy, worldTruth);
    WorldData& world = *worldPtr;

    // Must run before the boost flags are set, since it creates boostData when the save has none.
    CopyStaticCrewData(world, worldTruth);
    // The free boost is New York's welcome present only.
    if (world.CurrentWorld() != WorldType::NEW_YORK) {
        world.boostData->BoostButtonEnabled.Set(true);
        world.boostData->FreeBoostUsed = true;
    }
    auto& idleManager = EnsureRecord(world.idleManagerData);
    if (worldTruth.idleManagerData) {
        idleManager.ManagerCost = worldTruth.idleManagerData->ManagerCost;
    }

    CopyStaticWorkstationData(world.workstationList, worldTruth.workstationList);

    // Only an empty chef list gets the starter, so repeated starts add no second one. It is a
    // copy, which keeps later changes to the player's chef out of the template.
    if (world.chefDatas.empty() && world.CurrentWorld() == WorldType::NEW_YORK) {
        if (worldTruth.chefDatas.empty() || !worldTruth.chefDatas.front()) {
            engine::LogError("(ZORVIKGames) The New York template has no first chef to give");
        } else {
            world.chefDatas.push_back(CopyChef(*worldTruth.chefDatas.front()));
        }
    }
}

}  // namespace mg
