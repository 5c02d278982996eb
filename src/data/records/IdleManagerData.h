// IdleManagerData: a world's idle manager price and its all-speed boost.
//
// The boost is two end times: while the first lies ahead the boost runs; while
// the second lies ahead the button cools down. A stored "0" (or an empty or
// damaged stamp) means "never started". "Now" is the injected wall clock, so
// tests and the headless game drive these queries.
#pragma once

#include "base/WallClock.h"
#include "data/amounts/BigDouble.h"
#include "data/observable/Observable.h"
#include "data/records/IdleManagerAllSpeedBoostState.h"

#include <memory>
#include <string>

namespace mg {

class IdleManagerData {
  public:
    // Length of the all-speed boost: the ratio below runs from 1 to 0 over it.
    static constexpr double kAllSpeedBoostSeconds = 30.0;

    IdleManagerData();

    BigDouble ManagerCost;
    Observable<std::string> AllSpeedBoostEndDateTime;
    Observable<std::string> AllSpeedBoostCooldownEndDateTime;

    static std::shared_ptr<IdleManagerData> NewIdleManagerData() {
        return std::make_shared<IdleManagerData>();
    }

    bool AllSpeedBoostIsActive(const WallClock& clock) const;
    bool AllSpeedBoostReady(const WallClock& clock) const;
    IdleManagerAllSpeedBoostState AllSpeedBoostSpeedState(const WallClock& clock) const;
    // 1 at activation, falling to 0 at the end; 0 when no boost runs.
    float ActiveSpeedBoostTimeRemainingRatioValue(const WallClock& clock) const;
    // "0:00" when never started, else a remaining-time text such as "25s".
    std::string ActiveSpeedBoostTimeRemaining(const WallClock& clock) const;
    std::string CooldownSpeedBoostTimeRemaining(const WallClock& clock) const;

    template <class V>
    void Fields(V& v) {
        v("ManagerCost", ManagerCost);
        v("AllSpeedBoostEndDateTime", AllSpeedBoostEndDateTime);
        v("AllSpeedBoostCooldownEndDateTime", AllSpeedBoostCooldownEndDateTime);
    }
};

}  // namespace mg
