// One row of picture keys per city (WorldEnvironmentSpriteHelper.h), indexed
// by the WorldType's fixed integer value.
#include "simulation/visuals/WorldEnvironmentSpriteHelper.h"

#include <array>
#include <stdexcept>
#include <string>

namespace mg {
namespace {

// The picture keys of one kind of worker in one city. All fields have the same type and the rows
// fill them by position, so two swapped strings would compile and show the wrong picture.
struct CrewLook {
    std::string_view profile;
    std::string_view icon;
    std::string_view animator;
};

// One city's full set of keys, filled by position like CrewLook. A new field must go into each row
// at the same place, since a field left out at the end becomes an empty view without an error.
struct WorldLook {
    std::string_view topMap;
    std::string_view repeatingFloor;
    std::string_view greenDoor;
    std::string_view redDoor;
    std::string_view lockedWorkstation;
    std::string_view unlockedWorkstation;
    std::string_view workerIconBg;
    // The two crews are separate members and not an array, so CrewOf selects by name and does not
    // depend on the integer values of WorkerType.
    CrewLook market;
    CrewLook delivery;
};

// In WorldType order: NEW_YORK, TOKYO, MEXICO_CITY.
constexpr std::array kLooks{
    WorldLook{
        "TopNewYork",
        "RepeatingFloorNewYork",
        "GreenNewYorkDoor",
        "RedNewYorkDoor",
        "LockedNewYorkWorkstation",
        "UnlockedNewYorkWorkstation",
        "NewYorkWorkerIconBg",
        {"NewYorkMarketWorkerProfile", "NewYorkMarketWorkerIcon", "NewYorkMarketWorkerAnimator"},
        {"NewYorkDeliveryWorkerProfile", "NewYorkDeliveryWorkerIcon",
         "NewYorkDeliveryWorkerAnimator"}},
    WorldLook{
        "TopTokyo",
        "RepeatingFloorTokyo",
        "GreenTokyoDoor",
        "RedTokyoDoor",
        "LockedTokyoWorkstation",
        "UnlockedTokyoWorkstation",
        "TokyoWorkerIconBg",
        {"TokyoMarketWorkerProfile", "TokyoMarketWorkerIcon", "TokyoMarketWorkerAnimator"},
        {"TokyoDeliveryWorkerProfile", "TokyoDeliveryWorkerIcon", "TokyoDeliveryWorkerAnimator"}},
    WorldLook{"TopMexicoCity",
              "RepeatingFloorMexicoCity",
              "GreenMexicoCityDoor",
              "RedMexicoCityDoor",
              "LockedMexicoCityWorkstation",
              "UnlockedMexicoCityWorkstation",
              "MexicoCityWorkerIconBg",
              {"MexicoCityMarketWorkerProfile", "MexicoCityMarketWorkerIcon",
               "MexicoCityMarketWorkerAnimator"},
              {"MexicoCityDeliveryWorkerProfile", "MexicoCityDeliveryWorkerIcon",
               "MexicoCityDeliveryWorkerAnimator"}},
};

// Returns a reference into the constant table, so nothing is copied and the result stays valid for
// the whole run.
const WorldLook& LookOf(WorldType world) {
    // The cast to an unsigned type turns a negative value into a very large one, so the single
    // upper check below rejects both ends. With three rows, 0 to 2 pass, while -1 and 3 throw.
    const auto index = static_cast<std::size_t>(world);
    if (index >= kLooks.size()) {
        // The message prints the value as a signed int, so a negative one can be read as it was
        // given.
        throw std::invalid_argument("No world look for world type " +
                                    std::to_string(static_cast<int>(world)));
    }
    return kLooks[index];
}

// Narrows a city's look to one crew. The world is checked first, so when both arguments are bad
// the error names the world.
const CrewLook& CrewOf(WorldType world, WorkerType type) {
    const WorldLook& look = LookOf(world);
    switch (type) {
        case WorkerType::Market:
            return look.market;
        case WorkerType::Delivery:
            return look.delivery;
        // An enum can hold a value outside its named ones, for example after a cast from an
        // integer, so this branch throws instead of running off the end without a return.
        default:
            throw std::invalid_argument("No worker look for worker type " +
                                        std::to_string(static_cast<int>(type)));
    }
}

}  // namespace

// This and the other look-ups by world alone go through LookOf, so they share its range check and
// its exception.
std::string_view WorldEnvironmentSpriteHelper::TopMap(WorldType world) {
    return LookOf(world).topMap;
}

std::string_view WorldEnvironmentSpriteHelper::RepeatingFloor(WorldType world) {
    return LookOf(world).repeatingFloor;
}

std::string_view WorldEnvironmentSpriteHelper::GreenDoor(WorldType world) {
    return LookOf(world).greenDoor;
}

std::string_view WorldEnvironmentSpriteHelper::RedDoor(WorldType world) {
    return LookOf(world).redDoor;
}

std::string_view WorldEnvironmentSpriteHelper::LockedWorkstationSprite(WorldType world) {
    return LookOf(world).lockedWorkstation;
}

std::string_view WorldEnvironmentSpriteHelper::UnlockedWorkstationSprite(WorldType world) {
    return LookOf(world).unlockedWorkstation;
}

std::string_view WorldEnvironmentSpriteHelper::WorkerBgIcon(WorldType world) {
    return LookOf(world).workerIconBg;
}

// The worker look-ups go through CrewOf and can throw for either argument. Tokyo with Delivery,
// for example, gives "TokyoDeliveryWorkerProfile".
std::string_view WorldEnvironmentSpriteHelper::WorkerProfilePicture(WorldType world,
                                                                    WorkerType type) {
    return CrewOf(world, type).profile;
}

std::string_view WorldEnvironmentSpriteHelper::WorkerIcon(WorldType world, WorkerType type) {
    return CrewOf(world, type).icon;
}

std::string_view WorldEnvironmentSpriteHelper::WorkerAnimator(WorldType world, WorkerType type) {
    return CrewOf(world, type).animator;
}

}  // namespace mg
