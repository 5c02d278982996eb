// HireChefScrollComponent: the hire dialog's list of chefs who could take the
// selected station, one ChefDetailRow per chef, rebuilt whole on every
// change (a list of at most a hundred chefs is cheap to redo, and a rebuilt
// list can never show a stale assignment).
//
// It sits on the scroll window "ChefList"; the rows Row0, Row1, ... go in its
// content node "Content", top to bottom, which is see-through in paths: a
// row is "ChefList/Row<k>" (and "ChefList/Content/Row<k>").
#pragma once

#include "data/records/ChefData.h"
#include "data/records/ChefType.h"
#include "data/records/Economy.h"
#include "data/records/GameSettings.h"
#include "data/records/WorkstationData.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>

namespace mg {

class HireChefScrollComponent final : public engine::Component {
  public:
    static constexpr float kRowHeight = 170.0f;
    static constexpr float kRowGap = 12.0f;

    HireChefScrollComponent(Economy& economy, GameSettings& settings)
        : economy_(economy), settings_(settings) {}

    std::shared_ptr<WorkstationData> SelectedWorkstation;
    std::function<void(std::shared_ptr<ChefData>)> OnAssignButtonTap;

    // Super chefs first on the super tab (every one not at this station), then
    // the world's hired chefs of the tab's kind not at this station.
    void UpdateRows(std::shared_ptr<WorkstationData> workstation, ChefType selectedChefTypeTab);
    void CreateNewChefDetailRow(std::shared_ptr<ChefData> chef);
    void ScrollToBottom();
    void AssignChefToWorkstation(std::shared_ptr<ChefData> chef);

    std::size_t RowCount() const { return rows_; }

  private:
    engine::Node& Content() const;

    Economy& economy_;
    GameSettings& settings_;
    std::size_t rows_ = 0;
};

// The scroll window "ChefList" with its content, as a child of `parent`.
HireChefScrollComponent& BuildHireChefList(engine::Node& parent, engine::Vec2 size,
                                           Economy& economy, GameSettings& settings);

}  // namespace mg
