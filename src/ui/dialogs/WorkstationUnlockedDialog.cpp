/*
 * Fills and shows the announcement of a newly unlocked station and reports when it has gone. The
 * builder lays out named, mostly empty nodes, and UpdateUnlockedDialog writes the station's
 * figures into them by name. The button only closes the dialog; the callback runs from OnDestroy,
 * so other ways of closing reach it too.
 */
#include "ui/dialogs/WorkstationUnlockedDialog.h"

#include "data/amounts/CurrencyUtil.h"
#include "economy/WorkstationFormulas.h"
#include "engine/render/Text.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/look/Palette.h"
#include "game/look/Widgets.h"
#include "simulation/visuals/DishTitle.h"
#include "simulation/visuals/SpriteHelper.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/dialogs/WorkstationUnlockEffect.h"

#include <string>
#include <utility>

namespace mg {
namespace {

constexpr engine::Vec2 kPanelSize{600.0f, 760.0f};

// Does nothing if the path leads to no node or to a node without a text.
void SetText(engine::Node& dialog, std::string_view path, std::string text) {
    if (engine::Node* node = dialog.Find(path)) {
        if (auto* label = node->GetComponent<engine::Text>()) {
            label->SetText(std::move(text));
        }
    }
}

}  // namespace

// The station is read during this call and not kept, so later changes to it do not show unless
// this is called again.
void WorkstationUnlockedDialog::UpdateUnlockedDialog(const WorkstationData& workstation) {
    engine::Node& dialog = GetNode();
    SetText(dialog, "ProductionRateObject",
            CurrencyUtil::Display(SecondProductionAmount(workstation)));
    SetText(dialog, "StationNameObject", DishTitle(workstation.stationName));
    if (engine::Node* icon = dialog.Find("FoodIconObject")) {
        const auto food = SpriteHelper::FoodSprite(workstation.stationName);
        // A station without a food sprite gets no icon: the node is hidden and its picture is left
        // alone.
        icon->SetActive(food.has_value());
        if (auto* image = icon->GetComponent<engine::Image>(); image != nullptr && food) {
            image->SetPicture(std::string(*food));
        }
    }
    dialog.SetActive(true);
}

// Does not call OnContinue itself. That is left to OnDestroy, so the callback has a single place
// to run from.
void WorkstationUnlockedDialog::Continue() {
    PlayDialogSound(*this, "click");
    CloseOwnDialog(*this, kName, GetNode());
}

void WorkstationUnlockedDialog::OnDestroy() {
    // However the announcement goes (its button, Esc, a scene change), the
    // station hears once that it is gone.
    if (!continued_) {
        // Set before the callback runs, so that if the callback leads back here it is not called a
        // second time.
        continued_ = true;
        if (OnContinue) {
            OnContinue();
        }
    }
}

engine::Node& BuildWorkstationUnlockedDialog(engine::Node& canvas,
                                             const WorkstationData* workstation,
                                             std::function<void()> onContinue) {
    auto& panel = widgets::Panel(canvas, std::string(WorkstationUnlockedDialog::kName), kPanelSize);
    engine::Node& dialog = panel.GetNode();
    auto& component = dialog.AddComponent<WorkstationUnlockedDialog>();
    component.OnContinue = std::move(onContinue);

    auto& heading =
        widgets::Label(dialog, "Heading", "New station!", {480.0f, 60.0f}, 46.0f, palette::kTomato);
    heading.GetNode().SetLocalPosition(0.0f, 310.0f);
    // Centred on the same point as the food icon below and built before it, with 420 units of
    // sparkle around a 220-unit picture.
    BuildWorkstationUnlockEffect(dialog, 420.0f).GetNode().SetLocalPosition(0.0f, 70.0f);
    widgets::Icon(dialog, "FoodIconObject", "", {220.0f, 220.0f})
        .GetNode()
        .SetLocalPosition(0.0f, 70.0f);
    widgets::Label(dialog, "StationNameObject", "", {500.0f, 64.0f}, 50.0f)
        .GetNode()
        .SetLocalPosition(0.0f, -122.0f);
    // The rate is the bare amount; what it counts is the caption's to say.
    widgets::Label(dialog, "ProductionRateObject", "", {500.0f, 48.0f}, 38.0f,
                   palette::kBuyGreenDark)
        .GetNode()
        .SetLocalPosition(0.0f, -180.0f);
    widgets::Label(dialog, "ProductionRateCaption", "per dish", {500.0f, 30.0f}, 24.0f,
                   palette::kCocoaSoft)
        .GetNode()
        .SetLocalPosition(0.0f, -218.0f);
    auto& button = widgets::LabelButton(dialog, "ContinueButton", {340.0f, 92.0f}, "Continue",
                                        widgets::ButtonStyle::Buy, 40.0f);
    button.GetNode().SetLocalPosition(0.0f, -300.0f);
    button.OnTap = [&component] { component.Continue(); };

    // With no station the dialog is still built and its button works, but the name, rate and
    // picture stay empty.
    if (workstation != nullptr) {
        component.UpdateUnlockedDialog(*workstation);
    }
    return dialog;
}

}  // namespace mg
