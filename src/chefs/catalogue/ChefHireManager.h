// ChefHireManager: hiring a chef for cash in the selected world.
//
// The new chef is drawn before any cash moves, so a catalogue or name list
// that cannot produce a chef fails the hire with the player's cash intact.
// The hired chef joins the world's list unassigned; the hire dialog decides
// whether it goes straight to the station the player is looking at.
#pragma once

#include "chefs/catalogue/RandomName.h"
#include "core/records/ChefData.h"
#include "core/records/ChefDataTruthList.h"
#include "core/records/Economy.h"
#include "engine/base/Random.h"

#include <memory>

namespace mg {

class ChefHireManager {
  public:
    // The hired chef, or null when the cash does not cover HireCost (then
    // nothing changes). Cash exactly equal to the cost hires and leaves 0.
    static std::shared_ptr<ChefData> HireChef(Economy& economy, const ChefDataTruthList& truth,
                                              engine::Random& random, const RandomName& names);
};

}  // namespace mg
