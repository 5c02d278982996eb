// ChefDetailRow: one row of the hire dialog's list, a chef card whose button
// passes the row's chef on. Choosing a chef from a row is the player's first
// assignment the first time, which completes that tutorial step.
#pragma once

#include "data/records/ChefData.h"
#include "data/records/GameSettings.h"
#include "data/records/WorkstationData.h"
#include "data/records/WorldType.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>

namespace mg {

// Sets AssignChefButtonTutorialShown and reports the step, the first time.
void CompleteAssignChefTutorial(GameSettings& settings);

class ChefDetailRow final : public engine::Component {
  public:
    explicit ChefDetailRow(GameSettings& settings) : settings_(settings) {}

    std::shared_ptr<ChefData> chef;
    WorldType worldType = WorldType::NONE;
    std::function<void(std::shared_ptr<ChefData>)> OnAssignButtonTap;

    void SetChefRow(std::shared_ptr<ChefData> shown);
    void UpdateRowForWorkstation(const WorkstationData& workstation);
    void AssignTap(std::shared_ptr<ChefData> tapped);

  private:
    GameSettings& settings_;
};

}  // namespace mg
