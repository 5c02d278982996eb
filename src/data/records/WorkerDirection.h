// Which way a worker is walking along its lane.
// Its integer values are fixed: records write enumerations to JSON as integers.
#pragma once

#include <cstdint>

namespace mg {

enum class WorkerDirection : std::int32_t {
    None = 0,
    Up = 1,
    Down = 2,
};

}  // namespace mg
