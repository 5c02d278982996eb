// How many levels one tap on a level-up button buys: one, ten or as many as affordable.
// Its integer values are fixed: records write enumerations to JSON as integers.
#pragma once

#include <cstdint>

namespace mg {

enum class Multiplier : std::int32_t {
    ONE = 0,
    TEN = 1,
    MAX = 2,
};

}  // namespace mg
