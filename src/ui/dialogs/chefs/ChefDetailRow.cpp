/*
 * Puts a list row on top of the ChefDetail card on the same node. The row hands chef and world to
 * the card, takes over its button handler and completes the tutorial step before passing the tap
 * on.
 */
#include "ui/dialogs/chefs/ChefDetailRow.h"

#include "game/analytics/EventLogger.h"
#include "ui/dialogs/chefs/ChefDetail.h"

#include <utility>

namespace mg {

void CompleteAssignChefTutorial(GameSettings& settings) {
    if (settings.AssignChefButtonTutorialShown) {
        return;
    }
    settings.AssignChefButtonTutorialShown = true;
    EventLogger::GANewProgressionEvent(platform::ProgressionStatus::Complete, "tutorial",
                                       "AssignChefTutorialShown");
    EventLogger::LogEvent("Tutorial:Step:AssignChefTutorialShown");
}

void ChefDetailRow::SetChefRow(std::shared_ptr<ChefData> shown) {
    chef = std::move(shown);
    if (auto* card = GetComponent<ChefDetail>()) {
        // The world goes in first because SetChef picks the picture from it.
        card->worldType = worldType;
        card->SetChef(chef);
        card->OnAssignButtonTap = [this](const std::shared_ptr<ChefData>& tapped) {
            AssignTap(tapped);
        };
    }
}

void ChefDetailRow::UpdateRowForWorkstation(const WorkstationData& workstation) {
    if (auto* card = GetComponent<ChefDetail>()) {
        card->UpdateDetailForWorkstation(workstation);
    }
}

void ChefDetailRow::AssignTap(std::shared_ptr<ChefData> tapped) {
    // Without a listener no assignment can follow, so the tutorial step stays open too.
    if (!OnAssignButtonTap) {
        return;
    }
    // Completed before the handler runs, so the handler already sees the flag set.
    CompleteAssignChefTutorial(settings_);
    OnAssignButtonTap(std::move(tapped));
}

}  // namespace mg
