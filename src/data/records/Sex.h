// Picks the first-name list for a generated chef name.
// Its integer values are fixed: records write enumerations to JSON as integers.
#pragma once

#include <cstdint>

namespace mg {

enum class Sex : std::int32_t {
    Male = 0,
    Female = 1,
};

}  // namespace mg
