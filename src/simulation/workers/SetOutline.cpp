/*
 * Decides the outline once, on entering the state: a missing stats record counts as not managed
 * and leaves it on. Leaving clears it in either case.
 */
#include "simulation/workers/SetOutline.h"

#include "engine/render/Sprite.h"

namespace mg {

void SetOutline::OnStateEnter() {
    const bool bothManaged = economy_.marketStatsData != nullptr &&
                             economy_.deliveryStatsData != nullptr &&
                             economy_.marketStatsData->idleEnabled.Value() &&
                             economy_.deliveryStatsData->idleEnabled.Value();
    if (bothManaged) {
        sprite_.ClearOutline();
    } else {
        sprite_.SetOutline(OutlineMaterial, kOutlineWidth);
    }
}

void SetOutline::OnStateExit() {
    sprite_.ClearOutline();
}

}  // namespace mg
