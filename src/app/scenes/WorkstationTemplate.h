// The workstation object template: what every "WorkstationN" node of the
// column holds. For now its look: the locked or unlocked background
// ("WorkstationSprite"), the dish ("FoodSprite") and the dish's name on a
// plate ("Name"), all in the station's local world units.
#pragma once

#include "simulation/visuals/WorkstationColumn.h"

namespace mg {

void BuildWorkstation(engine::Node& station, const WorkstationSlot& slot, Economy& economy);

}  // namespace mg
