// UnlockableSpriteHelper: the picture a locked workstation shows of the
// feature buying it switches on ("chefs", "adboosts", "map"; the keys of
// economy/FeatureUnlocks.h). The answers are picture keys; PictureAliases maps
// them to files.
//
// Unlike the feature flags, which shrug off an unknown key, the picture look-up
// refuses one: a station that offers a feature must show which, and a key with
// no picture is an authoring fault to fix, not to hide.
#pragma once

#include <string_view>

namespace mg {

class UnlockableSpriteHelper {
  public:
    static constexpr std::string_view ChefUnlockable = "ChefUnlockable";
    static constexpr std::string_view AdsCampaignUnlockable = "AdsCampaignUnlockable";
    static constexpr std::string_view MapUnlockable = "MapUnlockable";

    // Throws std::invalid_argument "Should pass in valid unlockable" for any
    // other key, the empty one included.
    static std::string_view UnlockableSprite(std::string_view unlockable);
};

}  // namespace mg
