/*
 * Fills a scroll window with one card per chef who could take the selected station. UpdateRows
 * discards the old rows and calls CreateNewChefDetailRow for each chef that fits, which stacks the
 * card under the previous one and lengthens the content to match. A tap on a card travels back
 * through AssignChefToWorkstation to the callback the owner set. The row counter gives a new card
 * its name and position and the content its height, so it has to be reset with each rebuild.
 */
#include "ui/dialogs/chefs/HireChefScrollComponent.h"

#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "ui/dialogs/chefs/ChefDetail.h"
#include "ui/dialogs/chefs/ChefDetailRow.h"

#include <string>
#include <utility>

namespace mg {

// Dereferences the lookup directly, so the "Content" child must exist before any rows are made;
// BuildHireChefList creates it before adding this component.
engine::Node& HireChefScrollComponent::Content() const {
    return *GetNode().Find("Content");
}

void HireChefScrollComponent::UpdateRows(std::shared_ptr<WorkstationData> workstation,
                                         ChefType selectedChefTypeTab) {
    SelectedWorkstation = std::move(workstation);
    engine::Node& content = Content();
    // Old rows leave the list at once, renamed, so the new Row0 is the only
    // one found by that name while the old ones wait for the frame's end.
    for (const auto& row : content.Children()) {
        // Two rebuilds in one frame can meet rows already marked for destruction; those are passed
        // over.
        if (!row->IsDestroyed()) {
            row->SetActive(false);
            row->SetName("Removed");
            row->Destroy();
        }
    }
    // Reset before the early return, so that RowCount is 0 when there is no station.
    rows_ = 0;
    if (SelectedWorkstation == nullptr) {
        return;
    }
    const std::string& here = SelectedWorkstation->stationName;
    if (selectedChefTypeTab == ChefType::Super) {
        for (const auto& chef : economy_.SuperChefs) {
            if (chef != nullptr && chef->AssignedStation != here) {
                CreateNewChefDetailRow(chef);
            }
        }
    }
    const auto world = economy_.SelectedWorld();
    for (const auto& chef : world->chefDatas) {
        if (chef != nullptr && chef->AssignedStation != here &&
            chef->ChefType == selectedChefTypeTab) {
            CreateNewChefDetailRow(chef);
        }
    }
}

void HireChefScrollComponent::CreateNewChefDetailRow(std::shared_ptr<ChefData> chef) {
    engine::Node& content = Content();
    auto* window = GetNode().GetComponent<engine::UiRect>();
    // Leaves 8 free on either side: a window of 630 gives cards of 614.
    const float width = window != nullptr ? window->SizeDelta().x - 16.0f : 600.0f;
    const std::string name = "Row" + std::to_string(rows_);
    ChefDetail& card = BuildChefDetail(content, name, {width, kRowHeight});
    engine::Node& row = card.GetNode();
    if (auto* rect = row.GetComponent<engine::UiRect>()) {
        // Anchored and pivoted at the top edge, so y counts down from the top of the content.
        rect->SetAnchor({0.5f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
    }
    // The step is 170 + 12 = 182, so Row0 sits at 0, Row1 at -182 and Row2 at -364.
    row.SetLocalPosition(0.0f, -static_cast<float>(rows_) * (kRowHeight + kRowGap));
    ++rows_;
    // Uses the count after the increment: three rows make the content 546 high. The scroll range
    // depends on this height.
    if (auto* rect = content.GetComponent<engine::UiRect>()) {
        rect->SetSizeDelta(
            {rect->SizeDelta().x, static_cast<float>(rows_) * (kRowHeight + kRowGap)});
    }

    auto& detailRow = row.AddComponent<ChefDetailRow>(settings_);
    const auto world = economy_.SelectedWorld();
    detailRow.worldType = world->LoadedWorld() ? world->CurrentWorld() : WorldType::NONE;
    detailRow.SetChefRow(std::move(chef));
    // Goes through the method instead of copying the callback, so the owner's handler is looked up
    // at the moment of the tap.
    detailRow.OnAssignButtonTap = [this](std::shared_ptr<ChefData> tapped) {
        AssignChefToWorkstation(std::move(tapped));
    };
    if (SelectedWorkstation != nullptr) {
        detailRow.UpdateRowForWorkstation(*SelectedWorkstation);
    }
}

void HireChefScrollComponent::ScrollToBottom() {
    if (auto* scroll = GetComponent<engine::ScrollView>()) {
        scroll->SetOffset(scroll->MaxOffset());
    }
}

void HireChefScrollComponent::AssignChefToWorkstation(std::shared_ptr<ChefData> chef) {
    // Calling an empty std::function would throw, so a tap with no owner attached does nothing.
    if (OnAssignButtonTap) {
        OnAssignButtonTap(std::move(chef));
    }
}

HireChefScrollComponent& BuildHireChefList(engine::Node& parent, engine::Vec2 size,
                                           Economy& economy, GameSettings& settings) {
    engine::Node& window = parent.CreateChild("ChefList");
    window.AddComponent<engine::UiRect>(size);
    auto& scroll = window.AddComponent<engine::ScrollView>();
    engine::Node& content = window.CreateChild("Content");
    content.SetSeeThroughInPaths(true);  // the rows are "ChefList/Row<k>"
    // Starts with no height and hangs from the window's top edge, growing downwards as rows are
    // added.
    content.AddComponent<engine::UiRect>(engine::Vec2{size.x, 0.0f}, engine::Vec2{0.5f, 1.0f},
                                         engine::Vec2{0.5f, 1.0f});
    scroll.SetContent(content);
    scroll.SetViewportSize(size);
    return window.AddComponent<HireChefScrollComponent>(economy, settings);
}

}  // namespace mg
