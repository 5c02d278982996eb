// ChefRowComponent and PopulateHireChefDialogContent: the plain chef list of
// the first hire screen, which the game no longer opens: a row names the
// chef, spells out its three figures in the chef rules' own texts and, for a
// working chef, shows the dish of its station on a plate. Kept because a
// list that only grows with each hire is what a debug screen wants.
//
// Row children: ProfileImageObject, NameText, WorkSpeedText, IngredientText,
// ProductionText, PlateIcon, FoodIcon, AssignButton (label "Label"),
// AssignTutorialArrow.
#pragma once

#include "data/records/ChefData.h"
#include "data/records/GameSettings.h"
#include "data/records/WorkstationData.h"
#include "data/records/WorldType.h"
#include "engine/scene/Component.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace mg {

class ChefRowComponent final : public engine::Component {
  public:
    explicit ChefRowComponent(GameSettings& settings) : settings_(settings) {}

    std::shared_ptr<ChefData> chef;
    WorldType worldType = WorldType::NONE;
    std::function<void(std::shared_ptr<ChefData>)> OnAssignButtonTap;

    void SetChefRow(std::shared_ptr<ChefData> shown);
    void UpdateRowForWorkstation(const WorkstationData& workstation);
    void AssignTap();
    // The assign arrow, while no chef has been assigned yet.
    void CheckAssignChefTutorial();

  private:
    GameSettings& settings_;
};

ChefRowComponent& BuildChefRow(engine::Node& parent, std::string name, GameSettings& settings);

// The list under its content node: every hire adds one row for the new chef.
class PopulateHireChefDialogContent final : public engine::Component {
  public:
    static constexpr float kRowHeight = 160.0f;

    PopulateHireChefDialogContent(GameSettings& settings,
                                  std::function<std::shared_ptr<ChefData>()> hire)
        : settings_(settings), hire_(std::move(hire)) {}

    // The hire button: hires and adds the row; nothing when the hire fails.
    void HireChef();
    std::size_t RowCount() const { return rows_; }

  private:
    GameSettings& settings_;
    std::function<std::shared_ptr<ChefData>()> hire_;
    std::size_t rows_ = 0;
};

}  // namespace mg
