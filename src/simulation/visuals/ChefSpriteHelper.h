// ChefSpriteHelper: the look of a chef, for the station's chef figure and the
// chef cards.
//
// A regular chef is matched by world, sex, tier and kind against the
// catalogue's fourteen city entries, and gets that entry's pictures
// ("<Entry>Profile", "<Entry>Animator"). The super chefs have no city, so
// they are known by name: "gérald" (with a combining accent, as authored),
// "niki" and "berry", in any letter case. Anything else, and no chef at all,
// gets the empty look: the placeholder a station shows while it waits to be
// staffed. A figure's animation set is one picture its animator bobs,
// squashes and tilts, so both answers are picture keys (PictureAliases).
#pragma once

#include "base/Color.h"
#include "data/records/ChefData.h"
#include "data/records/WorldType.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace mg {

class ChefSpriteHelper {
  public:
    static constexpr std::string_view EmptyProfile = "EmptyChefProfile";
    static constexpr std::string_view EmptyAnimator = "EmptyChefAnimator";

    // `chef` may be null.
    static std::string_view ChefProfile(const ChefData* chef, WorldType world);
    static std::string_view ChefAnimator(const ChefData* chef, WorldType world);
    // The tier text's look: junior, sous and super chefs each their own
    // colour; none for any other tier.
    static std::optional<Color> TextMaterial(std::int32_t tier);

    // Every picture key the helper can answer with, for the art check.
    static std::span<const std::string_view> AllPictureKeys();
};

}  // namespace mg
