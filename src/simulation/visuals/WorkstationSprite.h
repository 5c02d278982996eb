// WorkstationSprite: the background of one workstation. It shows the selected
// world's unlocked-station picture while the station's isActive is true and
// the locked-station picture otherwise, and redraws on every notification of
// either (the Sprite on the same node is what it paints).
#pragma once

#include "data/records/WorkstationData.h"
#include "simulation/visuals/WorldLookComponent.h"

#include <memory>

namespace mg {

class WorkstationSprite final : public WorldLookComponent {
  public:
    using WorldLookComponent::WorldLookComponent;

    // The record to follow; may be given before or after the component starts.
    void SetWorkstation(std::shared_ptr<WorkstationData> workstation);

  protected:
    void Start() override;
    void ApplyWorld(WorldType world) override;

  private:
    void FollowWorkstation();

    std::shared_ptr<WorkstationData> workstation_;
    Subscription active_;
};

}  // namespace mg
