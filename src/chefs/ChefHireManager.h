// ChefHireManager: hiring a chef for cash in the selected world.
//
// The new chef is drawn before any cash moves, so a catalogue or name list
// that cannot produce a chef fails the hire with the player's cash intact.
// The hired chef joins the world's list unassigned; the hire dialog decides
// whether it goes straight to the station the player is looking at.
#pragma once

#include "base/Random.h"
#include "chefs/RandomName.h"
#include "data/records/ChefData.h"
#include "data/records/ChefDataTruthList.h"
#include "data/records/Economy.h"

#include <memory>

namespace mg {

class ChefHireManager {
  public:
    // The hired chef, or null when the cash does not cover HireCost (then
    // nothing changes). Cash exactly equal to the cost hires and leaves 0.
    static std::shared_ptr<ChefData> HireChef(Economy& economy, const ChefDataTruthList& truth,
                                              Random& random, const RandomName& names);
};

}  // namespace mg
