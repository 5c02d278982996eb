// The "Main" scene: the node carrying the game controller, the audio manager,
// the kitchen of the selected world in world space (KitchenBackdrop) and the
// main canvas (tag "MainCanvas") with the HUD: the top bar, the toast and the
// camera's up and down buttons. The HUD pieces provide the ports the kitchen
// calls up through (cash count-ups, toasts, sounds) while they live. The
// "AdsManager" node carries the ad controller and the "DesktopAd" canvas the
// desktop stand-ins show their ads on.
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
