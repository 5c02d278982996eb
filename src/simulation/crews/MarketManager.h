// MarketManager: the market, where market workers load ingredients (the crew
// station of the market lane; see CrewStation).
#pragma once

#include "simulation/crews/CrewStation.h"

namespace mg {

class MarketManager final : public CrewStation {
  protected:
    WorkerType Kind() const override { return WorkerType::Market; }
    std::vector<std::shared_ptr<WorkerData>>* WorkerList() const override;
    std::int32_t Level() const override;
    const std::string* BaseCost() const override;
    const std::string* GrowthRate() const override;
    bool IdleEnabled() const override;
    bool& LevelTutorialShown(GameSettings& settings) const override {
        return settings.MarketManagerLevelTutorialShown;
    }
    std::string_view TapFinishStep() const override { return "MarketManagerTapFinish"; }
    std::string_view DialogName() const override { return "SuperMarketDialog"; }
    std::any DialogSubject() const override;
};

}  // namespace mg
