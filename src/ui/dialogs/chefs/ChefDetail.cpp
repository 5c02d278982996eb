/*
 * Builds a chef card and keeps it in step with the chef it holds. SetChef stores the chef and
 * redraws face, name, tier and effects; UpdateDetailForWorkstation sets the button for one station
 * and then redraws through SetChef. A tap goes from the button to AssignTap and on to
 * OnAssignButtonTap, and the card itself never changes an assignment. Children are found by name
 * and missing ones are skipped.
 */
#include "ui/dialogs/chefs/ChefDetail.h"

#include "chefs/ChefCatalogue.h"
#include "engine/render/Text.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/look/Palette.h"
#include "game/look/Widgets.h"
#include "simulation/visuals/ChefSpriteHelper.h"
#include "ui/dialogs/chefs/ChefPassiveEffects.h"
#include "ui/dialogs/chefs/ChefPicture.h"

#include <utility>

namespace mg {
namespace {

// Null stands both for a missing node and for a node without a Text, so callers test once.
engine::Text* TextAt(engine::Node& card, std::string_view path) {
    engine::Node* node = card.Find(path);
    return node != nullptr ? node->GetComponent<engine::Text>() : nullptr;
}

std::string TierText(std::int32_t tier) {
    try {
        return TierDisplayName(tier);
    } catch (const std::invalid_argument&) {
        // A chef of a tier the catalogue does not know still gets its card.
        return {};
    }
}

}  // namespace

// A null chef is allowed and blanks the name. Set worldType before this call, since the picture is
// chosen from it here and is not refreshed when the field changes later. The card shares
// ownership, so the chef lives at least as long as it is shown.
void ChefDetail::SetChef(std::shared_ptr<ChefData> shown) {
    chef = std::move(shown);
    engine::Node& card = GetNode();
    if (auto* effects = card.GetComponentInChildren<ChefPassiveEffects>(true)) {
        effects->UpdateDisplay(chef.get());
    }
    if (auto* name = TextAt(card, "NameText")) {
        name->SetText(chef != nullptr ? chef->Name : "");
    }
    if (auto* tier = TextAt(card, "TierText")) {
        const std::int32_t level = chef != nullptr ? chef->tier : 0;
        tier->SetText(TierText(level));
        // No colour for this tier leaves the label in its previous one.
        if (const auto colour = ChefSpriteHelper::TextMaterial(level)) {
            tier->SetColor(*colour);
        }
    }
    if (engine::Node* profile = card.Find("ProfileImageObject")) {
        const std::string picture = ChefProfilePicture(chef.get(), worldType);
        profile->SetActive(!picture.empty());
        if (auto* image = profile->GetComponent<engine::Image>()) {
            image->SetPicture(picture);
        }
    }
}

// A chef belongs to the station when the station names match. Both outcomes set the colours and
// the label, so a card can be moved from one station to another and back without keeping the old
// look.
void ChefDetail::UpdateDetailForWorkstation(const WorkstationData& workstation) {
    const bool here = chef != nullptr && workstation.stationName == chef->AssignedStation;
    if (engine::Node* button = GetNode().Find("AssignButton")) {
        if (auto* face = button->GetComponent<engine::Image>()) {
            face->SetColor(here ? palette::kTomato : palette::kBuyGreen);
            face->SetGradient(here ? palette::kTomatoDark : palette::kBuyGreenDark);
        }
    }
    if (auto* label = TextAt(GetNode(), "AssignButton/Label")) {
        label->SetText(here ? "Unassign" : "Assign");
    }
    // The argument is a copy of the member pointer, so the move inside SetChef puts the same chef
    // back; the call serves only to redraw the card.
    SetChef(chef);
}

// Nothing in this class turns the button on again; UpdateDetailForWorkstation changes only its
// look and label.
void ChefDetail::HideAssignButton() {
    if (engine::Node* button = GetNode().Find("AssignButton")) {
        button->SetActive(false);
    }
}

// Does nothing until a handler is set. The handler gets the chef currently held, which is null if
// the card has none.
void ChefDetail::AssignTap() {
    if (OnAssignButtonTap) {
        OnAssignButtonTap(chef);
    }
}

ChefDetail& BuildChefDetail(engine::Node& parent, std::string name, engine::Vec2 size) {
    auto& panel = widgets::Panel(parent, std::move(name), size, palette::kPanelCreamDark,
                                 palette::kRadiusMedium);
    panel.SetBlocksTaps(false);  // a list row must let drags reach the list
    engine::Node& card = panel.GetNode();
    // Added before the children because the button's handler below captures the component by
    // reference.
    auto& detail = card.AddComponent<ChefDetail>();

    const float left = -size.x / 2.0f;
    const float face = size.y - 30.0f;
    auto& plate =
        widgets::Panel(card, "ProfilePlate", {face, face}, palette::kPanelCream, face / 2.0f);
    plate.SetBlocksTaps(false);
    plate.GetNode().SetLocalPosition(left + 15.0f + face / 2.0f, 0.0f);
    auto& profile = widgets::Icon(card, "ProfileImageObject", "", {face - 16.0f, face - 16.0f});
    profile.GetNode().SetLocalPosition(left + 15.0f + face / 2.0f, 0.0f);

    // The text column always ends 5 units before the button. On a card of 600 by 160 the face is
    // 130, so the text starts at -300 + 130 + 30 = -140 and is 600 - 130 - 200 = 270 wide, ending
    // at 130; the button is centred at 210 and begins at 135.
    const float textLeft = left + face + 30.0f;
    const float textWidth = size.x - face - 200.0f;
    auto& nameText = widgets::Label(card, "NameText", "", {textWidth, 40.0f}, 32.0f);
    nameText.SetAlignment(engine::HorizontalAlign::Left);
    nameText.GetNode().SetLocalPosition(textLeft + textWidth / 2.0f, size.y / 2.0f - 30.0f);
    auto& tierText = widgets::Label(card, "TierText", "", {textWidth, 30.0f}, 24.0f);
    tierText.SetAlignment(engine::HorizontalAlign::Left);
    tierText.GetNode().SetLocalPosition(textLeft + textWidth / 2.0f, size.y / 2.0f - 62.0f);
    auto& effects = BuildChefPassiveEffects(card, textWidth, 22.0f);
    effects.GetNode().SetLocalPosition(textLeft + textWidth / 2.0f, -size.y / 2.0f + 45.0f);

    auto& assign = widgets::LabelButton(card, "AssignButton", {150.0f, 64.0f}, "Assign",
                                        widgets::ButtonStyle::Buy, 28.0f);
    assign.GetNode().SetLocalPosition(size.x / 2.0f - 90.0f, 0.0f);
    assign.OnTap = [&detail] { detail.AssignTap(); };
    return detail;
}

}  // namespace mg
