// ChefPicture: the profile picture the dialogs show for a chef, and the
// look of its tier text. One place, so the cards, rows, booklet and level
// dialog never disagree about a chef's face.
#pragma once

#include "base/Color.h"
#include "data/records/ChefData.h"
#include "data/records/WorldType.h"

#include <cstdint>
#include <optional>
#include <string>

namespace mg {

// Empty for no chef.
std::string ChefProfilePicture(const ChefData* chef, WorldType world);

// The tier text's colour: junior, sous and super chefs each their own; none
// for any other tier.
std::optional<Color> TierTextColour(std::int32_t tier);

}  // namespace mg
