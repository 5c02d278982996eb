// MarketManager: the market, where market workers load ingredients (the crew
// station of the market lane; see CrewManager).
#pragma once

#include "simulation/crews/CrewManager.h"

namespace mg {

class MarketManager final : public CrewManager {
  protected:
    WorkerType Kind() const override { return WorkerType::Market; }
    std::vector<std::shared_ptr<WorkerData>>* WorkerList() const override;
    std::int32_t Level() const override;
    std::optional<mg::LevelCurve> LevelCurve() const override;
    bool IdleEnabled() const override;
    bool& LevelTutorialShown(GameSettings& settings) const override {
        return settings.MarketManagerLevelTutorialShown;
    }
    std::string_view TapFinishStep() const override { return "MarketManagerTapFinish"; }
    std::string_view DialogName() const override { return "SuperMarketDialog"; }
    std::any DialogSubject() const override;
};

}  // namespace mg
