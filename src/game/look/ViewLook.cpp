/*
 * Hands two palette colours to a view, the letterbox colour to its renderer and the background to
 * its scene renderer.
 */
#include "game/look/ViewLook.h"

#include "engine/render/GameView.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "game/look/Palette.h"

namespace mg {

void DressGameView(engine::GameView& view) {
    view.GetRenderer().SetLetterboxColour(palette::kLetterbox);
    view.GetSceneRenderer().SetBackground(palette::kFloorWarm);
}

}  // namespace mg
