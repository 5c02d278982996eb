// What a tap-to-collect reward grants.
// Its integer values are fixed: records write enumerations to JSON as integers.
#pragma once

#include <cstdint>

namespace mg {

enum class RewardCollectibleType : std::int32_t {
    SUPER_CASH = 0,
    GIFT_BOX = 1,
    CASH = 2,
    NONE = 3,
};

}  // namespace mg
