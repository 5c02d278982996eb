// DeliveryManager: the delivery door, where delivery workers turn food into
// cash (the crew station of the delivery lane; see CrewManager). It keeps
// the world's delivery capacity current, and shows each cash-in as a "+N"
// that floats up from the door.
#pragma once

#include "data/amounts/BigDouble.h"
#include "simulation/crews/CrewManager.h"

#include <array>

namespace mg {

class DeliveryManager final : public CrewManager {
  public:
    // Labels that float the cash-ins up, used in turn.
    void SetCashLabels(std::array<engine::Text*, 3> labels) { cashLabels_ = labels; }

    // A bonus after each delivery comes with the rewards; for now nothing.
    void RandomDeliveryBonus() {}
    void ShowCashIn(const BigDouble& cash);

  protected:
    WorkerType Kind() const override { return WorkerType::Delivery; }
    std::vector<std::shared_ptr<WorkerData>>* WorkerList() const override;
    std::int32_t Level() const override;
    std::optional<mg::LevelCurve> LevelCurve() const override;
    bool IdleEnabled() const override;
    bool& LevelTutorialShown(GameSettings& settings) const override {
        return settings.DeliveryManagerLevelTutorialShown;
    }
    std::string_view TapFinishStep() const override { return "DeliveryManagerTapFinish"; }
    std::string_view DialogName() const override { return "DeliveryStationDialog"; }
    std::any DialogSubject() const override;
    void OnWorldReady() override;

  private:
    std::array<engine::Text*, 3> cashLabels_{};
    std::size_t nextLabel_ = 0;
};

}  // namespace mg
