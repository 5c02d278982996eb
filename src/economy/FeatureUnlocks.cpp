/*
 * Maps an active station's Unlockable text to the settings or world flags it switches on; an
 * unmatched text falls through every branch.
 */
#include "economy/FeatureUnlocks.h"

namespace mg {

void CheckUnlockables(const WorkstationData& station, WorldData& world, GameSettings& settings) {
    if (!station.isActive.Value() || station.Unlockable.empty()) {
        return;
    }
    const std::string_view key = station.Unlockable;
    if (key == kChefsUnlockable) {
        settings.ChefBookUnlocked.Set(true);
        settings.ShopUnlocked.Set(true);
    } else if (key == kAdBoostsUnlockable) {
        // A default-made world has no boost record, so there is no flag to set.
        if (world.boostData != nullptr) {
            world.boostData->BoostButtonEnabled.Set(true);
        }
    } else if (key == kMapUnlockable) {
        settings.MapUnlocked.Set(true);
    }
}

}  // namespace mg
