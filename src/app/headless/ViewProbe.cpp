#include "app/headless/ViewProbe.h"

#include "engine/render/GameView.h"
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

engine::Status ViewProbe::Screenshot(const std::filesystem::path& file) {
    // The off-screen surface keeps the last frame drawn, so it can be saved
    // between frames without running another one.
    std::string error;
    if (!view_.GetRenderer().SavePng(file.string(), &error)) {
        return engine::Status::Failure("could not save " + file.string() + ": " + error);
    }
    return engine::Status::Ok();
}

}  // namespace mg
