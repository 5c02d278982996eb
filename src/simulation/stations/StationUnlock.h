// StationUnlock: buying a locked workstation and opening it, the rules behind
// WorkstationComponent's purchase, timer, video and skip buttons.
//
// Only the world's first locked station is offered. Buying it costs its
// baseCost and either opens it at once (no timer) or starts the timer, whose
// end is kept in the record. While it runs the player may watch a video for
// thirty minutes off or pay super cash (110 an hour of what is left) to open
// it now. Opening announces the station, switches on its feature, shows the
// interstitial at the fifth station, and makes every station of the world
// redraw so the next locked one offers itself.
//
// Guards beyond the plain steps, because the answers arrive later than the
// questions: a station opens once, whatever finishes it first (the timer, a
// skip, the video); a skip confirmed after the timer ran out charges nothing;
// a video reward arriving after the station opened changes nothing.
#pragma once

#include "base/WallClock.h"
#include "data/records/Economy.h"
#include "data/records/GameSettings.h"
#include "data/records/WorkstationData.h"
#include "data/records/WorldData.h"
#include "simulation/stations/StationUnlockView.h"

#include <cstdint>
#include <memory>

namespace mg {

namespace engine {
class ServiceRegistry;
}
namespace platform {
class AppEventsService;
}

class StationUnlock {
  public:
    // From the fifth station on (index 4), buying asks for a review.
    static constexpr std::int32_t kReviewFromIndex = 4;
    // Opening the fifth station shows the interstitial.
    static constexpr std::int32_t kInterstitialIndex = 4;

    struct Wiring {
        Economy& economy;
        GameSettings& settings;
        const WallClock& clock;
        // The ports (ads, dialogs, toasts); null: none are asked.
        engine::ServiceRegistry* services = nullptr;
        platform::AppEventsService* appEvents = nullptr;
    };

    StationUnlock(Wiring wiring, std::shared_ptr<WorldData> world,
                  std::shared_ptr<WorkstationData> station, std::int32_t index,
                  StationUnlockView& view);

    // The locked station's look, from the records.
    void RefreshLockedLook();

    void UnlockWorkstation();
    void SetupUnlockWorkstationTimer();
    void SetPurchasedLockedWorkstationState();
    // Every frame: opens the station once its end has passed, else redraws.
    void UpdateUnlockTimer();
    std::int32_t SuperCashCostForUnlocking() const;

    void SkipUnlockTimerWithSuperCash();
    void ConfirmSuperCashUnlock();
    void DenyConfirmSuperCashUnlock();

    void RewardedVideoUnlockTimerTapped();
    void CollectUnlockWorkstationTimeReduce();

    void FullyUnlockWorkstation();
    void CheckUnlockables();
    void CompleteFirstTutorial();

    bool TimerRuns() const;
    bool IsFirstLocked() const;

  private:
    template <class Port>
    Port* Find() const;
    TimePoint Now() const { return wiring_.clock.Now(); }

    Wiring wiring_;
    std::shared_ptr<WorldData> world_;
    std::shared_ptr<WorkstationData> station_;
    std::int32_t index_;
    StationUnlockView& view_;
    // The answers of dialogs and ads may come after the station is gone
    // (a world change with the question still up); they check this first.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace mg
