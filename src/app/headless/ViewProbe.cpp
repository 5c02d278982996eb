/*
 * Answers a script's questions about the screen by asking the game view, in canvas units until
 * ToWindow converts them. TapPoint builds on OnScreen, so a point it hands out has passed the same
 * bounds test a script can ask for itself. Failures come back as a Status with a message.
 */
#include "app/headless/ViewProbe.h"

#include "engine/app/App.h"
#include "engine/render/GameView.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Text.h"

namespace mg {

Result<engine::Vec2> ViewProbe::TapPoint(const engine::Node& node) {
    // The view only reads the node; it takes a mutable one because layout
    // placements hand out node pointers.
    const std::optional<engine::Vec2> canvas = view_.CanvasPointOf(const_cast<engine::Node&>(node));
    if (!canvas) {
        return Status::Failure("the node has no place on screen to tap");
    }
    if (!OnScreen(*canvas)) {
        return Status::Failure("expected a node on screen to tap, found it off screen");
    }
    return *canvas;
}

bool ViewProbe::OnScreen(engine::Vec2 canvas) {
    // The edges count as on screen: x may be 0 or exactly the canvas width.
    return canvas.x >= 0.0f && canvas.x <= engine::Renderer::kCanvasWidth && canvas.y >= 0.0f &&
           canvas.y <= engine::Renderer::kCanvasHeight;
}

engine::Vec2 ViewProbe::ToWindow(engine::Vec2 canvas) {
    const SDL_FPoint window = view_.CanvasToWindow(canvas);
    return engine::Vec2{window.x, window.y};
}

std::optional<std::string> ViewProbe::TextOf(const engine::Node& node) {
    if (auto own = engine::GameView::TextOf(node)) {
        return own;
    }
    // Reached only when the node has no text of its own. Inactive children are passed over, so a
    // hidden label is not reported as the node's text.
    const auto* text = node.GetComponentInChildren<engine::Text>(/*includeInactive=*/false);
    return text ? std::optional(text->GetText()) : std::nullopt;
}

bool ViewProbe::IsVisible(engine::Node& node) {
    return engine::GameView::IsVisible(node);
}

Status ViewProbe::Screenshot(const std::filesystem::path& file) {
    // The scene renderer saves at the one moment a frame is complete.
    std::optional<std::string> failure;
    // The callback writes to a local variable by reference, so it must not outlive this call. The
    // request goes in before Render, which draws the frame it is waiting for.
    view_.GetSceneRenderer().RequestScreenshot(file.string(),
                                               [&](bool saved, const std::string& error) {
                                                   if (!saved) {
                                                       failure = error;
                                                   }
                                               });
    view_.GetSceneRenderer().Render(app_.ActiveScene());
    if (failure) {
        return Status::Failure("could not save the screenshot " + file.string() + ": " + *failure);
    }
    return Status::Ok();
}

}  // namespace mg
