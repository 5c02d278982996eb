/*
 * Builds the idle node trees in code. For the dialogs and the boost button the pattern is the
 * same: make the root node, add the component that drives it, lay out labels, icons and buttons,
 * then hand the component references to the parts it will change. The dialog builders also tie
 * their buttons to the dialog's methods, while the boost button's tap is left to BuildIdle. The
 * boost button and the diagnostic texts start inactive; the dialogs are left active, as they are
 * built at the moment they open.
 */
#include "idle/IdleViews.h"

#include "engine/render/Text.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"
#include "game/look/Palette.h"
#include "game/look/Widgets.h"
#include "idle/AllSpeedBoostButton.h"
#include "idle/IdleDialogScript.h"
#include "idle/IdleManagerDialog.h"

namespace mg {
namespace {

using engine::Component;
using engine::Vec2;

// For the welcome-back card only; the hire card passes its own 620 by 600.
constexpr Vec2 kDialogSize{620.0f, 640.0f};

// A node spanning its parent, for the containers that switch as a whole.
engine::Node& Layer(engine::Node& parent, const char* name) {
    // Filling the parent lets positions inside a layer be read like positions on the card itself.
    engine::Node& node = parent.CreateChild(name);
    node.AddComponent<engine::UiRect>().Fill();
    return node;
}

engine::Image& DialogCard(engine::Node& canvas, const char* name, Vec2 size) {
    engine::Image& card = widgets::Panel(canvas, name, size);
    return card;
}

// The 560 wide box leaves 30 units on each side of a 620 wide card.
engine::Text& Title(engine::Node& card, const char* text, float y) {
    engine::Text& title = widgets::Label(card, "TitleText", text, {560.0f, 70.0f}, 50.0f);
    title.SetWeight(engine::FontWeight::Bold);
    title.GetNode().SetLocalPosition(0.0f, y);
    return title;
}

// Centred on x 0, with a box 1.3 times as high as the type: size 64 gives 83.2. The "0" stands
// until the dialog sets a sum.
engine::Text& Amount(engine::Node& parent, const char* name, float y, float size, Color colour) {
    engine::Text& text = widgets::Label(parent, name, "0", {420.0f, size * 1.3f}, size, colour);
    text.SetWeight(engine::FontWeight::Bold);
    text.GetNode().SetLocalPosition(0.0f, y);
    return text;
}

// An empty label is used where the caller puts its own text on the face, as the ad button and the
// hire button do.
engine::Button& Button(engine::Node& parent, const char* name, const char* label,
                       widgets::ButtonStyle style, Vec2 size, Vec2 at) {
    engine::Button& button = widgets::LabelButton(parent, name, size, label, style, 38.0f);
    button.GetNode().SetLocalPosition(at);
    return button;
}

}  // namespace

// The caller sets OnClosed and the sum; until then both amounts read "0". The card's name has to
// match the key used in IdleScene.
IdleDialogScript& BuildIdleDialog(engine::Node& canvas, Economy& economy) {
    engine::Image& card = DialogCard(canvas, "IdleDialogScript", kDialogSize);
    engine::Node& node = card.GetNode();
    auto& dialog = node.AddComponent<IdleDialogScript>(economy);
    Title(node, "Welcome back!", 240.0f);
    widgets::Label(node, "SubtitleText", "Your kitchen kept cooking while you were away",
                   {540.0f, 50.0f}, 28.0f, palette::kCocoaSoft)
        .GetNode()
        .SetLocalPosition(0.0f, 180.0f);
    widgets::Icon(node, "CashIcon", "Coin", {130.0f, 130.0f})
        .GetNode()
        .SetLocalPosition(0.0f, 70.0f);

    // Two layers share the card's lower part, and just one is active at the start. Each has a
    // child named "CollectButton", so a search must go through the container's name to reach the
    // right one.
    engine::Node& plain = Layer(node, "IdleContainer");
    engine::Text& collectAmount = Amount(plain, "CollectAmount", -40.0f, 64.0f, palette::kCocoa);
    // Two buttons 250 wide centred at -145 and 145 cover -270 to -20 and 20 to 270, which leaves a
    // gap of 40 between them.
    engine::Button& collect = Button(plain, "CollectButton", "Collect", widgets::ButtonStyle::Buy,
                                     {250.0f, 110.0f}, {-145.0f, -210.0f});
    engine::Button& triple =
        Button(plain, "CollectMultipliedButton", "", widgets::ButtonStyle::Reward, {250.0f, 110.0f},
               {145.0f, -210.0f});
    // A child of the button, so its y of 22 is measured from the button's centre.
    widgets::Label(triple.GetNode(), "AdText", "Watch ad x3", {230.0f, 40.0f}, 26.0f,
                   palette::kTextOnAccent)
        .GetNode()
        .SetLocalPosition(0.0f, 22.0f);
    // The tripled sum sits on the ad button's face.
    engine::Text& multiplied =
        Amount(plain, "CollectMultipliedAmount", -228.0f, 34.0f, palette::kTextOnAccent);
    // Amount centres its text, so it is moved over to the button's x. It is a child of the layer,
    // not of the button: -228 is 18 below the button's centre at -210, under the ad label that
    // sits 22 above it.
    multiplied.GetNode().SetLocalPosition(145.0f, -228.0f);

    engine::Node& tripled = Layer(node, "TripleCollectContainer");
    engine::Text& tripledAmount = Amount(tripled, "TripleContainerCollectMultipliedAmount", -40.0f,
                                         72.0f, palette::kMustardDark);
    engine::Button& collectTripled =
        Button(tripled, "CollectButton", "Collect x3", widgets::ButtonStyle::Buy, {340.0f, 110.0f},
               {0.0f, -210.0f});
    // Hidden until the dialog switches containers through the references passed below.
    tripled.SetActive(false);

    dialog.SetParts({.idleContainer = plain.GetRef(),
                     .tripleCollectContainer = tripled.GetRef(),
                     .collectAmount = Component::RefTo(collectAmount),
                     .collectMultipliedAmount = Component::RefTo(multiplied),
                     .tripleContainerCollectMultipliedAmount = Component::RefTo(tripledAmount)});
    // The plain reference to the dialog holds because the buttons are below the card node that
    // carries it, so they are destroyed together.
    collect.OnTap = [&dialog] { dialog.CloseDialog(); };
    triple.OnTap = [&dialog] { dialog.CollectMultipliedIdleCash(); };
    collectTripled.OnTap = [&dialog] { dialog.CollectRewardedAdIdleCash(); };
    return dialog;
}

// Returns a dialog that already shows the price and the right button state. The caller supplies
// OnClosed if closing should do more than hide the card.
IdleManagerDialog& BuildIdleManagerDialog(engine::Node& canvas, Economy& economy,
                                          GameSettings& settings) {
    engine::Image& card = DialogCard(canvas, "IdleManagerDialog", {620.0f, 600.0f});
    engine::Node& node = card.GetNode();
    auto& dialog = node.AddComponent<IdleManagerDialog>(economy, settings);
    Title(node, "Hire a manager", 220.0f);
    widgets::Icon(node, "ManagerPicture", "IdleManager", {170.0f, 170.0f})
        .GetNode()
        .SetLocalPosition(0.0f, 70.0f);
    widgets::Label(node, "DescriptionText", "Your crews work on their own, even while you are away",
                   {540.0f, 90.0f}, 30.0f, palette::kCocoaSoft)
        .SetWrap(true);
    // The chain above ends in SetWrap, so the label is fetched again by name to be placed.
    node.Find("DescriptionText")->SetLocalPosition(0.0f, -60.0f);

    engine::Button& hire = Button(node, "HireButton", "", widgets::ButtonStyle::Reward,
                                  {330.0f, 110.0f}, {0.0f, -200.0f});
    // The price is a child of the button and moves with it. UpdateHireButton recolours it together
    // with the face.
    engine::Text& cost = widgets::Label(hire.GetNode(), "CostText", "0", {300.0f, 60.0f}, 42.0f,
                                        palette::kTextOnAccent);
    cost.SetWeight(engine::FontWeight::Bold);
    engine::Node& arrow =
        widgets::Icon(node, "TutorialArrow", "TutorialArrow", {90.0f, 90.0f}).GetNode();
    // This is the rest height that the dialog reads before the first bob. Measured from the
    // centres, the arrow's lower edge is at -125 and drops to -140 at the bob's far end of -95,
    // still 5 above the hire button's top edge at -145.
    arrow.SetLocalPosition(0.0f, -80.0f);
    arrow.SetActive(false);
    // An 80 unit square centred at (270, 260) reaches x 310 and y 300, exactly the top right
    // corner of the 620 by 600 card.
    engine::Button& close = Button(node, "CloseButton", "X", widgets::ButtonStyle::Accent,
                                   {80.0f, 80.0f}, {270.0f, 260.0f});

    dialog.SetParts(
        {.hireButton = Component::RefTo(hire),
         .hireButtonImage = Component::RefTo(*hire.GetNode().GetComponent<engine::Image>()),
         .costText = Component::RefTo(cost),
         .tutorialArrow = arrow.GetRef()});
    hire.OnTap = [&dialog] { dialog.PurchaseManager(); };
    close.OnTap = [&dialog] { dialog.Close(); };
    // The order matters: WorldCheck needs the cost text from SetParts and stores the world, and
    // UpdateHireButton returns early while no world is stored. Calling both here gives a freshly
    // opened dialog its price and state without waiting for a change of cash.
    dialog.WorldCheck();
    dialog.UpdateHireButton();
    return dialog;
}

// Only builds the look. The countdown and the switching between the two states belong to the
// component's Refresh, which the manager's view hook calls.
AllSpeedBoostButton& BuildAllSpeedBoostButton(engine::Node& canvas) {
    engine::Node& node = canvas.CreateChild("AllSpeedBoostButton");
    // Top right under the top bar, over the city's sky: clear of the crews'
    // lanes, the stations' trays and the up and down buttons.
    node.AddComponent<engine::UiRect>(Vec2{150.0f, 150.0f}, Vec2{1.0f, 1.0f}, Vec2{1.0f, 1.0f});
    // Counted from the canvas's top right corner, so negative values lead inwards: 24 to the left
    // and 180 down.
    node.SetLocalPosition(-24.0f, -180.0f);
    engine::Image& face = node.AddComponent<engine::Image>(palette::kMustard, 75.0f);
    face.SetGradient(palette::kMustardDark);
    face.SetShadow(palette::kPanelShadow, {0.0f, -6.0f}, 10.0f);
    node.AddComponent<engine::Button>();
    auto& button = node.AddComponent<AllSpeedBoostButton>();

    // The ready and not-ready icons share one spot, and so do the two texts below, so only one of
    // each pair should be active at a time.
    engine::Node& ready = widgets::Icon(node, "ReadyImage", "Lightning", {96.0f, 96.0f}).GetNode();
    ready.SetLocalPosition(0.0f, 12.0f);
    engine::Node& notReady =
        widgets::Icon(node, "NotReadyImage", "LightningOff", {96.0f, 96.0f}).GetNode();
    notReady.SetLocalPosition(0.0f, 12.0f);
    engine::Text& readyText =
        widgets::Label(node, "ReadyText", "Boost!", {140.0f, 40.0f}, 30.0f, palette::kTextOnAccent);
    readyText.SetWeight(engine::FontWeight::Bold);
    readyText.GetNode().SetLocalPosition(0.0f, -48.0f);
    engine::Text& remaining = widgets::Label(node, "RemainingTimeText", "", {140.0f, 40.0f}, 28.0f,
                                             palette::kTextOnAccent);
    remaining.SetWeight(engine::FontWeight::Bold);
    remaining.GetNode().SetLocalPosition(0.0f, -48.0f);
    engine::Slider& fill = widgets::ProgressBar(node, "FillBar", {120.0f, 16.0f});
    fill.GetNode().SetLocalPosition(0.0f, -78.0f);

    // Parts that are only switched are passed as nodes; the remaining time and the bar's value are
    // passed as components because their content changes.
    button.SetParts({.readyText = readyText.GetNode().GetRef(),
                     .remainingTimeText = Component::RefTo(remaining),
                     .fillBar = fill.GetNode().GetRef(),
                     .fillBarValue = Component::RefTo(fill),
                     .readyImage = ready.GetRef(),
                     .notReadyImage = notReady.GetRef()});
    // Starts inactive, so nothing shows before the refresh hook first runs.
    node.SetActive(false);
    return button;
}

// The returned pointers do not own the texts; they hold as long as the IdleDebug node exists.
IdleDebugTexts BuildIdleDebug(engine::Node& canvas) {
    engine::Node& node = canvas.CreateChild("IdleDebug");
    node.AddComponent<engine::UiRect>().Fill();
    IdleDebugTexts texts;
    float y = 300.0f;
    // Each pair joins a node name to the struct field that receives its text, so a new text needs
    // a field and a pair here.
    for (auto [name, slot] : {std::pair{"MinutesPassedText", &texts.minutesPassed},
                              std::pair{"StoredTimeText", &texts.storedTime},
                              std::pair{"CurrentTimeText", &texts.currentTime},
                              std::pair{"IdleCashRateText", &texts.idleCashRate}}) {
        *slot = &widgets::Label(node, name, "", {600.0f, 40.0f}, 24.0f);
        (*slot)->GetNode().SetLocalPosition(0.0f, y);
        // The rows land at 300, 256, 212 and 168; with labels 40 high that leaves 4 units between
        // them.
        y -= 44.0f;
    }
    // Only the parent is switched off. The texts can still be written while hidden, and activating
    // this one node shows all four.
    node.SetActive(false);
    return texts;
}

}  // namespace mg
