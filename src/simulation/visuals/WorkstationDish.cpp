/*
 * Follows the isActive flag of one workstation record and repaints the dish on each notification.
 * A record given before Start is only stored, and Start then begins to follow it.
 */
#include "simulation/visuals/WorkstationDish.h"

#include "engine/render/Sprite.h"
#include "simulation/visuals/SpriteHelper.h"

#include <string>

namespace mg {

void WorkstationDish::SetWorkstation(std::shared_ptr<WorkstationData> workstation) {
    workstation_ = std::move(workstation);
    if (IsStarted()) {
        Follow();
    }
}

void WorkstationDish::Start() {
    Follow();
}

void WorkstationDish::Follow() {
    // Drop the old record's subscription first, so that a null record leaves nothing followed.
    active_.Reset();
    if (workstation_ != nullptr) {
        active_ = workstation_->isActive.Subscribe([this](bool active) { Redraw(active); });
    }
}

void WorkstationDish::Redraw(bool active) {
    auto* sprite = GetComponent<engine::Sprite>();
    if (sprite == nullptr) {
        return;
    }
    // No null check is needed: Redraw runs only from a subscription made for a non-null record.
    const auto picture = SpriteHelper::FoodSprite(workstation_->stationName);
    sprite->SetEnabled(picture.has_value());
    sprite->SetPicture(picture ? std::string(*picture) : std::string());
    sprite->SetColor(active ? Color{} : kLockedTint);
}

}  // namespace mg
