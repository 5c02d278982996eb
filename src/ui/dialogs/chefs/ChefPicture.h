// ChefPicture: the profile picture the dialogs show for a chef. One place,
// so the cards, rows, booklet and level dialog never disagree about a
// chef's face.
#pragma once

#include "data/records/ChefData.h"
#include "data/records/WorldType.h"

#include <string>

namespace mg {

// For no chef, the empty chef place (a dashed hat with a plus).
std::string ChefProfilePicture(const ChefData* chef, WorldType world);

}  // namespace mg
