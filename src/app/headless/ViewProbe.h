// ViewProbe: the script driver's eyes on the real view. Tap points and
// visibility are the view's own answers (the same maths input uses); a point
// outside the canvas is off screen, as a world node below the camera's view
// is, and no player could tap it; a node's
// text is that of its Text, or of the first Text below it (a button's
// label). A screenshot draws the scene as it stands and saves that picture,
// so it works whether or not frames are being drawn.
#pragma once

#include "app/script/ScriptProbe.h"

namespace mg::engine {
class App;
class GameView;
}  // namespace mg::engine

namespace mg {

class ViewProbe final : public ScriptProbe {
  public:
    ViewProbe(engine::App& app, engine::GameView& view) : app_(app), view_(view) {}

    Result<engine::Vec2> TapPoint(const engine::Node& node) override;
    bool OnScreen(engine::Vec2 canvas) override;
    engine::Vec2 ToWindow(engine::Vec2 canvas) override;
    std::optional<std::string> TextOf(const engine::Node& node) override;
    bool IsVisible(engine::Node& node) override;
    Status Screenshot(const std::filesystem::path& file) override;

  private:
    engine::App& app_;
    engine::GameView& view_;
};

}  // namespace mg
