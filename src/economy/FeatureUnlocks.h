// FeatureUnlocks: the features a workstation switches on once it is bought.
//
// A station's Unlockable names at most one feature: "chefs" (the chef booklet
// and the shop), "adboosts" (the ad cash boost of the station's own world) or
// "map" (the world map). An empty text unlocks nothing, and so does a text
// the game does not know: a typo in the authored data must not stop a
// station from working. The flags only ever go from false to true; they are
// set (and their watchers told) every time an active station carrying one is
// checked, at its start and when it finishes unlocking, so a flag lost with
// an old save comes back on the next start.
#pragma once

#include "data/records/GameSettings.h"
#include "data/records/WorkstationData.h"
#include "data/records/WorldData.h"

#include <string_view>

namespace mg {

inline constexpr std::string_view kChefsUnlockable = "chefs";
inline constexpr std::string_view kAdBoostsUnlockable = "adboosts";
inline constexpr std::string_view kMapUnlockable = "map";

// Sets the flags of the feature `station` carries, if it is active; `world`
// is the station's own world (the ad boost is per world).
void CheckUnlockables(const WorkstationData& station, WorldData& world, GameSettings& settings);

}  // namespace mg
