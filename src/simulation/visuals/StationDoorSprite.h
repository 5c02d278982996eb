// StationDoorSprite: the door picture of the market (green) or the delivery
// station (red) in the selected world's style, painted on the Sprite of the
// same node.
#pragma once

#include "simulation/visuals/WorldLookComponent.h"

namespace mg {

enum class StationDoor { Market, Delivery };

class StationDoorSprite final : public WorldLookComponent {
  public:
    StationDoorSprite(Economy& economy, StationDoor door)
        : WorldLookComponent(economy), door_(door) {}

  protected:
    void ApplyWorld(WorldType world) override;

  private:
    StationDoor door_;
};

}  // namespace mg
