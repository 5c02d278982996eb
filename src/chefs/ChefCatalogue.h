// ChefCatalogue: drawing chefs from the authored catalogue (ChefDataTruthList).
//
// A hire rolls three uniform numbers from the game's random source, always
// all three and always in this order, so a scripted source replays a hire
// exactly: the kind (below 0.32 cook speed, below 0.66 ingredient saving,
// else production), then r1 (low below 0.7) and r2 (low below 0.5), which
// pick the entry from the world's table. Then the name generator draws the
// new chef's name. Catalogue entries are never handed out for hiring: the
// hired chef is a copy with a fresh name.
#pragma once

#include "base/Random.h"
#include "chefs/RandomName.h"
#include "data/records/ChefData.h"
#include "data/records/ChefDataTruthList.h"
#include "data/records/ChefType.h"
#include "data/records/Sex.h"
#include "data/records/WorldType.h"
#include "economy/ChefCopies.h"  // CopyChef and EmptyChef belong with these

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mg {

// The roll boundaries; a roll equal to a boundary falls above it.
inline constexpr float kCookSpeedRollBelow = 0.32f;
inline constexpr float kIngredientsRollBelow = 0.66f;
inline constexpr float kFirstPickLowBelow = 0.7f;
inline constexpr float kSecondPickLowBelow = 0.5f;

// A new chef for the world, named afresh. Throws std::invalid_argument
// "Random Chef Not Found" for a world outside the three cities or a
// catalogue that lacks the entry the rolls chose.
std::shared_ptr<ChefData> RandomChef(const ChefDataTruthList& truth, WorldType worldType,
                                     Random& random, const RandomName& names);

// The catalogue entry itself (not a copy) for a kind in a world, after
// rolling r1 and r2; null for a world outside the three cities.
std::shared_ptr<ChefData> RandomChefInWorld(const ChefDataTruthList& truth, ChefType type,
                                            WorldType worldType, Random& random);

// "First Last" for a chef of the given sex.
std::string RandomChefName(const RandomName& names, Sex sex);

// Gives an old save's chef the catalogue figures of `truth` (both factors,
// seconds, tier, kind and sex), keeping its name and station.
void RedoLegacyChefProperties(ChefData& chef, const ChefData& truth);

// "Junior Chef", "Sous Chef" or "Super Chef" for tiers 1, 2 and 99. Throws
// std::invalid_argument "Chef Tier Not Valid: " + tier otherwise.
std::string TierDisplayName(std::int32_t tier);

// The super chefs: Gerald, Niki, Berry.
std::vector<std::shared_ptr<ChefData>> AllChefs(const ChefDataTruthList& truth);

}  // namespace mg
