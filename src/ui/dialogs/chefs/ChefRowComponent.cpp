/*
 * Builds and fills the rows of a chef list that grows by one with each successful hire. HireChef
 * gets a chef from the hire callback, builds a row below the earlier ones, fills it and then sets
 * its tutorial arrow. A tap on a row's button completes the tutorial step and passes the row's
 * chef to OnAssignButtonTap. Rows share the settings by reference, so the tutorial flag is common
 * to them all.
 */
#include "ui/dialogs/chefs/ChefRowComponent.h"

#include "chefs/ChefRules.h"
#include "engine/render/Text.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/look/Palette.h"
#include "game/look/Widgets.h"
#include "simulation/visuals/SpriteHelper.h"
#include "ui/dialogs/chefs/ChefDetailRow.h"
#include "ui/dialogs/chefs/ChefPicture.h"

#include <string>
#include <utility>

namespace mg {
namespace {

void SetText(engine::Node& row, std::string_view path, const std::string& text) {
    if (engine::Node* node = row.Find(path)) {
        if (auto* label = node->GetComponent<engine::Text>()) {
            label->SetText(text);
        }
    }
}

}  // namespace

// Set worldType first, as the profile picture is chosen from it here.
void ChefRowComponent::SetChefRow(std::shared_ptr<ChefData> shown) {
    chef = std::move(shown);
    engine::Node& row = GetNode();
    // Stands in for a missing chef, so the description functions always get a valid record and the
    // texts of an earlier chef are overwritten.
    const ChefData empty;
    const ChefData& figures = chef != nullptr ? *chef : empty;
    SetText(row, "NameText", figures.Name);
    SetText(row, "WorkSpeedText", WorkSpeedDescription(figures));
    SetText(row, "IngredientText", FirstGeneratorReduceDescription(figures));
    SetText(row, "ProductionText", SecondGeneratorIncreaseFactorDescription(figures));
    // Empty both for a chef without a station and for a station that has no food sprite.
    const auto dish = IsAssignedToStation(figures)
                          ? SpriteHelper::FoodSprite(figures.AssignedStation)
                          : std::nullopt;
    // Plate and food are switched by the same test, so a plate is not shown without its dish. With
    // no dish the food icon keeps its old picture but is hidden.
    if (engine::Node* plate = row.Find("PlateIcon")) {
        plate->SetActive(dish.has_value());
    }
    if (engine::Node* food = row.Find("FoodIcon")) {
        food->SetActive(dish.has_value());
        if (auto* image = food->GetComponent<engine::Image>(); image != nullptr && dish) {
            image->SetPicture(std::string(*dish));
        }
    }
    if (engine::Node* profile = row.Find("ProfileImageObject")) {
        if (auto* image = profile->GetComponent<engine::Image>()) {
            image->SetPicture(ChefProfilePicture(chef.get(), worldType));
        }
    }
}

// Changes only the button's label; the comparison is by station name, and a row without a chef
// reads "Assign".
void ChefRowComponent::UpdateRowForWorkstation(const WorkstationData& workstation) {
    const bool here = chef != nullptr && chef->AssignedStation == workstation.stationName;
    SetText(GetNode(), "AssignButton/Label", here ? "Unassign" : "Assign");
}

void ChefRowComponent::AssignTap() {
    if (!OnAssignButtonTap) {
        return;
    }
    // This must run before CompleteAssignChefTutorial, which sets the flag; afterwards the test
    // would fail and the arrow would stay on the row.
    if (!settings_.AssignChefButtonTutorialShown) {
        if (engine::Node* arrow = GetNode().Find("AssignTutorialArrow")) {
            arrow->SetActive(false);
        }
    }
    CompleteAssignChefTutorial(settings_);
    OnAssignButtonTap(chef);
}

// Reads the flag at the moment of the call, so a row must be checked again to follow a later
// change.
void ChefRowComponent::CheckAssignChefTutorial() {
    if (engine::Node* arrow = GetNode().Find("AssignTutorialArrow")) {
        arrow->SetActive(!settings_.AssignChefButtonTutorialShown);
    }
}

ChefRowComponent& BuildChefRow(engine::Node& parent, std::string name, GameSettings& settings) {
    // The height is the constant HireChef uses to space the rows, so changing it resizes and
    // respaces them together.
    constexpr engine::Vec2 kSize{600.0f, PopulateHireChefDialogContent::kRowHeight};
    auto& panel = widgets::Panel(parent, std::move(name), kSize, palette::kPanelCreamDark,
                                 palette::kRadiusMedium);
    panel.SetBlocksTaps(false);
    engine::Node& row = panel.GetNode();
    widgets::Icon(row, "ProfileImageObject", "", {110.0f, 110.0f})
        .GetNode()
        .SetLocalPosition(-230.0f, 0.0f);
    // The columns are fixed for a row 600 wide, from -300 to 300: picture -285 to -175, texts -160
    // to 100, plate 102 to 158, button 160 to 290. Widening one means moving its neighbours.
    const struct {
        const char* name;
        float y;
        float size;
    } lines[] = {{"NameText", 50.0f, 30.0f},
                 {"WorkSpeedText", 14.0f, 24.0f},
                 {"IngredientText", -16.0f, 24.0f},
                 {"ProductionText", -46.0f, 24.0f}};
    for (const auto& line : lines) {
        auto& text = widgets::Label(row, line.name, "", {260.0f, line.size * 1.3f}, line.size);
        text.SetAlignment(engine::HorizontalAlign::Left);
        text.GetNode().SetLocalPosition(-30.0f, line.y);
    }
    widgets::Icon(row, "PlateIcon", "Coin", {56.0f, 56.0f})
        .GetNode()
        .SetLocalPosition(130.0f, 0.0f);
    widgets::Icon(row, "FoodIcon", "", {48.0f, 48.0f}).GetNode().SetLocalPosition(130.0f, 6.0f);
    auto& component = row.AddComponent<ChefRowComponent>(settings);
    auto& assign = widgets::LabelButton(row, "AssignButton", {130.0f, 60.0f}, "Assign",
                                        widgets::ButtonStyle::Buy, 26.0f);
    assign.GetNode().SetLocalPosition(225.0f, 0.0f);
    assign.OnTap = [&component] { component.AssignTap(); };
    auto& arrow = widgets::Icon(row, "AssignTutorialArrow", "PointingHand", {60.0f, 60.0f});
    arrow.GetNode().SetLocalPosition(225.0f, 60.0f);
    // Hidden until CheckAssignChefTutorial decides, so a row built without that call shows no
    // arrow.
    arrow.GetNode().SetActive(false);
    return component;
}

void PopulateHireChefDialogContent::HireChef() {
    // An unset callback and a failed hire both end as null, and then neither a row nor the count
    // is added.
    std::shared_ptr<ChefData> chef = hire_ ? hire_() : nullptr;
    if (chef == nullptr) {
        return;
    }
    ChefRowComponent& row = BuildChefRow(GetNode(), "Row" + std::to_string(rows_), settings_);
    // Name and position use the count before it is raised: the third row is "Row2" at y = -2 *
    // (160 + 10) = -340.
    row.GetNode().SetLocalPosition(0.0f, -static_cast<float>(rows_) * (kRowHeight + 10.0f));
    ++rows_;
    row.SetChefRow(std::move(chef));
    row.CheckAssignChefTutorial();
}

}  // namespace mg
