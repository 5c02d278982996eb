/*
 * Shows the booklet as a scrolling column with one entry per active station of the selected world.
 * BuildChefBookletDialog creates the window and its content node, then calls
 * ChefBookletDialogDisplayed, which has the scroll component rebuild the entries from scratch. The
 * entries are a snapshot: later changes to a station appear only after another
 * UpdateBookletDisplay. Closing by the button or by the back action runs the same method.
 */
#include "ui/dialogs/chefs/ChefBookletDialogComponent.h"

#include "economy/WorldFormulas.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "game/look/Palette.h"
#include "game/look/Widgets.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/dialogs/chefs/ChefBookletDetail.h"

#include <string>

namespace mg {
namespace {

constexpr engine::Vec2 kPanelSize{680.0f, 1120.0f};
constexpr engine::Vec2 kWindowSize{640.0f, 940.0f};

}  // namespace

void ChefBookletScrollComponent::UpdateBookletDisplay(const WorldData& world) {
    engine::Node* content = GetNode().Find("Content");
    if (content == nullptr) {
        return;
    }
    // A destroyed child can still be listed here, hence the IsDestroyed test. Hiding and renaming
    // the old entries first keeps them out of sight and stops a lookup of "Entry0" from finding an
    // old one instead of its replacement.
    for (const auto& entry : content->Children()) {
        if (!entry->IsDestroyed()) {
            entry->SetActive(false);
            entry->SetName("Removed");
            entry->Destroy();
        }
    }
    entries_ = 0;
    const WorldType type = world.LoadedWorld() ? world.CurrentWorld() : WorldType::NONE;
    for (const auto& station : world.workstationList) {
        // Empty slots and inactive stations take no number, so names and positions have no gaps:
        // active, null, active gives Entry0 at y = 0 and Entry1 at y = -182.
        if (station == nullptr || !station->isActive.Value()) {
            continue;
        }
        auto& detail = BuildChefBookletDetail(*content, "Entry" + std::to_string(entries_),
                                              {kWindowSize.x - 16.0f, kEntryHeight});
        engine::Node& node = detail.GetNode();
        // Anchor and pivot at the top centre make y count down from the content's top edge, which
        // the negative offsets below rely on.
        if (auto* rect = node.GetComponent<engine::UiRect>()) {
            rect->SetAnchor({0.5f, 1.0f});
            rect->SetPivot({0.5f, 1.0f});
        }
        node.SetLocalPosition(0.0f, -static_cast<float>(entries_) * (kEntryHeight + kEntryGap));
        detail.SetDetails(station->chef.get(), *station, EconomyContribution(world, *station),
                          type);
        ++entries_;
    }
    // The height can only be set once the entries are counted. Three entries give 3 * (170 + 12) =
    // 546, which includes a gap after the last; no entries give 0. The width is kept.
    if (auto* rect = content->GetComponent<engine::UiRect>()) {
        rect->SetSizeDelta(
            {rect->SizeDelta().x, static_cast<float>(entries_) * (kEntryHeight + kEntryGap)});
    }
}

// The selected world is dereferenced, so one must be selected before the dialog is built or
// displayed.
void ChefBookletDialogComponent::ChefBookletDialogDisplayed() {
    PlayDialogSound(*this, "click");
    GetNode().SetActive(true);
    if (engine::Node* entries = GetNode().Find("Entries")) {
        if (auto* list = entries->GetComponent<ChefBookletScrollComponent>()) {
            list->UpdateBookletDisplay(*economy_.SelectedWorld());
        }
    }
}

void ChefBookletDialogComponent::ChefBookletDialogClosed() {
    PlayDialogSound(*this, "secondClick");
    CloseOwnDialog(*this, kName, GetNode());
}

engine::Node& BuildChefBookletDialog(engine::Node& canvas, Economy& economy) {
    auto& panel =
        widgets::Panel(canvas, std::string(ChefBookletDialogComponent::kName), kPanelSize);
    engine::Node& dialog = panel.GetNode();
    auto& component = dialog.AddComponent<ChefBookletDialogComponent>(economy);

    auto& title = widgets::Label(dialog, "TitleText", "Chef Booklet", {440.0f, 64.0f}, 48.0f);
    title.GetNode().SetLocalPosition(0.0f, kPanelSize.y / 2.0f - 58.0f);
    auto& close = widgets::LabelButton(dialog, "CloseButton", {76.0f, 76.0f}, "X",
                                       widgets::ButtonStyle::Accent, 40.0f);
    close.GetNode().SetLocalPosition(kPanelSize.x / 2.0f - 56.0f, kPanelSize.y / 2.0f - 56.0f);
    close.OnTap = [&component] { component.ChefBookletDialogClosed(); };

    // The entries are "ChefBookletDialogComponent/Entry<k>": the window and
    // its moving content only hold them.
    engine::Node& window = dialog.CreateChild("Entries");
    window.SetSeeThroughInPaths(true);
    window.AddComponent<engine::UiRect>(kWindowSize);
    window.SetLocalPosition(0.0f, -50.0f);
    auto& scroll = window.AddComponent<engine::ScrollView>();
    engine::Node& content = window.CreateChild("Content");
    content.SetSeeThroughInPaths(true);
    // The content starts with no height and is pinned at its top, so it grows downwards when
    // UpdateBookletDisplay sets its size.
    content.AddComponent<engine::UiRect>(engine::Vec2{kWindowSize.x, 0.0f},
                                         engine::Vec2{0.5f, 1.0f}, engine::Vec2{0.5f, 1.0f});
    scroll.SetContent(content);
    scroll.SetViewportSize(kWindowSize);
    window.AddComponent<ChefBookletScrollComponent>();

    // This has to come last: it finds the "Entries" window and its scroll component by lookup, and
    // would fill nothing if they did not exist yet.
    component.ChefBookletDialogDisplayed();
    return dialog;
}

}  // namespace mg
