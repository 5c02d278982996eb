// The "Main" scene: the node carrying the game controller, the kitchen of the
// selected world in world space (KitchenBackdrop) and the main canvas (tag
// "MainCanvas") the HUD is built on; for now the canvas shows the selected
// world and the cash. The "AdsManager" node carries the ad controller and
// the "DesktopAd" canvas the desktop stand-ins show their ads on.
#pragma once

#include <string_view>

namespace mg::engine {
class SceneBuilder;
class SceneManager;
}  // namespace mg::engine

namespace mg {

inline constexpr std::string_view kMainSceneName = "Main";

void BuildMainScene(engine::SceneBuilder& builder);

// Registers "Loading" and "Main".
void RegisterStartupScenes(engine::SceneManager& scenes);

}  // namespace mg
