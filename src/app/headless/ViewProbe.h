// ViewProbe: the script driver's eyes on the real view. Tap points and
// visibility are the view's own answers (the same maths input uses); a node's
// text is that of its Text, or of the first Text below it (a button's
// label); a screenshot is the off-screen renderer's last frame.
#pragma once

#include "app/script/ScriptProbe.h"

namespace mg::engine {
class GameView;
}

namespace mg {

class ViewProbe final : public ScriptProbe {
  public:
    explicit ViewProbe(engine::GameView& view) : view_(view) {}

    std::optional<SDL_FPoint> TapPoint(const engine::Node& node) override;
    std::optional<std::string> TextOf(const engine::Node& node) override;
    bool IsVisible(engine::Node& node) override;
    engine::Status Screenshot(const std::filesystem::path& file) override;

  private:
    engine::GameView& view_;
};

}  // namespace mg
