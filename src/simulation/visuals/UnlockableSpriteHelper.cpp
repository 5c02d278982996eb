/*
 * Turns a feature key into its picture key by comparing it with the known keys in turn, and throws
 * when none matches, so callers must pass a valid one.
 */
#include "simulation/visuals/UnlockableSpriteHelper.h"

#include "economy/FeatureUnlocks.h"

#include <stdexcept>

namespace mg {

std::string_view UnlockableSpriteHelper::UnlockableSprite(std::string_view unlockable) {
    if (unlockable == kChefsUnlockable) {
        return ChefUnlockable;
    }
    if (unlockable == kAdBoostsUnlockable) {
        return AdsCampaignUnlockable;
    }
    if (unlockable == kMapUnlockable) {
        return MapUnlockable;
    }
    throw std::invalid_argument("Should pass in valid unlockable");
}

}  // namespace mg
