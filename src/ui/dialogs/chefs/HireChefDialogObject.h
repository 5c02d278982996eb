// HireChefDialogObject: hiring chefs and putting them on one workstation.
//
// Opened through the dialog port as MainCanvas/HireChefDialogObject with the
// station's record as the subject (a std::shared_ptr<WorkstationData>). It
// shows the chef working there (the AssignedChef card, with "Unassign"), four
// tabs of chefs who could take the place (the three hired kinds and the super
// chefs), and the hire button at the world's current hire cost.
//
// A chef already working elsewhere is never moved without the player saying
// so: the dialog asks through MainCanvas/ConfirmationDialog, naming the
// station, and the world too for a super chef found in another world. A super
// chef taken off a station is freed for every station of every world.
//
// The dialog follows the selected world and the cash while it is open.
#pragma once

#include "base/Subscription.h"
#include "data/records/ChefData.h"
#include "data/records/ChefType.h"
#include "data/records/Economy.h"
#include "data/records/GameSettings.h"
#include "data/records/WorkstationData.h"
#include "data/records/WorldData.h"
#include "engine/scene/Component.h"
#include "platform/analytics/AppEventsService.h"
#include "ui/dialogs/DialogBackHandler.h"

#include <functional>
#include <memory>
#include <string>

namespace mg {

class HireChefScrollComponent;
class ChefDetail;

class HireChefDialogObject final : public engine::Component, public DialogBackHandler {
  public:
    static constexpr std::string_view kName = "HireChefDialogObject";
    static constexpr std::size_t kMostChefs = 100;
    // Tab heights in canvas units: the selected tab stands taller.
    static constexpr float kSelectedTabHeight = 38.5295f * 2.0f;
    static constexpr float kTabHeight = 32.35358f * 2.0f;

    struct Wiring {
        Economy& economy;
        GameSettings& settings;
        // Hires one chef into the selected world for cash; null when it could not.
        std::function<std::shared_ptr<ChefData>()> hire;
        // Null: the tutorial's app event is not sent.
        platform::AppEventsService* appEvents = nullptr;
    };

    explicit HireChefDialogObject(Wiring wiring) : wiring_(std::move(wiring)) {}

    std::shared_ptr<WorldData> world;
    std::shared_ptr<WorkstationData> SelectedWorkstation;
    ChefType SelectedChefTypeTab = ChefType::CookSpeed;

    void HireChefDialogDisplayed(std::shared_ptr<WorkstationData> workstation);
    void TabTap(int index);
    void HireChef();
    void HireChefDialogClosed();
    void ChefRowAssignButtonTap(std::shared_ptr<ChefData> chef);
    void ChefDetailAssignButtonTap(std::shared_ptr<ChefData> chef);

    void OnBackPressed() override { HireChefDialogClosed(); }

  protected:
    void OnDestroy() override;

  private:
    struct Holder {
        std::shared_ptr<WorkstationData> station;
        std::shared_ptr<WorldData> world;
        std::string worldName;
    };
    // Where `chef` works now, other than the selected station; no station when
    // nowhere.
    Holder FindStationOf(const ChefData& chef) const;
    void ConfirmSwitchWorkstation(const Holder& holder, std::shared_ptr<ChefData> chef);
    void ChangeChefInSelectedWorkstation(std::shared_ptr<ChefData> chef);
    void CheckSelectedWorkstationChef();
    void RebuildRows();
    void UpdateTabs();
    void UpdateHireCost();
    void CheckHireChefTutorial();
    void CompleteHireChefButtonTutorial();
    HireChefScrollComponent* List() const;
    ChefDetail* AssignedCard() const;

    Wiring wiring_;
    Subscription world_;
    Subscription cash_;
};

// Builds the dialog under `canvas` and opens it for `workstation`.
engine::Node& BuildHireChefDialog(engine::Node& canvas, HireChefDialogObject::Wiring wiring,
                                  std::shared_ptr<WorkstationData> workstation);

}  // namespace mg
