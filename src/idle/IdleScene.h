// BuildIdle: puts the idle pieces into the main scene and wires them. The
// world gets the manager figure ("IdleManager", tappable, with its tutorial
// arrow) at the top of the kitchen between the market and delivery doors; the
// main canvas gets the all-speed boost button, the hidden diagnostic texts,
// and the two dialogs, built hidden.
#pragma once

#include "base/WallClock.h"

namespace mg {

struct Economy;
struct GameSettings;
class IdleManager;
namespace platform {
class LocalNotifications;
}
namespace engine {
class Node;
class PreferenceStore;
class Scene;
}  // namespace engine

struct IdleSceneInputs {
    Economy& economy;
    GameSettings& settings;
    engine::PreferenceStore& preferences;
    const WallClock& clock;
    platform::LocalNotifications& notifications;
};

IdleManager& BuildIdle(engine::Scene& scene, engine::Node& canvas, const IdleSceneInputs& inputs);

// The same from the app's services (the game's records and the notification
// service); an app without a notification service (some scene tests) gets a
// kitchen without idle income rather than no kitchen.
void BuildIdle(engine::Scene& scene, engine::Node& canvas);

}  // namespace mg
