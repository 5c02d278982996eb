// ChefHiringData: a world's hiring cost curve. The curve's constants come from
// the static world data at every start; level is the player's progress.
#pragma once

#include "data/amounts/BigDouble.h"

namespace mg {

struct ChefHiringData {
    BigDouble level;
    BigDouble baseCost;
    BigDouble costRate;
    BigDouble costMultiplier;

    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("baseCost", baseCost);
        v("costRate", costRate);
        v("costMultiplier", costMultiplier);
    }
};

}  // namespace mg
