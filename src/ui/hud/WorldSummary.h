// WorldSummary: a line at the top of the main canvas with the selected world
// and the cash ("New York  ·  25"), shown while the kitchen's own top bar is
// still to come, so a start visibly lands in the right world with the right
// money. Scripts and tests read it as "MainCanvas/WorldSummary".
#pragma once

#include "base/Subscription.h"
#include "engine/scene/Component.h"

namespace mg {

namespace engine {
class Node;
}

class WorldSummary final : public engine::Component {
  protected:
    void Start() override;

  private:
    Subscription world_;
    Subscription cash_;
};

// The cream pill with its text and a WorldSummary, as a child of `canvas`.
engine::Node& BuildWorldSummary(engine::Node& canvas);

}  // namespace mg
