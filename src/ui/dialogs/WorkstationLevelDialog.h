// WorkstationLevelDialog: raising one workstation by one, ten or as many
// levels as the cash buys, with its figures now and after the level-up, its
// chef, and the way to the hire-chef dialog.
//
// Opened through the dialog port as MainCanvas/WorkstationLevelDialog with
// the station's record as the subject (a std::shared_ptr<WorkstationData>);
// the world is the one whose column holds the station. The price follows the
// cash for as long as the dialog is open, and the chosen multiplier is kept
// on the canvas, so it survives closing and reopening within the scene.
//
// Level 999 is the top: there the level-up does nothing and its button is off.
#pragma once

#include "base/Subscription.h"
#include "data/records/Economy.h"
#include "data/records/GameSettings.h"
#include "data/records/Multiplier.h"
#include "data/records/WorkstationData.h"
#include "data/records/WorldData.h"
#include "engine/scene/Component.h"
#include "ui/dialogs/DialogBackHandler.h"

#include <cstdint>
#include <memory>
#include <string>

namespace mg {

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine
class ChefPassiveEffects;

class WorkstationLevelDialog final : public engine::Component, public DialogBackHandler {
  public:
    static constexpr std::string_view kName = "WorkstationLevelDialog";

    WorkstationLevelDialog(Economy& economy, GameSettings& settings)
        : economy_(economy), settings_(settings) {}

    std::shared_ptr<WorkstationData> Workstation;
    std::shared_ptr<WorldData> world;
    Multiplier SelectedMultiplier = Multiplier::ONE;
    std::string CostAmount;
    std::int32_t LevelAmountToIncrease = 0;

    void SwitchOnDialog();
    void CloseDialog();
    // 1, 10, or 0 for as many as affordable; other values change nothing.
    void LevelMultiplierSelected(int multiplier);
    void LevelUpTapped();
    void ChefButtonTap();

    void SetupDialog();
    void UpdateCostAmountStatus();
    void UpdateStats();
    void UpdateHypotheticalStats();
    void CheckTutorialArrow();

    void OnBackPressed() override { CloseDialog(); }

  protected:
    void OnDestroy() override;

  private:
    engine::Text* TextAt(std::string_view path) const;
    // Slides the marker onto the button; PlaceMarkerOn puts it there at once.
    void MoveMarkerTo(std::string_view button);
    void PlaceMarkerOn(std::string_view button);
    void ShowTutorialArrow();
    void HideTutorialArrow();
    bool AtTopLevel() const;

    Economy& economy_;
    GameSettings& settings_;
    bool shownBefore_ = false;
    Subscription cash_;
    Subscription chef_;
};

// Builds the dialog under `canvas`, shown, for `workstation` of `world` (the
// economy's world holding it when null), and switches it on.
engine::Node& BuildWorkstationLevelDialog(engine::Node& canvas, Economy& economy,
                                          GameSettings& settings,
                                          std::shared_ptr<WorkstationData> workstation,
                                          std::shared_ptr<WorldData> world = nullptr);

// The world whose column holds `workstation`; the selected world when none does.
std::shared_ptr<WorldData> WorldHolding(Economy& economy, const WorkstationData& workstation);

}  // namespace mg
