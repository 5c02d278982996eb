// WorldChefs: a world's hired chefs and what the next hire costs.
//
// The n-th hire of a world costs baseCost x costMultiplier^(2n - 1): the
// hiring level starts at 1 and each hire raises it by 2, so prices climb
// steeply and a full kitchen of chefs is a long-term goal. A workstation
// holds its own copy of its chef; releasing a chef clears the station and
// marks the matching chef in the world's list as free again.
#pragma once

#include "data/amounts/BigDouble.h"
#include "data/records/ChefData.h"
#include "data/records/ChefHiringData.h"
#include "data/records/WorkstationData.h"
#include "data/records/WorldData.h"

#include <memory>

namespace mg {

// baseCost x costMultiplier^level.
BigDouble HireCost(const ChefHiringData& hiring);

// Raises the world's hiring level by 2, then adds the chef to its list.
void HireChefToWorld(WorldData& world, std::shared_ptr<ChefData> chef);
void UpdateChefHiringData(WorldData& world);

// Frees the station's chef in the world's list (same name, assigned to this
// station), gives the station the empty chef and announces the change on
// chefUpdated.
void RemoveChefFromWorkstation(WorldData& world, WorkstationData& workstation);

}  // namespace mg
