// The three cities a player can run; derived from a world's name.
// Its integer values are fixed: records write enumerations to JSON as integers.
#pragma once

#include <cstdint>

namespace mg {

enum class WorldType : std::int32_t {
    NEW_YORK = 0,
    TOKYO = 1,
    MEXICO_CITY = 2,
    NONE = 3,
};

}  // namespace mg
