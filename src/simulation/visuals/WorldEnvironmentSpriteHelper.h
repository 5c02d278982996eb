// WorldEnvironmentSpriteHelper: each city's look, by WorldType. The top
// background, the floor tiles, the market's green door and the delivery
// station's red door, the locked and unlocked station backgrounds, the
// background of worker icons and the market and delivery workers' pictures.
//
// A world outside the three cities (WorldType::NONE, or a value read from a
// damaged save) has no look; asking for one throws std::invalid_argument
// rather than quietly showing another city. The same holds for a worker type
// that is neither Market nor Delivery.
//
// A worker's figure is one picture that its animator bobs, sways and squashes,
// so its "animation set" is the key of that figure picture.
#pragma once

#include "data/records/WorkerType.h"
#include "data/records/WorldType.h"

#include <string_view>

namespace mg {

class WorldEnvironmentSpriteHelper {
  public:
    static std::string_view TopMap(WorldType world);
    static std::string_view RepeatingFloor(WorldType world);
    static std::string_view GreenDoor(WorldType world);
    static std::string_view RedDoor(WorldType world);
    static std::string_view LockedWorkstationSprite(WorldType world);
    static std::string_view UnlockedWorkstationSprite(WorldType world);
    static std::string_view WorkerBgIcon(WorldType world);

    static std::string_view WorkerProfilePicture(WorldType world, WorkerType type);
    static std::string_view WorkerIcon(WorldType world, WorkerType type);
    static std::string_view WorkerAnimator(WorldType world, WorkerType type);
};

}  // namespace mg
