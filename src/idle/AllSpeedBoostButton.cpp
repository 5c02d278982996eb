/*
 * Picks which parts of the boost button show for the current boost state and fills in its bar and
 * time text. One method switches the parts on and off from the state alone. The refresh calls it,
 * then writes the slider value and the remaining time. While a boost runs, the switching is
 * skipped once the bar is already up, and only the moving values are written.
 */
#include "idle/AllSpeedBoostButton.h"

#include "data/records/IdleManagerData.h"
#include "engine/render/Text.h"
#include "engine/ui/Slider.h"

namespace mg {
namespace {

void Show(const engine::Ref<engine::Node>& node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}

}  // namespace

void AllSpeedBoostButton::UpdateAllSpeedBoostButtonState(const IdleManagerData& boost,
                                                         const WallClock& clock) {
    GetNode().SetActive(true);
    const IdleManagerAllSpeedBoostState state = boost.AllSpeedBoostSpeedState(clock);
    const bool ready = state == IdleManagerAllSpeedBoostState::READY;
    const bool active = state == IdleManagerAllSpeedBoostState::ACTIVE;
    Show(parts_.readyText, ready);
    if (parts_.remainingTimeText) {
        // Both the running boost and the cooldown show this text; Refresh decides which of the two
        // times it holds.
        parts_.remainingTimeText->GetNode().SetActive(!ready);
    }
    Show(parts_.fillBar, active);
    Show(parts_.readyImage, ready || active);
    Show(parts_.notReadyImage, !(ready || active));
}

void AllSpeedBoostButton::Refresh(const IdleManagerData& boost, const WallClock& clock) {
    if (boost.AllSpeedBoostIsActive(clock)) {
        // A hidden button or a hidden bar means the boost has just begun or the button was just
        // brought back, so the parts are switched once here.
        if (!GetNode().IsActiveSelf() || (parts_.fillBar && !parts_.fillBar->IsActiveSelf())) {
            UpdateAllSpeedBoostButtonState(boost, clock);
        }
        if (parts_.fillBarValue) {
            parts_.fillBarValue->SetValue(boost.ActiveSpeedBoostTimeRemainingRatioValue(clock));
        }
        if (parts_.remainingTimeText) {
            parts_.remainingTimeText->SetText(boost.ActiveSpeedBoostTimeRemaining(clock));
        }
        return;
    }
    UpdateAllSpeedBoostButtonState(boost, clock);
    if (!boost.AllSpeedBoostReady(clock) && parts_.remainingTimeText) {
        parts_.remainingTimeText->SetText(boost.CooldownSpeedBoostTimeRemaining(clock));
    }
}

}  // namespace mg
