#include "simulation/workers/WorkstationQueue.h"

#include "engine/scene/Node.h"
#include "simulation/workers/Worker.h"

namespace mg {

float WorkstationQueue::PlaceHeight(int slot) const {
    // Read live rather than stored at creation, so the places follow the box
    // wherever its station was put after the queue was made.
    return GetNode().WorldPosition().y + spacing * static_cast<float>(slot);
}

std::optional<int> WorkstationQueue::SlotOf(const Worker& worker) const {
    for (int i = 0; i < MAX_QUEUE_POSITIONS; ++i) {
        if (queue_[i] == &worker) {
            return i;
        }
    }
    return std::nullopt;
}

bool WorkstationQueue::Enqueue(const Worker& worker) {
    if (SlotOf(worker)) {
        return true;
    }
    for (auto& slot : queue_) {
        if (slot == nullptr) {
            slot = &worker;
            return true;
        }
    }
    return false;
}

void WorkstationQueue::Remove(const Worker& worker) {
    if (const auto slot = SlotOf(worker)) {
        queue_[*slot] = nullptr;
    }
}

bool WorkstationQueue::CanMove(const Worker& worker) const {
    const auto slot = SlotOf(worker);
    if (!slot) {
        return true;
    }
    return worker.GetNode().WorldPosition().y > PlaceHeight(*slot);
}

}  // namespace mg
