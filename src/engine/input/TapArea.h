// Makes a world object tappable: a tap inside the BoxCollider on the same node
// calls OnTap (a workstation, a worker, the manager figure). When boxes
// overlap, the higher priority wins, then the one later in the tree (drawn
// on top). A tap on UI never reaches the world.
#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace mg::engine {

class TapArea : public Component {
  public:
    explicit TapArea(int priority = 0) : priority_(priority) {}

    std::function<void()> OnTap;

    int Priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }

  private:
    int priority_;
};

}  // namespace mg::engine
