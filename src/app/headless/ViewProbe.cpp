#include "app/headless/ViewProbe.h"

#include "engine/app/App.h"
#include "engine/render/GameView.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Text.h"

namespace mg {

std::optional<SDL_FPoint> ViewProbe::TapPoint(const engine::Node& node) {
    // The view only reads the node; it takes a mutable one because layout
    // placements hand out node pointers.
    return view_.WindowPointOf(const_cast<engine::Node&>(node));
}

std::optional<std::string> ViewProbe::TextOf(const engine::Node& node) {
    if (auto own = engine::GameView::TextOf(node)) {
        return own;
    }
    const auto* text = node.GetComponentInChildren<engine::Text>(/*includeInactive=*/false);
    return text ? std::optional(text->GetText()) : std::nullopt;
}

bool ViewProbe::IsVisible(engine::Node& node) {
    return engine::GameView::IsVisible(node);
}

Status ViewProbe::Screenshot(const std::filesystem::path& file) {
    // The scene renderer saves at the one moment a frame is complete.
    std::optional<std::string> failure;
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
