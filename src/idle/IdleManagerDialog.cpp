/*
 * Sells the selected world's idle manager. Start follows two streams: a change of world runs
 * WorldCheck, which takes up the new record and prints its price, and a change of cash runs
 * UpdateHireButton, which repaints the button and arrow. PurchaseManager asks CanHire once more,
 * pays, switches both crews on, announces the hire and closes. All the methods work on the world_
 * that WorldCheck last stored.
 */
#include "idle/IdleManagerDialog.h"

#include "data/amounts/CurrencyUtil.h"
#include "data/records/Economy.h"
#include "data/records/GameSettings.h"
#include "data/records/WorldData.h"
#include "engine/app/App.h"
#include "engine/render/Text.h"
#include "engine/tween/BobbingArrow.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/analytics/EventLogger.h"
#include "game/look/Palette.h"
#include "game/ports/PortCalls.h"
#include "simulation/events/KitchenEvents.h"

namespace mg {
namespace {

// Passed as the bob's topY beside restY. BuildIdleManagerDialog puts the arrow at y -80, so the
// two ends differ by 15 units.
constexpr float kArrowBounceHeight = -95.0f;

}  // namespace

void IdleManagerDialog::Start() {
    worldName_ = economy_.SelectedWorldName.Subscribe([this](const std::string&) { WorldCheck(); });
    netWorth_ = economy_.netWorth.Subscribe([this](const std::string&) { UpdateHireButton(); });
}

void IdleManagerDialog::WorldCheck() {
    world_ = economy_.SelectedWorld();
    // Without a loaded world or its manager record the old price text stays.
    if (world_ && world_->LoadedWorld() && parts_.costText && world_->idleManagerData) {
        parts_.costText->SetText(CurrencyUtil::Display(world_->idleManagerData->ManagerCost));
    }
}

// False while the world, its load or its manager record is missing. PurchaseManager relies on this
// before it follows those pointers.
bool IdleManagerDialog::CanHire() const {
    return world_ && world_->LoadedWorld() && world_->idleManagerData &&
           economy_.CanPurchaseAmount(world_->idleManagerData->ManagerCost.ToString());
}

void IdleManagerDialog::UpdateHireButton() {
    if (!world_ || !world_->LoadedWorld()) {
        return;
    }
    const bool affordable = CanHire();
    if (affordable) {
        CheckTutorialArrow();
    } else {
        ShowArrow(false);
    }
    if (parts_.hireButton) {
        parts_.hireButton->SetInteractable(affordable);
    }
    if (parts_.hireButtonImage) {
        parts_.hireButtonImage->SetColor(affordable ? palette::kMustard : palette::kDisabled);
    }
    if (parts_.costText) {
        parts_.costText->SetColor(affordable ? palette::kTextOnAccent : palette::kCocoaSoft);
    }
}

void IdleManagerDialog::CheckTutorialArrow() {
    if (!settings_.managerTutorialShown) {
        return;
    }
    ShowArrow(true);
}

void IdleManagerDialog::ShowArrow(bool shown) {
    engine::Node* arrow = parts_.tutorialArrow.Get();
    if (arrow == nullptr) {
        return;
    }
    if (!arrowRestY_) {
        arrowRestY_ = arrow->LocalPosition().y;  // read before it ever moves
    }
    engine::TweenManager* tweens = HasApp() ? &GetApp().Tweens() : nullptr;
    const engine::ArrowBob bob{.restY = *arrowRestY_, .topY = kArrowBounceHeight, .seconds = 1.0};
    // Each affordable cash change starts the bob again from rest.
    if (shown) {
        engine::RestartBobbingArrow(tweens, *arrow, bob);
    } else if (arrow->IsActiveSelf()) {
        engine::HideBobbingArrow(tweens, *arrow, bob);
    }
}

void IdleManagerDialog::PurchaseManager() {
    // Asked again at the tap, since the button shows the cash of the last repaint.
    if (!CanHire()) {
        return;
    }
    // Read before the flag is set below, so the tutorial events go out only while it is still
    // unset.
    if (!settings_.hireManagerTutorialShown) {
        EventLogger::GANewProgressionEvent(platform::ProgressionStatus::Complete, "tutorial",
                                           "HireIdleManager");
        EventLogger::LogEvent("Tutorial:HireIdleManager");
    }
    settings_.hireManagerTutorialShown = true;
    economy_.SubtractFromNetWorth(world_->idleManagerData->ManagerCost.ToString());
    world_->marketStatsData->idleEnabled.Set(true);
    world_->deliveryStatsData->idleEnabled.Set(true);
    // The crews set off and the crew stations show their level buttons.
    TheKitchenEvents().IdleManagerUnlocked.Raise();
    if (OnManagerHired) {
        OnManagerHired();
    }
    PlaySound(*this, "click");
    Close();
}

void IdleManagerDialog::Close() {
    // The dialog factories set OnClosed to destroy the node. With no handler the node is only
    // hidden.
    if (OnClosed) {
        OnClosed();
    } else {
        GetNode().SetActive(false);
    }
}

}  // namespace mg
