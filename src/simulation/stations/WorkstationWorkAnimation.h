// WorkstationWorkAnimation: the little show a station puts on while it cooks.
// Three ingredients hop in from the market side one after another and two
// dishes slide out towards the delivery side, each movement two seconds with
// a sine ease in and out. A run lasts 3.25 s (the second dish's end); a cook
// that begins while a run plays adds none, so the fast cooks of the speed
// boost do not stack runs. The third dish only carries the picture.
//
// StopWorkAnimation() does not cut a run short visually: it marks the run to
// stop at its next step, where the movement is killed and its picture hidden.
#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <string>
#include <string_view>

namespace mg {

namespace engine {
class Sprite;
}

class WorkstationWorkAnimation final : public engine::Component {
  public:
    // The six images, children of this node, in the order Ingredient1..3,
    // Food1..3.
    void SetImages(std::array<engine::Sprite*, 3> ingredients, std::array<engine::Sprite*, 3> food);

    void SetIngredientSprite(std::string_view picture);
    void SetFoodSprite(std::string_view picture);

    void WorkAnimation();
    void StopWorkAnimation();

    bool IsAnimating() const { return isAnimating_; }
    bool KillTween() const { return killTween_; }

  private:
    void Launch(engine::Sprite& sprite, float toX, float toY, double delay, bool endsRun);
    void StepEnded(engine::Sprite& sprite, bool endsRun);

    std::array<engine::Sprite*, 3> ingredients_{};
    std::array<engine::Sprite*, 3> food_{};
    bool isAnimating_ = false;
    bool killTween_ = false;
};

}  // namespace mg
