// IdleManager: the scene's controller of idle income for the selected world.
//
// It keeps the world's idle cash rate current (on every cash change and every
// offline check), pays offline earnings when the player comes back (at most
// once per foreground stay, and only after a minute away), stores the time of
// the last cash change or pause under "sysIdle", keeps the daily-gift
// reminder scheduled, and runs the all-speed boost's 30 s burst and its
// cooldown from the two stored end times.
//
// The stored time is stamped on every cash change, but a busy kitchen
// changes the cash many times a second: the preference file is written at
// most once a second for those (and at once on a pause, focus loss or quit),
// so a crash costs at most a second of the stamp, never a frame's worth of
// file writes per delivery.
//
// Start-up subscribes, in order, to the selected world, to net worth and to
// the per-frame "hired" stream. A cold start pays too: the game announces the
// adopted world (`AdoptWorld`) before the scene subscribes, so the check
// measures from the "sysIdle" of the last session, not from the start-up
// net-worth handler's fresh stamp.
//
// The offline dialog, the toast and the sounds are reached through hooks and
// ports: the idle layer does not draw.
#pragma once

#include "base/Subscription.h"
#include "base/WallClock.h"
#include "data/amounts/BigDouble.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mg {

struct Economy;
struct GameSettings;
struct WorldData;
class NotificationManager;

namespace engine {
class PreferenceStore;
class Node;
}  // namespace engine

class IdleManager final : public engine::Component {
  public:
    static constexpr std::string_view kSavedTimeKey = "sysIdle";

    // What the manager shows; every hook may be empty.
    struct View {
        // Opens the offline dialog with the grant.
        std::function<void(const BigDouble& idleCash)> showOfflineDialog;
        // Opens the hire dialog.
        std::function<void()> openHireDialog;
        // The manager figure: hired look on or off.
        std::function<void(bool hired)> showHired;
        // The manager's tutorial arrow.
        std::function<void(bool shown)> showManagerArrow;
        // The all-speed boost button, once per frame while the manager is hired.
        std::function<void(const IdleManager&)> refreshBoostButton;
        std::function<void()> hideBoostButton;
        // The four diagnostic texts: minutes, stored time, current time, rate.
        std::function<void(const std::string&, const std::string&, const std::string&,
                           const std::string&)>
            showDiagnostics;
    };

    IdleManager(Economy& economy, GameSettings& settings, engine::PreferenceStore& preferences,
                const WallClock& clock)
        : economy_(economy), settings_(settings), preferences_(preferences), clock_(clock) {}

    void SetView(View view) { view_ = std::move(view); }

    void SetupWorld();
    void UpdateIdleCash();
    void CheckIdleCashEarned();
    void SaveTime();
    std::string SavedTime() const;
    void CheckNextDayReward(const std::function<void()>& onCompleted);
    void OnResume();
    void OnPause();
    void TappedManager();
    void ActivateAllSpeedBoost();
    void ShowManagerArrow();

    // The world followed; null before the first world notification.
    const std::shared_ptr<WorldData>& World() const { return world_; }
    bool IdleCollected() const { return idleCollected_; }
    bool Hired() const;
    const WallClock& Clock() const { return clock_; }

  protected:
    void Start() override;
    void Update(double dt) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    static constexpr std::chrono::seconds kTimeWriteInterval{1};

    void OnNetWorthChanged();
    void StampTime();
    void WriteSavedTime();
    void WriteSavedTimeIfDue();
    void OnHired(bool hired);
    NotificationManager* Notifications() const;

    Economy& economy_;
    GameSettings& settings_;
    engine::PreferenceStore& preferences_;
    const WallClock& clock_;
    View view_;
    std::shared_ptr<WorldData> world_;
    bool idleCollected_ = false;
    bool setHired_ = false;
    bool timeUnwritten_ = false;
    std::optional<TimePoint> lastTimeWrite_;
    Subscription worldName_;
    Subscription netWorth_;
};

}  // namespace mg
