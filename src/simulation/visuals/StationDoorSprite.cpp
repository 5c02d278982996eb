/*
 * Paints the door picture for the city handed over by the base class, choosing green for the
 * market and red otherwise; a node without a Sprite is left alone.
 */
#include "simulation/visuals/StationDoorSprite.h"

#include "engine/render/Sprite.h"
#include "simulation/visuals/WorldEnvironmentSpriteHelper.h"

#include <string>

namespace mg {

void StationDoorSprite::ApplyWorld(WorldType world) {
    if (auto* sprite = GetComponent<engine::Sprite>()) {
        sprite->SetPicture(std::string(door_ == StationDoor::Market
                                           ? WorldEnvironmentSpriteHelper::GreenDoor(world)
                                           : WorldEnvironmentSpriteHelper::RedDoor(world)));
    }
}

}  // namespace mg
