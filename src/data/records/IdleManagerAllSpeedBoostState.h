// The all-speed boost button's state.
// Its integer values are fixed: records write enumerations to JSON as integers.
#pragma once

#include <cstdint>

namespace mg {

enum class IdleManagerAllSpeedBoostState : std::int32_t {
    ACTIVE = 0,
    READY = 1,
    COOLDOWN = 2,
};

}  // namespace mg
