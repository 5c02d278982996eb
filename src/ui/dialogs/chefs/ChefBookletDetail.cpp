/*
 * Builds a booklet entry with blank texts and fills it from a station and its chef.
 * BuildChefBookletDetail creates the children under fixed names and SetDetails looks them up by
 * the same names, so a rename has to be made in both places: a failed lookup is skipped silently
 * and the text just stays blank. The component keeps no state of its own; what an entry shows
 * comes from the arguments of the last SetDetails call.
 */
#include "ui/dialogs/chefs/ChefBookletDetail.h"

#include "chefs/ChefCatalogue.h"
#include "chefs/ChefRules.h"
#include "engine/render/Text.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/look/Palette.h"
#include "game/look/Widgets.h"
#include "simulation/visuals/ChefSpriteHelper.h"
#include "simulation/visuals/DishTitle.h"
#include "ui/dialogs/chefs/ChefPassiveEffects.h"
#include "ui/dialogs/chefs/ChefPicture.h"

#include <stdexcept>

namespace mg {
namespace {

// Writes nothing when the node is missing or carries no Text, so callers need no checks of their
// own.
void SetText(engine::Node& entry, std::string_view path, const std::string& text) {
    if (engine::Node* node = entry.Find(path)) {
        if (auto* label = node->GetComponent<engine::Text>()) {
            label->SetText(text);
        }
    }
}

}  // namespace

void ChefBookletDetail::SetDetails(const ChefData* chef, const WorkstationData& station,
                                   const std::string& contribution, WorldType worldType) {
    engine::Node& entry = GetNode();
    if (auto* effects = entry.GetComponentInChildren<ChefPassiveEffects>(true)) {
        effects->UpdateDisplay(chef);
    }
    SetText(entry, "StationText",
            DishTitle(station.stationName) + " - Level " + std::to_string(station.level));
    SetText(entry, "ContributionText", contribution);
    // The null test must stay first, because IsAssignedToStation takes a reference. A chef without
    // a station counts as nobody for the name, tier and picture below.
    const bool staffed = chef != nullptr && IsAssignedToStation(*chef);
    std::string tier;
    if (staffed) {
        try {
            tier = TierDisplayName(chef->tier);
        } catch (const std::invalid_argument&) {
            tier.clear();  // an unknown tier shows no tier line rather than no entry
        }
    }
    SetText(entry, "ChefNameText", staffed ? chef->Name : "No Chef assigned to station");
    SetText(entry, "TierText", tier);
    if (engine::Node* tierNode = entry.Find("TierText")) {
        if (auto* label = tierNode->GetComponent<engine::Text>()) {
            // Without a chef the colour is looked up for tier 0. When the lookup gives none, the
            // label keeps the colour it already had.
            if (const auto colour = ChefSpriteHelper::TextMaterial(staffed ? chef->tier : 0)) {
                label->SetColor(*colour);
            }
        }
    }
    if (engine::Node* profile = entry.Find("ProfileImageObject")) {
        const std::string picture = ChefProfilePicture(staffed ? chef : nullptr, worldType);
        profile->SetActive(!picture.empty());  // an empty plate reads as "nobody"
        if (auto* image = profile->GetComponent<engine::Image>()) {
            image->SetPicture(picture);
        }
    }
}

ChefBookletDetail& BuildChefBookletDetail(engine::Node& parent, std::string name,
                                          engine::Vec2 size) {
    auto& panel = widgets::Panel(parent, std::move(name), size, palette::kPanelCreamDark,
                                 palette::kRadiusMedium);
    // The entry sits in a scrolling list, so its background must let drags through to that list.
    panel.SetBlocksTaps(false);
    engine::Node& entry = panel.GetNode();
    const float left = -size.x / 2.0f;
    // The picture plate is a square with 15 units free above and below, and a corner radius of
    // half its side makes it a circle. An entry of 624 by 170 gives a face of 140 and a plate
    // centred at x = -312 + 15 + 70 = -227.
    const float face = size.y - 30.0f;
    auto& plate =
        widgets::Panel(entry, "ProfilePlate", {face, face}, palette::kPanelCream, face / 2.0f);
    plate.SetBlocksTaps(false);
    plate.GetNode().SetLocalPosition(left + 15.0f + face / 2.0f, 0.0f);
    widgets::Icon(entry, "ProfileImageObject", "", {face - 14.0f, face - 14.0f})
        .GetNode()
        .SetLocalPosition(left + 15.0f + face / 2.0f, 0.0f);

    // The texts start 30 units right of the face's width. For 624 by 170 that is -312 + 140 + 30 =
    // -142, and the width is 624 - 140 - 170 = 314, which leaves the right end of the entry to the
    // contribution.
    const float textLeft = left + face + 30.0f;
    const float width = size.x - face - 170.0f;
    const struct {
        const char* name;
        float y;
        float fontSize;
        Color colour;
    } lines[] = {{"StationText", size.y / 2.0f - 26.0f, 32.0f, palette::kCocoa},
                 {"ChefNameText", size.y / 2.0f - 58.0f, 26.0f, palette::kCocoaSoft},
                 {"TierText", size.y / 2.0f - 84.0f, 22.0f, palette::kCocoaSoft}};
    for (const auto& line : lines) {
        auto& text = widgets::Label(entry, line.name, "", {width, line.fontSize * 1.3f},
                                    line.fontSize, line.colour);
        text.SetAlignment(engine::HorizontalAlign::Left);
        // Positions are label centres, so half the width is added to keep the left edge at
        // textLeft.
        text.GetNode().SetLocalPosition(textLeft + width / 2.0f, line.y);
    }
    auto& effects = BuildChefPassiveEffects(entry, width, 20.0f);
    effects.GetNode().SetLocalPosition(textLeft + width / 2.0f, -size.y / 2.0f + 8.0f);

    auto& share = widgets::Label(entry, "ContributionText", "", {130.0f, 50.0f}, 34.0f,
                                 palette::kBuyGreenDark);
    share.GetNode().SetLocalPosition(size.x / 2.0f - 80.0f, 0.0f);
    return entry.AddComponent<ChefBookletDetail>();
}

}  // namespace mg
