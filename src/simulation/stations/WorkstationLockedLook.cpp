// The locked look of WorkstationComponent: how a station draws what its
// unlocking (StationUnlock) asks of it, over the station's own nodes.
#include "engine/app/App.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/scene/Shown.h"
#include "game/look/Palette.h"
#include "game/ports/PortCalls.h"
#include "platform/review/ReviewService.h"
#include "simulation/events/KitchenEvents.h"
#include "simulation/stations/PlayReview.h"
#include "simulation/stations/WorkstationComponent.h"
#include "simulation/stations/WorkstationUnlockGroupComponent.h"
#include "simulation/visuals/FillBar.h"
#include "simulation/visuals/PillButtonFace.h"

namespace mg {

using engine::SetShown;

// The arrow, the button colours and the price outline all follow the same affordable flag, so they
// cannot disagree. Calling it again with a new price or flag redraws the offer in place.
void WorkstationComponent::ShowPurchaseOffer(const std::string& price, bool affordable) {
    SetShown(parts_.purchaseButton, true);
    if (affordable) {
        // While the station is locked this picks the purchase button's resting place.
        ShowTutorialArrow();
    } else {
        HideTutorialArrow();
    }
    if (parts_.purchaseFace != nullptr) {
        parts_.purchaseFace->SetColours(
            affordable ? palette::kBuyGreen : palette::kDisabled,
            affordable ? palette::kBuyGreenDark : palette::kDisabledDark);
    }
    if (parts_.purchaseCost != nullptr) {
        parts_.purchaseCost->SetText(price);
        parts_.purchaseCost->SetOutline(
            affordable ? palette::kBuyGreenDark : palette::kDisabledDark, 0.06f);
    }
}

// Reads the record unchecked, so workstation must be set; WorkstationStatusDidUpdate tests it
// before calling.
void WorkstationComponent::HidePurchaseOffer() {
    SetShown(parts_.purchaseButton, false);
    if (!workstation->isActive.Value()) {
        HideTutorialArrow();  // an open station's arrow is the level hint's
    }
}

// Meant for repeated calls while the time runs: showing nodes that are already visible changes
// nothing, and each text is compared first so that an unchanged label is not set again.
void WorkstationComponent::ShowTimer(const UnlockTimerView& timer) {
    SetShown(parts_.unlockBarContainer, true);
    SetShown(parts_.rewardButton, true);
    SetShown(parts_.skipButton, true);
    if (parts_.unlockBar != nullptr) {
        // The bar's own node is switched on as well, since showing the container does not activate
        // a child that was itself switched off.
        parts_.unlockBar->GetNode().SetActive(true);
        parts_.unlockBar->SetFill(timer.barValue);  // full at purchase, empty at the end
    }
    if (parts_.unlockTimerText != nullptr && parts_.unlockTimerText->GetText() != timer.timeText) {
        parts_.unlockTimerText->SetText(timer.timeText);
    }
    if (parts_.rewardButtonText != nullptr &&
        parts_.rewardButtonText->GetText() != timer.rewardButtonText) {
        parts_.rewardButtonText->SetText(timer.rewardButtonText);
    }
    if (parts_.skipCostText != nullptr && parts_.skipCostText->GetText() != timer.skipCostText) {
        parts_.skipCostText->SetText(timer.skipCostText);
    }
}

void WorkstationComponent::HideTimer() {
    SetShown(parts_.unlockBarContainer, false);
    SetShown(parts_.rewardButton, false);
    SetShown(parts_.skipButton, false);
}

// An empty name means no picture: it clears the sprite and hides its node, which is how an opened
// station removes the picture.
void WorkstationComponent::ShowFeaturePicture(std::string_view picture) {
    if (parts_.unlockableSprite == nullptr) {
        return;
    }
    // The view may point into text owned by the caller, so an owned string is made for the sprite.
    if (parts_.unlockableSprite->Picture() != picture) {
        parts_.unlockableSprite->SetPicture(std::string(picture));
    }
    SetShown(&parts_.unlockableSprite->GetNode(), !picture.empty());
}

void WorkstationComponent::HideOpeningHints() {
    HideTutorialArrow();
}

// The sound does not depend on the burst; a station without an unlock group still plays it.
void WorkstationComponent::PlayUnlockAnimation() {
    PlaySound("explosion");
    if (parts_.unlockGroup != nullptr) {
        parts_.unlockGroup->PlayUnlock();
    }
}

void WorkstationComponent::StartReview() {
    // Where no review service is registered, nothing is started.
    if (auto* review = GetApp().Services().Find<platform::ReviewService>()) {
        StartRoutine(PlayReviewSetup(*review));
    }
}

void WorkstationComponent::FirstTutorialFinished() {
    // Runs before the event so that listeners find the chef nodes and canIdleWork up to date.
    CheckChef();
    TheKitchenEvents().OnFirstTutorialFinished.Raise();
}

}  // namespace mg
