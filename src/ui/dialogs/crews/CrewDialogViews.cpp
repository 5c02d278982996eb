/*
 * Builds the two crew dialogs from one template, since they differ in class, node name, title and
 * one stat row. Build lays out the card, collects references to the changeable pieces in the
 * dialog's Parts, hands them over with SetParts, and then connects the buttons. From there the
 * dialog class updates the pieces through those references. The finished card is left hidden.
 */
#include "ui/dialogs/crews/CrewDialogViews.h"

#include "engine/render/Text.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"
#include "game/look/Palette.h"
#include "game/look/Widgets.h"
#include "ui/dialogs/crews/CrewLevelDialog.h"

#include <string>

namespace mg {
namespace {

using engine::Component;
using engine::Vec2;

// Child positions are measured from the card's centre, so it reaches from -330 to 330 across and
// from -480 to 480 in height.
constexpr Vec2 kCardSize{660.0f, 960.0f};
// One icon slot per worker a crew can have: the first, and one per curve entry.
constexpr int kWorkerSlots = 7;
// Seven slots take 7 * 82 = 574, which fits the 660 card; icons 70 wide leave 12 between
// neighbours.
constexpr float kSlotSpacing = 82.0f;
constexpr float kMultiplierY = -300.0f;

struct Names {
    const char* node;
    const char* title;
    const char* pickupNode;
    const char* pickupLabel;
};

// Returns the text it was given, so a label can be created, placed and styled or stored in one
// expression.
engine::Text& At(engine::Text& text, float x, float y) {
    text.GetNode().SetLocalPosition(x, y);
    return text;
}

// Makes a caption and a value side by side and returns just the value, the part that changes. The
// caption's node is named after the value's, such as "WalkSpeedLabel" for "WalkSpeed". The caption
// spans x from -280 to 50 and the value from 75 to 275, so they do not overlap.
engine::Text& StatRow(engine::Node& card, const char* label, const char* valueNode, float y) {
    engine::Text& caption = At(widgets::Label(card, std::string(valueNode) + "Label", label,
                                              {330.0f, 44.0f}, 30.0f, palette::kCocoaSoft),
                               -115.0f, y);
    caption.SetAlignment(engine::HorizontalAlign::Left);
    engine::Text& value =
        At(widgets::Label(card, valueNode, "", {200.0f, 44.0f}, 32.0f), 175.0f, y);
    value.SetWeight(engine::FontWeight::Bold);
    value.SetAlignment(engine::HorizontalAlign::Right);
    return value;
}

engine::Node& IconRow(engine::Node& card, const char* name, float y, float alpha) {
    engine::Node& row = card.CreateChild(name);
    row.AddComponent<engine::UiRect>(Vec2{kSlotSpacing * kWorkerSlots, 80.0f});
    row.SetLocalPosition(0.0f, y);
    for (int k = 0; k < kWorkerSlots; ++k) {
        engine::Image& icon = widgets::Icon(row, "Icon" + std::to_string(k), "", {70.0f, 70.0f});
        icon.SetColor(Color{1.0f, 1.0f, 1.0f, alpha});
        // Centres the row on its parent: slot 0 lands at (0 - 3) * 82 = -246, slot 3 at 0 and slot
        // 6 at 246.
        icon.GetNode().SetLocalPosition(
            (static_cast<float>(k) - (kWorkerSlots - 1) * 0.5f) * kSlotSpacing, 0.0f);
    }
    return row;
}

engine::Button& Multiplier(engine::Node& card, const char* name, const char* label, float x) {
    engine::Button& button = widgets::LabelButton(card, name, {150.0f, 76.0f}, label,
                                                  widgets::ButtonStyle::Neutral, 32.0f);
    button.GetNode().SetLocalPosition(x, kMultiplierY);
    return button;
}

// Dialog must be constructible as a component from the economy and settings, and must offer Parts,
// SetParts, LevelMultiplierSelected, LevelUpTapped and CloseDialog. A class lacking one of these
// fails to compile here.
template <class Dialog>
Dialog& Build(engine::Node& canvas, Economy& economy, GameSettings& settings, const Names& names) {
    engine::Node& card = widgets::Panel(canvas, names.node, kCardSize).GetNode();
    auto& dialog = card.AddComponent<Dialog>(economy, settings);
    typename Dialog::Parts parts;

    At(widgets::Label(card, "TitleText", names.title, {480.0f, 70.0f}, 50.0f), 0.0f, 410.0f)
        .SetWeight(engine::FontWeight::Bold);
    engine::Button& close = widgets::LabelButton(card, "CloseButton", {80.0f, 80.0f}, "X",
                                                 widgets::ButtonStyle::Accent, 38.0f);
    close.GetNode().SetLocalPosition(285.0f, 435.0f);

    engine::Image& profile = widgets::Icon(card, "ProfilePictureObject", "", {150.0f, 150.0f});
    profile.GetNode().SetLocalPosition(-200.0f, 290.0f);
    engine::Text& level =
        At(widgets::Label(card, "LevelText", "Level 1", {300.0f, 70.0f}, 48.0f), 90.0f, 290.0f);
    level.SetWeight(engine::FontWeight::Bold);

    // The dim and the full-strength row share one position and spacing, so icon k of one lies
    // exactly on icon k of the other.
    IconRow(card, "LockedWorkerIcons", 160.0f, 0.45f);
    engine::Node& unlocked = IconRow(card, "UnlockedWorkerIcons", 160.0f, 1.0f);

    engine::Text& nextTitle = At(widgets::Label(card, "NextWorkerTextTitle", "Next worker at",
                                                {330.0f, 44.0f}, 30.0f, palette::kCocoaSoft),
                                 -115.0f, 80.0f);
    nextTitle.SetAlignment(engine::HorizontalAlign::Left);
    engine::Text& nextLevel = At(widgets::Label(card, "NextWorkerUnlockLevelText", "",
                                                {200.0f, 44.0f}, 32.0f, palette::kTomatoDark),
                                 175.0f, 80.0f);
    nextLevel.SetWeight(engine::FontWeight::Bold);
    nextLevel.SetAlignment(engine::HorizontalAlign::Right);

    parts.walkSpeed = Component::RefTo(StatRow(card, "Walk speed", "WalkSpeed", 20.0f));
    // The one stat row that varies between the dialogs. Its node name differs, but both store it
    // in the same part, so the dialog code need not know the name.
    parts.pickupPerWorker =
        Component::RefTo(StatRow(card, names.pickupLabel, names.pickupNode, -35.0f));
    parts.workTime = Component::RefTo(StatRow(card, "Work time", "WorkTime", -90.0f));

    engine::Slider& efficiency = widgets::ProgressBar(card, "EfficiencyFillBar", {540.0f, 28.0f});
    efficiency.GetNode().SetLocalPosition(0.0f, -150.0f);
    engine::Text& sentence =
        At(widgets::Label(card, "EfficiencyText", "", {560.0f, 80.0f}, 26.0f, palette::kCocoaSoft),
           0.0f, -205.0f);
    sentence.SetWrap(true);

    engine::Button& one = Multiplier(card, "One", "x1", -180.0f);
    engine::Button& ten = Multiplier(card, "Ten", "x10", 0.0f);
    engine::Button& max = Multiplier(card, "Max", "Max", 180.0f);
    // The highlight is a separate node the size of a multiplier button, with its own label, so it
    // can lie over whichever button is chosen without repainting the three.
    engine::Node& marker = card.CreateChild("SelectedMultiplierButton");
    marker.AddComponent<engine::UiRect>(Vec2{150.0f, 76.0f});
    marker.AddComponent<engine::Image>(palette::kMustard, palette::kRadiusMedium)
        .SetGradient(palette::kMustardDark);
    engine::Node& markerLabel = marker.CreateChild("SelectedMultiplierButtonText");
    markerLabel.AddComponent<engine::UiRect>().Fill(6.0f);
    auto& markerText =
        markerLabel.AddComponent<engine::Text>("x1", 32.0f, engine::FontWeight::Bold);
    markerText.SetColor(palette::kTextOnAccent);
    // Starts over the x1 button, matching the "x1" text it was given.
    marker.SetLocalPosition(one.GetNode().LocalPosition());

    // The button's own caption is left empty because two separate texts share its face. The "Level
    // up" text is a child of the button at y 24, which is -386 on the card; the cost belongs to
    // the card and sits below it at -432.
    engine::Button& levelUp = widgets::LabelButton(card, "LevelUpButton", {440.0f, 120.0f}, "",
                                                   widgets::ButtonStyle::Buy, 34.0f);
    levelUp.GetNode().SetLocalPosition(0.0f, -410.0f);
    engine::Node& levelUpLabel = levelUp.GetNode().CreateChild("LevelUpText");
    levelUpLabel.AddComponent<engine::UiRect>(Vec2{400.0f, 50.0f});
    levelUpLabel.SetLocalPosition(0.0f, 24.0f);
    auto& levelUpText =
        levelUpLabel.AddComponent<engine::Text>("Level up", 34.0f, engine::FontWeight::Bold);
    levelUpText.SetColor(palette::kTextOnAccent);
    engine::Text& cost =
        At(widgets::Label(card, "CostText", "0", {400.0f, 50.0f}, 36.0f, palette::kTextOnAccent),
           0.0f, -432.0f);
    cost.SetWeight(engine::FontWeight::Bold);

    engine::Node& arrow =
        widgets::Icon(card, "TutorialArrow", "TutorialArrow", {90.0f, 90.0f}).GetNode();
    arrow.SetLocalPosition(0.0f, -300.0f);
    arrow.SetActive(false);

    parts.levelText = Component::RefTo(level);
    parts.costText = Component::RefTo(cost);
    parts.levelUpButton = Component::RefTo(levelUp);
    // The image is dereferenced without a test, so this relies on LabelButton putting an Image on
    // the button's own node.
    parts.levelUpImage =
        Component::RefTo(*levelUp.GetNode().template GetComponent<engine::Image>());
    parts.levelUpText = Component::RefTo(levelUpText);
    parts.one = one.GetNode().GetRef();
    parts.ten = ten.GetNode().GetRef();
    parts.max = max.GetNode().GetRef();
    parts.selectedMultiplierButton = marker.GetRef();
    parts.selectedMultiplierButtonText = Component::RefTo(markerText);
    parts.profilePicture = Component::RefTo(profile);
    parts.unlockedWorkerIcons = unlocked.GetRef();
    // Found by name because the result of the first IconRow call was not kept. The node was
    // created above, so the lookup succeeds as long as the two names agree.
    parts.lockedWorkerIcons = card.Find("LockedWorkerIcons")->GetRef();
    parts.nextWorkerTextTitle = Component::RefTo(nextTitle);
    parts.nextWorkerUnlockLevelText = Component::RefTo(nextLevel);
    parts.efficiencyFillBar = Component::RefTo(efficiency);
    parts.efficiencyText = Component::RefTo(sentence);
    parts.tutorialArrow = arrow.GetRef();
    // The parts are moved away here, so they must be complete by now. The taps are connected
    // afterwards, when the dialog already has the pieces its handlers may use.
    dialog.SetParts(std::move(parts));

    // The argument is the number of levels to buy at once, with 0 passed for Max. The dialog is
    // captured by reference; it sits on the card that also holds these buttons.
    one.OnTap = [&dialog] { dialog.LevelMultiplierSelected(1); };
    ten.OnTap = [&dialog] { dialog.LevelMultiplierSelected(10); };
    max.OnTap = [&dialog] { dialog.LevelMultiplierSelected(0); };
    levelUp.OnTap = [&dialog] { dialog.LevelUpTapped(); };
    close.OnTap = [&dialog] { dialog.CloseDialog(); };
    // Hidden last, so building the dialog does not bring it up on the canvas.
    card.SetActive(false);
    return dialog;
}

}  // namespace

SuperMarketDialog& BuildSuperMarketDialog(engine::Node& canvas, Economy& economy,
                                          GameSettings& settings) {
    // The braces fill Names by position: node, title, pickup node, pickup label. All four are
    // plain strings, so a swapped pair would still compile.
    return Build<SuperMarketDialog>(
        canvas, economy, settings,
        {"SuperMarketDialog", "Super Market", "IngredientsPerWorker", "Ingredients per worker"});
}

DeliveryStationDialog& BuildDeliveryStationDialog(engine::Node& canvas, Economy& economy,
                                                  GameSettings& settings) {
    // Same layout with the delivery names: the varying stat row is "DeliveryPickup", captioned
    // "Load per worker".
    return Build<DeliveryStationDialog>(
        canvas, economy, settings,
        {"DeliveryStationDialog", "Delivery Station", "DeliveryPickup", "Load per worker"});
}

}  // namespace mg
