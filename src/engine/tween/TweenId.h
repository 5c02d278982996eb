// The id of a tween. Ids are never reused, so a handle to a finished tween
// simply finds nothing.
#pragma once

#include <cstdint>

namespace mg::engine {

struct TweenId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(TweenId, TweenId) = default;
};

enum class LoopType {
    // Each loop plays from the start again.
    Restart,
    // Every other loop plays backwards: back and forth.
    Yoyo,
};

}  // namespace mg::engine
