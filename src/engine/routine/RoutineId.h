// The id of a started routine. Ids are never reused, so stopping a routine by
// an old id after it ended is harmless.
#pragma once

#include <cstdint>

namespace mg::engine {

struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(RoutineId, RoutineId) = default;
};

}  // namespace mg::engine
