// An axis-aligned box in world units, given by its corners.
#pragma once

#include "engine/scene/Vec2.h"

namespace mg::engine {

struct Aabb {
    Vec2 min{};
    Vec2 max{};

    static constexpr Aabb FromCenter(Vec2 center, Vec2 size) {
        return {{center.x - size.x * 0.5f, center.y - size.y * 0.5f},
                {center.x + size.x * 0.5f, center.y + size.y * 0.5f}};
    }
    // Touching edges count as overlapping, as a worker standing exactly on a
    // station's edge is at the station.
    constexpr bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    constexpr bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    constexpr Vec2 Center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
    constexpr Vec2 Size() const { return {max.x - min.x, max.y - min.y}; }
};

}  // namespace mg::engine
