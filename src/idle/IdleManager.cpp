/*
 * Follows the selected world, keeps its idle cash rate current and pays for the time the player
 * was away. The time of last play is stamped in the preferences on each change of net worth and on
 * pause, and the offline check compares it with the clock. A flag lets one grant through until the
 * next pause, which clears it. The class also notices when a manager has been hired, answers taps
 * on the manager and starts the speed boost, reaching the screen through optional view callbacks.
 */
#include "idle/IdleManager.h"

#include "data/amounts/CurrencyUtil.h"
#include "data/records/Economy.h"
#include "data/records/GameSettings.h"
#include "data/records/WorldData.h"
#include "data/time/TimeStamp.h"
#include "economy/IdleCashRate.h"
#include "economy/WorldFormulas.h"
#include "engine/app/App.h"
#include "engine/system/DeviceLog.h"
#include "engine/system/LocalTime.h"
#include "engine/system/PreferenceStore.h"
#include "game/analytics/EventLogger.h"
#include "game/ports/PortCalls.h"
#include "idle/NotificationManager.h"
#include "idle/OfflineEarnings.h"
#include "simulation/events/KitchenEvents.h"

#include <chrono>

namespace mg {
namespace {

constexpr auto kBoostLength = std::chrono::seconds(30);
constexpr auto kCooldownLength = std::chrono::minutes(2);

}  // namespace

bool IdleManager::Hired() const {
    return world_ && world_->LoadedWorld() && IdleManagerEnabled(*world_);
}

void IdleManager::Start() {
    // The world comes before the net worth, whose handler overwrites the saved time. The other way
    // round, the cold-start check could read a time from this session and find no absence.
    worldName_ = economy_.SelectedWorldName.Subscribe([this](const std::string&) { SetupWorld(); });
    netWorth_ = economy_.netWorth.Subscribe([this](const std::string&) { OnNetWorthChanged(); });
}

void IdleManager::SetupWorld() {
    // Read before the world is replaced. With a manager hired, a later switch between worlds runs
    // no offline check from here.
    const bool firstWorld = world_ == nullptr;
    world_ = economy_.SelectedWorld();
    if (Hired()) {
        setHired_ = true;
        if (view_.showHired) {
            view_.showHired(true);
        }
        if (view_.refreshBoostButton) {
            view_.refreshBoostButton(*this);
        }
        // The check of a cold start: the world is adopted and "sysIdle" still
        // holds the last session's time (the net-worth handler comes next).
        if (firstWorld) {
            CheckIdleCashEarned();
        }
        return;
    }
    setHired_ = false;
    if (view_.showHired) {
        view_.showHired(false);
    }
    if (view_.hideBoostButton) {
        view_.hideBoostButton();
    }
    UpdateIdleCash();
    CheckIdleCashEarned();
}

// Works out the rate from the world's present figures and stores it as text in the world, where
// the offline check reads it back.
void IdleManager::UpdateIdleCash() {
    if (!world_ || !world_->LoadedWorld()) {
        return;
    }
    const IdleCashFigures figures = ComputeIdleCashRate(*world_);
    world_->marketWorkerEfficiency.Set(figures.marketWorkerEfficiency);
    world_->deliveryWorkerEfficiency.Set(figures.deliveryWorkerEfficiency);
    world_->idleCashRate.Set(CurrencyUtil::VerifyCurrency(figures.idleCashRate).ToString());
}

void IdleManager::CheckIdleCashEarned() {
    // The flag is raised only when a grant is handed over, so an absence that earned nothing does
    // not block a later check.
    if (!world_ || !world_->LoadedWorld() || idleCollected_) {
        return;
    }
    const bool anyIdle =
        (world_->marketStatsData && world_->marketStatsData->idleEnabled.Value()) ||
        (world_->deliveryStatsData && world_->deliveryStatsData->idleEnabled.Value());
    if (!anyIdle) {
        return;
    }
    // The rate is refreshed first, since the earnings are computed from the stored text and an old
    // one would pay by outdated figures.
    UpdateIdleCash();
    const std::string saved = SavedTime();
    const TimePoint now = clock_.Now();
    const OfflineEarnings earned =
        ComputeOfflineEarnings(saved, now, world_->idleCashRate.Value(), settings_.maxIdleMinutes);
    if (view_.showDiagnostics) {
        view_.showDiagnostics(earned.minutesAway ? std::to_string(*earned.minutesAway) : "", saved,
                              TimeStamp::Write(now), world_->idleCashRate.Value());
    }
    // An absence that could not be worked out counts like one under a minute: 0.5 minutes pays
    // nothing, while 1.0 goes on to the grant.
    if (!earned.minutesAway || *earned.minutesAway < 1.0) {
        engine::LogInfo("Idle Cash Not Earned");
        return;
    }
    if (!earned.idleCash) {
        return;
    }
    idleCollected_ = true;
    if (view_.showOfflineDialog) {
        view_.showOfflineDialog(*earned.idleCash);
    }
    engine::LogInfo("Idle Cash Earned");
}

std::string IdleManager::SavedTime() const {
    return preferences_.GetString(kSavedTimeKey);
}

// Writes at once, without waiting for the interval, because after a pause there may be no further
// update to do it.
void IdleManager::SaveTime() {
    StampTime();
    WriteSavedTime();
}

// Sets the new time without saving the store; the mark tells WriteSavedTimeIfDue that a write is
// owed.
void IdleManager::StampTime() {
    preferences_.SetString(kSavedTimeKey, TimeStamp::Now(clock_));
    timeUnwritten_ = true;
}

void IdleManager::WriteSavedTime() {
    timeUnwritten_ = false;
    // Noted even if the save fails, so failed attempts keep the same spacing as good ones. A
    // failure is logged, and the next try waits for a new stamp or a pause.
    lastTimeWrite_ = clock_.Now();
    if (const Status saved = preferences_.Save(); !saved.IsOk()) {
        engine::LogWarning("The saved time could not be stored: " + saved.Message());
    }
    if (settings_.NextDayRewardState == NotificationState::Received) {
        return;
    }
    settings_.NextDayRewardState = NotificationState::Shown;
    if (NotificationManager* notifications = Notifications()) {
        notifications->UpdateNotification(NotificationType::NEXT_DAY);
    }
}

// Limits how often frequent net worth changes reach storage. Update calls it too, so the last
// stamp of a burst is still written once the interval has passed.
void IdleManager::WriteSavedTimeIfDue() {
    if (!timeUnwritten_) {
        return;
    }
    const TimePoint now = clock_.Now();
    // A clock set back counts as due: the interval is measured forwards.
    if (!lastTimeWrite_ || now < *lastTimeWrite_ || now - *lastTimeWrite_ >= kTimeWriteInterval) {
        WriteSavedTime();
    }
}

void IdleManager::CheckNextDayReward(const std::function<void()>& onCompleted) {
    // The gift itself comes with the gift box dialog; until it exists the
    // check only keeps the reminder honest and hands on to the offline check.
    if (settings_.NextDayRewardState == NotificationState::Received) {
        engine::LogInfo("NextDayReward was already shown");
    } else {
        engine::LogInfo("NextDayReward notification is not yet received");
    }
    if (onCompleted) {
        onCompleted();
    }
}

void IdleManager::OnResume() {
    CheckNextDayReward([this] { CheckIdleCashEarned(); });
}

void IdleManager::OnPause() {
    // Cleared so that the next return can pay again. A focus loss followed by a pause runs this
    // twice, which merely stamps a later time.
    idleCollected_ = false;
    SaveTime();
}

void IdleManager::OnApplicationFocus(bool focused) {
    if (focused) {
        OnResume();
    } else {
        OnPause();
    }
}

void IdleManager::OnApplicationPause(bool paused) {
    // Only the pause is handled; coming back is left to the focus event, which runs the offline
    // check.
    if (paused) {
        OnPause();
    }
}

void IdleManager::OnApplicationQuit() {
    OnPause();
}

void IdleManager::OnNetWorthChanged() {
    // The arrow appears once, when the net worth first covers the manager's cost; ShowManagerArrow
    // sets the flag that stops it from then on.
    if (!settings_.managerTutorialShown && world_ && world_->idleManagerData &&
        economy_.CanPurchaseAmount(world_->idleManagerData->ManagerCost.ToString())) {
        ShowManagerArrow();
    }
    UpdateIdleCash();
    // Stamping on each change leaves a fairly recent time behind even if the session ends without
    // a pause event.
    StampTime();
    WriteSavedTimeIfDue();
}

void IdleManager::ShowManagerArrow() {
    settings_.managerTutorialShown = true;
    // The workers' tap arrows give way to the manager's.
    TheKitchenEvents().OnManagerTutorialArrowShown.Raise();
    if (view_.showManagerArrow) {
        view_.showManagerArrow(true);
    }
}

void IdleManager::Update(double) {
    WriteSavedTimeIfDue();
    const bool hired = Hired();
    // The hire is found by comparing the world's state with the last one shown, so OnHired runs on
    // the first frame after it and not on each one.
    if (hired && !setHired_) {
        OnHired(true);
    }
    if (hired && view_.refreshBoostButton) {
        view_.refreshBoostButton(*this);
    }
}

void IdleManager::OnHired(bool hired) {
    setHired_ = hired;
    if (view_.showHired) {
        view_.showHired(hired);
    }
    UpdateIdleCash();
}

void IdleManager::TappedManager() {
    // Once the manager is hired, a tap does nothing here.
    if (!world_ || Hired()) {
        return;
    }
    if (!FirstWorkstationUnlocked(*world_)) {
        PresentToast(*this, "Unlock first workstation");
        return;
    }
    if (!settings_.hireManagerTutorialShown) {
        EventLogger::GANewProgressionEvent(platform::ProgressionStatus::Complete, "tutorial",
                                           "TapIdleManager");
        EventLogger::LogEvent("Tutorial:TapIdleManager");
    }
    PlaySound(*this, "click");
    if (view_.showManagerArrow) {
        view_.showManagerArrow(false);
    }
    if (view_.openHireDialog) {
        view_.openHireDialog();
    }
}

void IdleManager::ActivateAllSpeedBoost() {
    if (!world_ || !world_->idleManagerData) {
        return;
    }
    // The state is taken from the two stored end times and the clock, so a boost can start only
    // when neither the boost nor its cooldown is running.
    IdleManagerData& data = *world_->idleManagerData;
    switch (data.AllSpeedBoostSpeedState(clock_)) {
        case IdleManagerAllSpeedBoostState::COOLDOWN:
            PresentToast(*this, "Wait for cooldown");
            return;
        case IdleManagerAllSpeedBoostState::ACTIVE:
            PresentToast(*this, "Already Active!");
            return;
        case IdleManagerAllSpeedBoostState::READY:
            break;
    }
    // The cooldown is counted from the end of the boost, not from the tap. A tap at 12:00:00 gives
    // a boost until 12:00:30 and a cooldown until 12:02:30.
    const TimePoint end = clock_.Now() + std::chrono::duration_cast<Ticks>(kBoostLength);
    data.AllSpeedBoostEndDateTime.Set(TimeStamp::Write(end));
    data.AllSpeedBoostCooldownEndDateTime.Set(
        TimeStamp::Write(end + std::chrono::duration_cast<Ticks>(kCooldownLength)));
    if (view_.refreshBoostButton) {
        view_.refreshBoostButton(*this);
    }
}

NotificationManager* IdleManager::Notifications() const {
    // Null when there is no app or no such service, so callers must test it.
    return HasApp() ? GetApp().Services().Find<NotificationManager>() : nullptr;
}

}  // namespace mg
