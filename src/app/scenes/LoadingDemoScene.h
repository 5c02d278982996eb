// The "Loading" scene as it stands until the real boot scene arrives: a cream
// card with the game's name, three dishes bobbing gently, a loading bar that
// fills over two seconds with its percentage, and a button that counts taps.
// It is small on purpose, yet it exercises the whole path a real screen
// takes: layout, pictures, text, the progress bar, input and the script
// driver's expectations (paths under "Loading/Card/...").
#pragma once

#include <string_view>

namespace mg::engine {
class SceneBuilder;
class SceneManager;
}  // namespace mg::engine

namespace mg {

inline constexpr std::string_view kLoadingSceneName = "Loading";

void BuildLoadingDemoScene(engine::SceneBuilder& builder);
void RegisterLoadingDemoScene(engine::SceneManager& scenes);

}  // namespace mg
