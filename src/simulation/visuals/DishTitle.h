// DishTitle: the name a player reads on a workstation, made from its record's
// stationName ("french fries" -> "French Fries").
//
// The keys themselves are authored data that saves and chefs are matched by,
// so a misspelt key stays as it is; only what the player reads is put right.
#pragma once

#include <string>
#include <string_view>

namespace mg {

std::string DishTitle(std::string_view stationName);

}  // namespace mg
