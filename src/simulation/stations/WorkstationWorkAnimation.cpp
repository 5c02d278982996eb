/*
 * Plays a cooking station's looping-free show by handing five delayed moves to the tween manager.
 * SetImages must come first, since it supplies the sprites every other method works on.
 * WorkAnimation places the pictures and launches the moves; each one ends in StepEnded, which
 * hides its picture, and the second dish's end also frees the component for the next run.
 */
#include "simulation/stations/WorkstationWorkAnimation.h"

#include "engine/app/App.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"

namespace mg {
namespace {

constexpr double kMoveSeconds = 2.0;
constexpr engine::Vec2 kIngredientStart{0.0f, 0.8f};
constexpr engine::Vec2 kIngredientEnd{2.0f, 1.25f};
constexpr engine::Vec2 kFoodStart{2.3f, 1.25f};
constexpr engine::Vec2 kFoodEnd{3.318f, 1.234f};
constexpr double kIngredientDelays[] = {0.0, 0.66, 1.33};
constexpr double kSecondFoodDelay = 1.25;

}  // namespace

// All six pointers must be non-null, because they are dereferenced here without a check.
void WorkstationWorkAnimation::SetImages(std::array<engine::Sprite*, 3> ingredients,
                                         std::array<engine::Sprite*, 3> food) {
    ingredients_ = ingredients;
    food_ = food;
    for (auto* sprite : ingredients_) {
        sprite->GetNode().SetActive(false);
    }
    for (auto* sprite : food_) {
        sprite->GetNode().SetActive(false);
    }
}

void WorkstationWorkAnimation::SetIngredientSprite(std::string_view picture) {
    for (auto* sprite : ingredients_) {
        // Null until SetImages has run. An unchanged picture is skipped, so no string is built for
        // it.
        if (sprite != nullptr && sprite->Picture() != picture) {
            sprite->SetPicture(std::string(picture));
        }
    }
}

void WorkstationWorkAnimation::SetFoodSprite(std::string_view picture) {
    for (auto* sprite : food_) {
        if (sprite != nullptr && sprite->Picture() != picture) {
            sprite->SetPicture(std::string(picture));
        }
    }
}

void WorkstationWorkAnimation::WorkAnimation() {
    if (isAnimating_ || ingredients_[0] == nullptr) {
        return;
    }
    isAnimating_ = true;
    // Clears the mark left by an earlier StopWorkAnimation, which would otherwise still apply to
    // this run's endings.
    killTween_ = false;
    for (std::size_t i = 0; i < ingredients_.size(); ++i) {
        ingredients_[i]->GetNode().SetActive(true);
        ingredients_[i]->GetNode().SetLocalPosition(kIngredientStart);
        Launch(*ingredients_[i], kIngredientEnd.x, kIngredientEnd.y, kIngredientDelays[i], false);
    }
    // The third dish is never launched, so it stays hidden as SetImages left it.
    for (std::size_t i = 0; i < 2; ++i) {
        food_[i]->GetNode().SetActive(true);
        food_[i]->GetNode().SetLocalPosition(kFoodStart);
    }
    Launch(*food_[0], kFoodEnd.x, kFoodEnd.y, 0.0, false);
    // The only launch that ends the run: 1.25 s delay plus 2 s of movement gives 3.25 s.
    Launch(*food_[1], kFoodEnd.x, kFoodEnd.y, kSecondFoodDelay, true);
}

void WorkstationWorkAnimation::StopWorkAnimation() {
    isAnimating_ = false;
    killTween_ = true;
}

void WorkstationWorkAnimation::Launch(engine::Sprite& sprite, float toX, float toY, double delay,
                                      bool endsRun) {
    // The callback keeps this pointer and `this`, so both must still exist when the move
    // completes.
    engine::Sprite* target = &sprite;
    GetApp()
        .Tweens()
        .LocalMove(sprite.GetNode(), {toX, toY}, kMoveSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetDelay(delay)
        .OnComplete([this, target, endsRun] { StepEnded(*target, endsRun); });
}

void WorkstationWorkAnimation::StepEnded(engine::Sprite& sprite, bool endsRun) {
    if (killTween_) {
        GetApp().Tweens().Kill(&sprite.GetNode());
    }
    sprite.GetNode().SetActive(false);
    if (endsRun) {
        isAnimating_ = false;
    }
}

}  // namespace mg
