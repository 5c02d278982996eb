// The workstation object template: everything a "Workstation<i>" node of the
// column holds, in the station's local world units (the plate spans
// 8.6 × 4.3 around the node; the market lane runs down its left edge, the
// delivery lane down its right).
//
//   WorkstationSpriteObject   the plate: locked or unlocked, per city
//   ChefSpriteObject          the chef (tap: hire-chef dialog), or
//   UnassignedChefSpriteObject  the empty place waiting for one
//   FoodSpriteObject          the dish on the counter, grey while asleep
//   Name, WorkstationLevelText  the dish's name and the level badge
//   ActiveWorkstationLevelUpButton, first/second/thirdArrow  level button and arrows
//   fillBar, WorkCloudAnimatorObject, WorkstationWorkAnimationObject  the cook
//   market/deliveryWorkstationBoxPrefab  the crate and the tray, with their
//                             trigger boxes and the workers' waiting places
//   TutorialArrow, ChefTutorialArrow  hidden pointers for the tutorial
#pragma once

#include "simulation/visuals/WorkstationColumn.h"

namespace mg {

void BuildWorkstation(engine::Node& station, const WorkstationSlot& slot, Economy& economy);

}  // namespace mg
