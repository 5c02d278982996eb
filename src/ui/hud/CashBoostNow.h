// CashBoostNow: keeps the selected world's "now" stamp of the cash boost
// (BoostData.Cash2xBoostStartDateTime) current, writing the wall clock's
// present time when the world is set up and on every frame. The record
// recomputes the boost's multiplier on every write, so the doubled income
// ends on the first frame after the boost's end time.
#pragma once

#include "base/Subscription.h"
#include "engine/scene/Component.h"

#include <memory>

namespace mg {

class Economy;
class WallClock;
class BoostData;

class CashBoostNow final : public engine::Component {
  public:
    CashBoostNow(Economy& economy, const WallClock& clock) : economy_(economy), clock_(clock) {}

  protected:
    void Start() override;
    void Update(double dt) override;

  private:
    void Stamp();

    Economy& economy_;
    const WallClock& clock_;
    std::shared_ptr<BoostData> boost_;
    Subscription selectedWorld_;
};

}  // namespace mg
