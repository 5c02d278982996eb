// WorkstationQueue: the waiting places in front of one station box. Place i
// stands the queue gap (0.3) × i above the box, so the first worker walks
// deepest and later ones stop a little higher, each working at once in its
// own place. Places do not move up when a lower one empties.
//
// A worker that finds all twenty places taken gets none; it waits just above
// the highest place (WaitingHeight) and asks again, rather than walking on
// through the box and off the column.
#pragma once

#include "economy/KitchenLayout.h"
#include "engine/scene/Component.h"

#include <array>
#include <optional>

namespace mg {

class Worker;

class WorkstationQueue final : public engine::Component {
  public:
    static constexpr int MAX_QUEUE_POSITIONS = 20;

    // Takes the lowest free place; false when the worker got none (all
    // taken). A worker that holds a place keeps it.
    bool Enqueue(const Worker& worker);
    void Remove(const Worker& worker);
    // True when the worker holds no place, or is still above its place.
    bool CanMove(const Worker& worker) const;
    bool Holds(const Worker& worker) const { return SlotOf(worker).has_value(); }

    float spacing = kitchen::kQueueSpacing;
    float PlaceHeight(int slot) const;
    // Where a worker without a place waits.
    float WaitingHeight() const { return PlaceHeight(MAX_QUEUE_POSITIONS); }

  private:
    std::optional<int> SlotOf(const Worker& worker) const;

    std::array<const Worker*, MAX_QUEUE_POSITIONS> queue_{};
};

}  // namespace mg
