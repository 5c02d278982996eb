// The tutorial hints of WorkstationComponent (WorkstationComponent.h tells
// when each shows): the station's arrow at its price or level button and the
// arrow at its empty chef place.
#include "chefs/WorldChefs.h"
#include "economy/CrewRules.h"
#include "economy/LevelPrices.h"
#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "engine/tween/BobbingArrow.h"
#include "engine/tween/TweenManager.h"
#include "simulation/stations/WorkstationComponent.h"

namespace mg {
namespace {

// The hint arrows bob a third of a unit above where they rest.
constexpr float kArrowLift = 0.3f;

engine::ArrowBob BobAt(engine::Vec2 rest) {
    return {.restY = rest.y, .topY = rest.y + kArrowLift, .seconds = 1.0};
}

void ShowArrowAt(engine::TweenManager* tweens, engine::Node* arrow, engine::Vec2 rest) {
    if (arrow == nullptr) {
        return;
    }
    if (!arrow->IsActiveSelf()) {
        arrow->SetLocalPosition(rest);
    }
    engine::ShowBobbingArrow(tweens, *arrow, BobAt(rest));
}

void HideArrowAt(engine::TweenManager* tweens, engine::Node* arrow, engine::Vec2 rest) {
    if (arrow != nullptr && arrow->IsActiveSelf()) {
        engine::HideBobbingArrow(tweens, *arrow, BobAt(rest));
    }
}

}  // namespace

engine::TweenManager* WorkstationComponent::ArrowTweens() const {
    return HasApp() ? &GetApp().Tweens() : nullptr;
}

void WorkstationComponent::CheckForTutorial() {
    // The opening's first hint: a new player's first station, while its
    // price is covered (the locked look that follows checks the price).
    if (settings_ != nullptr && !settings_->firstTutorialFinished && index == 0 &&
        workstation != nullptr && !workstation->isActive.Value()) {
        ShowTutorialArrow();
    }
}

void WorkstationComponent::CheckForWorkstationLevelTutorial() {
    if (settings_ == nullptr || economy_ == nullptr || workstation == nullptr || world == nullptr ||
        !world->LoadedWorld() || !workstation->isActive.Value()) {
        return;
    }
    // Once any station's level button was tapped the hint is done here too.
    if (settings_->WorkstationLevelUpTutorialShown || !WorkstationLevelUpShown(*world)) {
        HideTutorialArrow();
        return;
    }
    ShowLevelButton(true);
    const std::int32_t levels =
        AffordableLevels(LevelCurveOf(*workstation), BigDouble::Parse(economy_->netWorth.Value()));
    if (levels > 0) {
        ShowTutorialArrow();
    } else {
        HideTutorialArrow();
    }
}

void WorkstationComponent::CheckForHireChefTutorial() {
    if (settings_ == nullptr || economy_ == nullptr || workstation == nullptr) {
        return;
    }
    // The hint compares the cash with the kitchen-wide hiring figures, as
    // the chef button's own hint always has.
    const bool emptyPlace =
        workstation->chef == nullptr || workstation->chef->AssignedStation.empty();
    const bool wanted = !settings_->HireChefTutorialShown && workstation->isActive.Value() &&
                        world != nullptr && world->LoadedWorld() && emptyPlace &&
                        economy_->hiringData != nullptr &&
                        economy_->CanPurchaseAmount(HireCost(*economy_->hiringData).ToString());
    if (wanted) {
        ShowChefHireTutorialArrow();
    } else {
        HideChefHireTutorialArrow();
    }
}

void WorkstationComponent::ShowTutorialArrow() {
    const bool open = workstation != nullptr && workstation->isActive.Value();
    ShowArrowAt(ArrowTweens(), parts_.tutorialArrow,
                open ? parts_.levelArrowAt : parts_.purchaseArrowAt);
}

void WorkstationComponent::HideTutorialArrow() {
    const bool open = workstation != nullptr && workstation->isActive.Value();
    HideArrowAt(ArrowTweens(), parts_.tutorialArrow,
                open ? parts_.levelArrowAt : parts_.purchaseArrowAt);
}

void WorkstationComponent::ShowChefHireTutorialArrow() {
    ShowArrowAt(ArrowTweens(), parts_.chefTutorialArrow, parts_.chefArrowAt);
}

void WorkstationComponent::HideChefHireTutorialArrow() {
    HideArrowAt(ArrowTweens(), parts_.chefTutorialArrow, parts_.chefArrowAt);
}

}  // namespace mg
