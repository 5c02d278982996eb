// ViewLook: the game's colours for the parts of the picture the engine draws
// on its own: the bars around the canvas when the window's shape differs from
// it, and the canvas behind a scene that has no camera (the loading screen).
// The engine draws them black; the game dresses its view once, right after
// making it.
#pragma once

namespace mg {

namespace engine {
class GameView;
}

void DressGameView(engine::GameView& view);

}  // namespace mg
