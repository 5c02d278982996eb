/*
 * Prices hires and keeps a world's chef list, its hiring level and its stations in step.
 */
#include "chefs/WorldChefs.h"

#include "economy/ChefCopies.h"

#include <utility>

namespace mg {
namespace {

// Each hire moves two steps up the cost curve.
constexpr int kHiringLevelStep = 2;

}  // namespace

BigDouble HireCost(const ChefHiringData& hiring) {
    // With baseCost 100 and costMultiplier 2, level 1 costs 200 and level 3, one hire later, 800.
    return hiring.baseCost * BigDouble::Pow(hiring.costMultiplier, hiring.level);
}

void UpdateChefHiringData(WorldData& world) {
    if (!world.hiringData) {
        world.hiringData = std::make_shared<ChefHiringData>();
    }
    world.hiringData->level += BigDouble(kHiringLevelStep);
}

void HireChefToWorld(WorldData& world, std::shared_ptr<ChefData> chef) {
    UpdateChefHiringData(world);
    world.chefDatas.push_back(std::move(chef));
}

void RemoveChefFromWorkstation(WorldData& world, WorkstationData& workstation) {
    if (workstation.chef) {
        // A reference into the station's chef, so the search must finish before EmptyChef replaces
        // it.
        const ChefData& working = *workstation.chef;
        for (const auto& chef : world.chefDatas) {
            if (chef->Name == working.Name && chef->AssignedStation == workstation.stationName) {
                chef->AssignedStation.clear();
            }
        }
    }
    workstation.chef = EmptyChef();
    // Set last, so whoever hears it finds the empty chef in place.
    workstation.chefUpdated.Set(true);
}

}  // namespace mg
