/*
 * Picks the station background from two inputs, the selected city and the record's isActive flag.
 * Both lead to ApplyWorld: the base calls it when the world is notified, and the flag's
 * subscription gets there through Reapply.
 */
#include "simulation/visuals/WorkstationSprite.h"

#include "engine/render/Sprite.h"
#include "simulation/visuals/WorldEnvironmentSpriteHelper.h"

#include <string>

namespace mg {

void WorkstationSprite::SetWorkstation(std::shared_ptr<WorkstationData> workstation) {
    workstation_ = std::move(workstation);
    if (IsStarted()) {
        FollowWorkstation();
    }
}

void WorkstationSprite::Start() {
    WorldLookComponent::Start();
    FollowWorkstation();
}

void WorkstationSprite::FollowWorkstation() {
    active_.Reset();
    if (workstation_ != nullptr) {
        // The flag's value is ignored here because ApplyWorld reads it afresh. Before a city is
        // known, Reapply does nothing.
        active_ = workstation_->isActive.Subscribe([this](bool) { Reapply(); });
    }
}

void WorkstationSprite::ApplyWorld(WorldType world) {
    auto* sprite = GetComponent<engine::Sprite>();
    if (sprite == nullptr) {
        return;
    }
    // Without a record the station counts as locked.
    const bool active = workstation_ != nullptr && workstation_->isActive.Value();
    sprite->SetPicture(
        std::string(active ? WorldEnvironmentSpriteHelper::UnlockedWorkstationSprite(world)
                           : WorldEnvironmentSpriteHelper::LockedWorkstationSprite(world)));
}

}  // namespace mg
