// The "Loading" scene: the boot controller (SceneLoader) on a canvas above
// every other, its loading screen (a card with the game's name, three dishes,
// the loading bar with its percentage, the player id and the detected region)
// and the attribution handler. The whole tree survives scene changes, so the
// same screen covers every later reload of the main scene.
//
// Paths for scripts and tests:
//   SceneLoader/LoadingScreen/Card/Progress          the bar (Slider)
//   SceneLoader/LoadingScreen/Card/Progress/Percent  "0%" .. "100%"
//   SceneLoader/LoadingScreen/Card/PlayerId          "Player Id: ..."
//   SceneLoader/LoadingScreen/Card/Region            the country (RegionHelper; debug builds)
//   SceneLoader/AppsFlyerObject                      the attribution handler
#pragma once

#include <string_view>

namespace mg::engine {
class SceneBuilder;
}  // namespace mg::engine

namespace mg {

inline constexpr std::string_view kBootSceneName = "Loading";
inline constexpr int kLoadingCanvasOrder = 100;

void BuildLoadingScene(engine::SceneBuilder& builder);

}  // namespace mg
