// What a chef improves at its workstation; Super chefs are bought, not hired.
// Its integer values are fixed: records write enumerations to JSON as integers.
#pragma once

#include <cstdint>

namespace mg {

enum class ChefType : std::int32_t {
    Unassigned = 0,
    CookSpeed = 1,
    IngredientsReduced = 2,
    ProductionIncreased = 3,
    Super = 4,
};

}  // namespace mg
