/*
 * Carries a locked station from purchase to opening, with the records as its only state and the
 * view told what to draw. UnlockWorkstation takes the price, then opens the station or stamps
 * unlockEndTime. From there the frame update, a super cash skip or a shortened end leads to
 * FullyUnlockWorkstation, the one place that sets isActive. Dialog and ad answers come back
 * through callbacks, so the steps behind them check the station's state again before acting.
 */
#include "simulation/stations/StationUnlock.h"

#include "data/amounts/CurrencyUtil.h"
#include "economy/FeatureUnlocks.h"
#include "economy/UnlockTimer.h"
#include "economy/WorldFormulas.h"
#include "engine/app/ServiceRegistry.h"
#include "engine/system/DeviceLog.h"
#include "game/analytics/EventLogger.h"
#include "game/ports/AdPort.h"
#include "game/ports/DialogPort.h"
#include "game/ports/ToastPort.h"
#include "platform/analytics/AppEventsService.h"
#include "simulation/visuals/UnlockableSpriteHelper.h"

#include <stdexcept>
#include <utility>

namespace mg {
namespace {

constexpr const char* kSkipFlow = "SkipWorkstationSuperCash";

// The status picks the prefix and the outcome ends the line: a refused skip logs
// "Complete:SkipWorkstationSuperCash:Cancel".
void ReportSkip(platform::ProgressionStatus status, const char* outcome) {
    EventLogger::GANewProgressionEvent(status, kSkipFlow, outcome);
    const char* prefix = status == platform::ProgressionStatus::Start ? "Start:" : "Complete:";
    EventLogger::LogEvent(std::string(prefix) + kSkipFlow + ":" + outcome);
}

}  // namespace

StationUnlock::StationUnlock(Wiring wiring, std::shared_ptr<WorldData> world,
                             std::shared_ptr<WorkstationData> station, std::int32_t index,
                             StationUnlockView& view)
    : wiring_(wiring),
      world_(std::move(world)),
      station_(std::move(station)),
      index_(index),
      view_(view) {}

template <class Port>
Port* StationUnlock::Find() const {
    return wiring_.services != nullptr ? wiring_.services->Find<Port>() : nullptr;
}

// A non-empty end means the station is paid for. This stays true after the end has passed, until
// FullyUnlockWorkstation clears the text.
bool StationUnlock::TimerRuns() const {
    return !station_->unlockEndTime.Value().empty();
}

// Compares record pointers, so station_ must be the same object that the world's list holds, not a
// copy.
bool StationUnlock::IsFirstLocked() const {
    return world_ != nullptr && FirstInactiveWorksation(*world_) == station_;
}

void StationUnlock::RefreshLockedLook() {
    if (station_->isActive.Value()) {
        return;
    }
    // Three looks: on offer, bought and waiting, or locked behind an earlier station. Only the
    // first shows a price.
    if (IsFirstLocked() && !TimerRuns()) {
        view_.ShowPurchaseOffer(CurrencyUtil::Display(station_->baseCost),
                                wiring_.economy.CanPurchaseAmount(station_->baseCost));
        view_.HideTimer();
    } else if (TimerRuns()) {
        SetPurchasedLockedWorkstationState();
    } else {
        view_.HidePurchaseOffer();
        view_.HideTimer();
    }
    if (TimerRuns() || station_->Unlockable.empty()) {
        // With a timer running, SetPurchasedLockedWorkstationState has already hidden the picture.
        if (!TimerRuns()) {
            view_.ShowFeaturePicture({});
        }
        return;
    }
    try {
        view_.ShowFeaturePicture(UnlockableSpriteHelper::UnlockableSprite(station_->Unlockable));
    } catch (const std::invalid_argument& error) {
        // An authoring slip must not stop the station from being bought.
        engine::LogWarning(std::string("(ZORVIKGames) ") + error.what() + ": " +
                           station_->Unlockable);
        view_.ShowFeaturePicture({});
    }
}

void StationUnlock::UnlockWorkstation() {
    if (station_->isActive.Value() || TimerRuns() || !IsFirstLocked()) {
        return;  // a second tap, or a station not on offer
    }
    Economy& economy = wiring_.economy;
    if (!economy.CanPurchaseAmount(station_->baseCost)) {
        return;
    }
    // Taken before the price is subtracted, so the event carries the net worth the player had when
    // buying.
    const std::string suffix = CurrencyUtil::AmountSuffix(economy.netWorth.Value());
    if (wiring_.appEvents != nullptr) {
        wiring_.appEvents->LogAppEvent("fb_mobile_level_achieved", 0.0,
                                       {{"fb_level", station_->stationName}});
    }
    const std::string event = world_->WorldName + ":" + station_->stationName + ":" + suffix;
    EventLogger::GANewDesignEvent(event);
    EventLogger::LogEvent(event);
    economy.SubtractFromNetWorth(station_->baseCost);
    if (index_ >= kReviewFromIndex) {
        engine::LogInfo("(ZORVIK Play Review) 0");
        engine::LogInfo("(ZORVIK Play Review) 0.5");
        view_.StartReview();
    }
    // With 0 minutes the station opens within this call; with 30 it stays locked and
    // UpdateUnlockTimer opens it later.
    if (station_->unlockWorkstationMinutes > 0.0f) {
        SetupUnlockWorkstationTimer();
    } else {
        FullyUnlockWorkstation();
    }
}

void StationUnlock::SetupUnlockWorkstationTimer() {
    if (TimerRuns()) {
        return;
    }
    // The end is kept as a point in time, not a countdown, so the wait needs no ticking to move
    // on.
    station_->unlockEndTime.Set(UnlockEndTimeFrom(Now(), station_->unlockWorkstationMinutes));
    SetPurchasedLockedWorkstationState();
}

void StationUnlock::SetPurchasedLockedWorkstationState() {
    view_.HidePurchaseOffer();
    view_.ShowFeaturePicture({});
    // An unreadable end is drawn as no time left; the next UpdateUnlockTimer then opens the
    // station.
    const auto remaining = UnlockRemaining(station_->unlockEndTime.Value(), Now());
    view_.ShowTimer(
        UnlockTimerViewOf(remaining.value_or(Ticks{0}), station_->unlockWorkstationMinutes));
}

void StationUnlock::UpdateUnlockTimer() {
    if (station_->isActive.Value() || !TimerRuns()) {
        return;
    }
    const auto remaining = UnlockRemaining(station_->unlockEndTime.Value(), Now());
    if (!remaining || *remaining <= Ticks{0}) {
        // Ended (or unreadable, which no timer can ever finish): open now.
        FullyUnlockWorkstation();
        return;
    }
    view_.ShowTimer(UnlockTimerViewOf(*remaining, station_->unlockWorkstationMinutes));
}

std::int32_t StationUnlock::SuperCashCostForUnlocking() const {
    const auto remaining = UnlockRemaining(station_->unlockEndTime.Value(), Now());
    // The mg:: prefix reaches the free function, which the member of the same name would otherwise
    // hide.
    return mg::SuperCashCostForUnlocking(remaining.value_or(Ticks{0}));
}

// Nothing is paid here. A timer that has already ended opens the station free, too little super
// cash ends in a toast, and otherwise the dialog's answer goes to ConfirmSuperCashUnlock or
// DenyConfirmSuperCashUnlock.
void StationUnlock::SkipUnlockTimerWithSuperCash() {
    ReportSkip(platform::ProgressionStatus::Start, "Start");
    if (station_->isActive.Value()) {
        return;
    }
    const auto remaining = UnlockRemaining(station_->unlockEndTime.Value(), Now());
    if (!remaining || *remaining <= Ticks{0}) {
        FullyUnlockWorkstation();
        return;
    }
    const std::string cost = std::to_string(SuperCashCostForUnlocking());
    if (!wiring_.economy.CanPurchaseSuperCashAmount(cost)) {
        ReportSkip(platform::ProgressionStatus::Complete, "Cancel");
        if (auto* toasts = Find<ToastPort>()) {
            toasts->PresentNeedMoreSuperCash();
        }
        return;
    }
    auto* dialogs = Find<DialogPort>();
    if (dialogs == nullptr) {
        return;
    }
    DialogContext context;
    context.subject = station_;
    context.text = "Confirm purchase?";
    context.amount = std::to_string(SuperCashCostForUnlocking());
    // The callback holds a raw this, so it needs the weak pointer to tell whether the object still
    // exists. A shared copy of life_ would keep the token alive and the check would never fail.
    context.onConfirm = [this, life = std::weak_ptr<int>(life_)] {
        if (!life.expired()) {
            ConfirmSuperCashUnlock();
        }
    };
    context.onNo = [this, life = std::weak_ptr<int>(life_)] {
        if (!life.expired()) {
            DenyConfirmSuperCashUnlock();
        }
    };
    dialogs->OpenDialog("SuperCashConfirmPurchaseDialog", std::move(context));
}

void StationUnlock::ConfirmSuperCashUnlock() {
    ReportSkip(platform::ProgressionStatus::Complete, "Finish");
    if (station_->isActive.Value()) {
        return;  // opened while the question was up: nothing more to pay for
    }
    // The price is worked out again from the time left now. If the question opened with 20 minutes
    // left and is confirmed at 15, the charge is for 15.
    const auto remaining = UnlockRemaining(station_->unlockEndTime.Value(), Now());
    if (remaining && *remaining > Ticks{0}) {
        wiring_.economy.SubtractFromSuperCash(std::to_string(SuperCashCostForUnlocking()));
    }
    FullyUnlockWorkstation();
}

void StationUnlock::DenyConfirmSuperCashUnlock() {
    ReportSkip(platform::ProgressionStatus::Complete, "Cancel");
}

void StationUnlock::RewardedVideoUnlockTimerTapped() {
    if (auto* ads = Find<AdPort>()) {
        ads->UserChoseToWatchAd("ReduceUnlockWorkstation:" + station_->stationName,
                                [this, life = std::weak_ptr<int>(life_)] {
                                    if (!life.expired()) {
                                        CollectUnlockWorkstationTimeReduce();
                                    }
                                },
                                {});
    }
}

// Only moves the end earlier and opens nothing itself; if the new end has passed, the next
// UpdateUnlockTimer opens the station. When no reduced end comes back, the old one stays.
void StationUnlock::CollectUnlockWorkstationTimeReduce() {
    if (station_->isActive.Value()) {
        return;  // a late grant must not stamp an open station with a timer
    }
    if (const auto reduced = ReducedUnlockEndTime(station_->unlockEndTime.Value())) {
        station_->unlockEndTime.Set(*reduced);
    }
}

// Every way of opening ends here, and the isActive check makes a second call do nothing, so the
// dialog, feature and interstitial come once.
void StationUnlock::FullyUnlockWorkstation() {
    if (station_->isActive.Value()) {
        return;
    }
    if (auto* dialogs = Find<DialogPort>()) {
        DialogContext context;
        context.subject = station_;
        // The animation waits until the player confirms the dialog, while the records below change
        // at once.
        context.onConfirm = [this, life = std::weak_ptr<int>(life_)] {
            if (!life.expired()) {
                view_.PlayUnlockAnimation();
            }
        };
        dialogs->OpenDialog("WorkstationUnlockedDialog", std::move(context));
    }
    view_.HideOpeningHints();
    view_.HidePurchaseOffer();
    // Cleared before isActive is set, so an active station is never seen with TimerRuns() still
    // true.
    station_->unlockEndTime.Set("");
    station_->isActive.Set(true);
    view_.ShowFeaturePicture({});
    view_.HideTimer();
    CompleteFirstTutorial();
    CheckUnlockables();
    if (index_ == kInterstitialIndex) {
        if (auto* ads = Find<AdPort>()) {
            ads->ShowInterstitial("Worktation5Unlock");
        }
    }
    // The opened station is in this list too. With it active, IsFirstLocked() can now hold for the
    // next one, which must redraw to show its offer.
    for (const auto& other : world_->workstationList) {
        if (other != nullptr) {
            other->workstationUpdated.Set(true);
        }
    }
}

void StationUnlock::CheckUnlockables() {
    mg::CheckUnlockables(*station_, *world_, wiring_.settings);
}

// Called at every opening, but the settings flag lets only the first through. The flag is set
// before the view is told, so whatever the view starts already finds the step finished.
void StationUnlock::CompleteFirstTutorial() {
    GameSettings& settings = wiring_.settings;
    if (settings.firstTutorialFinished) {
        return;
    }
    EventLogger::GANewProgressionEvent(platform::ProgressionStatus::Complete, "tutorial", "Step01");
    EventLogger::LogEvent("Tutorial:Step01");
    view_.HideOpeningHints();
    settings.firstTutorialFinished = true;
    view_.FirstTutorialFinished();
}

}  // namespace mg
