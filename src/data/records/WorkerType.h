// Which crew a worker belongs to.
// Its integer values are fixed: records write enumerations to JSON as integers.
#pragma once

#include <cstdint>

namespace mg {

enum class WorkerType : std::int32_t {
    Market = 0,
    Delivery = 1,
    Unassigned = 2,
};

}  // namespace mg
