/*
 * Builds the level-up panel for one workstation and keeps its price, button and figures in step
 * with the cash. BuildWorkstationLevelDialog lays out named nodes, hands over the station and
 * calls SwitchOnDialog, which fills them and subscribes to the cash and to chef changes. A cash
 * change or a multiplier tap then runs UpdateCostAmountStatus, which stores the pending level
 * count and cost that LevelUpTapped later spends. The updating code finds its nodes by name, so a
 * renamed node is quietly skipped.
 */
#include "ui/dialogs/WorkstationLevelDialog.h"

#include "data/amounts/CurrencyUtil.h"
#include "economy/LevelPrices.h"
#include "economy/MultiplierUtil.h"
#include "economy/WorkstationFormulas.h"
#include "economy/WorldFormulas.h"
#include "engine/app/App.h"
#include "engine/render/Text.h"
#include "engine/scene/Node.h"
#include "engine/tween/BobbingArrow.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/look/IconLabelRow.h"
#include "game/look/Palette.h"
#include "game/look/Widgets.h"
#include "game/ports/DialogPort.h"
#include "simulation/visuals/DishTitle.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/dialogs/chefs/ChefPassiveEffects.h"
#include "ui/dialogs/chefs/ChefPicture.h"

#include <string>

namespace mg {
namespace {

using engine::Node;
using engine::Vec2;

// The multiplier the player chose last, kept on the canvas: the dialog is
// built afresh at every opening, the choice should not be.
struct RememberedLevelMultiplier final : engine::Component {
    Multiplier value = Multiplier::ONE;
};

constexpr Vec2 kPanelSize{660.0f, 1040.0f};
constexpr float kMultiplierRowY = -250.0f;
constexpr float kLevelUpY = -430.0f;
constexpr float kArrowRestY = -330.0f;
constexpr float kCostRowY = -340.0f;
constexpr float kCostCoinSize = 52.0f;
constexpr float kCostTextWidth = 360.0f;
// How far the arrow bobs towards the level-up button, and how long one way takes.
constexpr float kArrowBob = -40.0f;
constexpr double kArrowBobSeconds = 1.0;

// With a rest height of -330 and a bob of -40, topY comes to -370, which is lower on the panel
// than the rest height, because the button lies below the arrow.
engine::ArrowBob LevelUpArrowBob() {
    return {.restY = kArrowRestY, .topY = kArrowRestY + kArrowBob, .seconds = kArrowBobSeconds};
}
constexpr double kMarkerSeconds = 0.18;

// The returned strings are the node names given to the buttons in BuildLayout, not captions. They
// must match exactly, or the marker finds no target and stays put.
const char* ButtonFor(Multiplier multiplier) {
    switch (multiplier) {
        case Multiplier::TEN:
            return "Ten";
        case Multiplier::MAX:
            return "Max";
        default:
            return "One";
    }
}

const char* LabelFor(Multiplier multiplier) {
    switch (multiplier) {
        case Multiplier::TEN:
            return "x10";
        case Multiplier::MAX:
            return "Max";
        default:
            return "x1";
    }
}

engine::Text& PlacedLabel(Node& parent, std::string name, Vec2 at, Vec2 size, float fontSize,
                          Color colour, engine::HorizontalAlign align) {
    auto& text = widgets::Label(parent, std::move(name), "", size, fontSize, colour);
    text.SetAlignment(align);
    text.GetNode().SetLocalPosition(at);
    return text;
}

// One figure row: a caption on the left, the value now, and (when given) the
// gain after the level-up in green.
void StatRow(Node& dialog, float y, const char* caption, const char* value,
             const char* hypothetical) {
    // Here value and hypothetical are node names rather than texts: UpdateStats and
    // UpdateHypotheticalStats look them up to write the figures. The suffix, as in
    // "CookTimeCaption", keeps the caption from sharing the figure's name.
    PlacedLabel(dialog, std::string(value) + "Caption", {-150.0f, y}, {280.0f, 50.0f}, 30.0f,
                palette::kCocoaSoft, engine::HorizontalAlign::Left)
        .SetText(caption);
    PlacedLabel(dialog, value, {60.0f, y}, {180.0f, 50.0f}, 32.0f, palette::kCocoa,
                engine::HorizontalAlign::Right);
    if (hypothetical != nullptr) {
        PlacedLabel(dialog, hypothetical, {228.0f, y}, {130.0f, 50.0f}, 30.0f,
                    palette::kBuyGreenDark, engine::HorizontalAlign::Left);
    }
}

void BuildLayout(Node& dialog, WorkstationLevelDialog& component) {
    PlacedLabel(dialog, "TitleText", {0.0f, 450.0f}, {480.0f, 70.0f}, 52.0f, palette::kCocoa,
                engine::HorizontalAlign::Centre);
    PlacedLabel(dialog, "LevelText", {0.0f, 390.0f}, {400.0f, 46.0f}, 34.0f, palette::kCocoaSoft,
                engine::HorizontalAlign::Centre);

    auto& close = widgets::LabelButton(dialog, "CloseButton", {76.0f, 76.0f}, "X",
                                       widgets::ButtonStyle::Accent, 40.0f);
    close.GetNode().SetLocalPosition(kPanelSize.x / 2.0f - 56.0f, kPanelSize.y / 2.0f - 56.0f);
    close.OnTap = [&component] { component.CloseDialog(); };

    // The chef: a round plate with the face, the effects beside it.
    auto& plate =
        widgets::Panel(dialog, "ChefPlate", {190.0f, 190.0f}, palette::kPanelCreamDark, 95.0f);
    plate.GetNode().SetLocalPosition(-190.0f, 255.0f);
    auto& profile = widgets::Icon(dialog, "ProfileImageObject", "", {150.0f, 150.0f});
    profile.GetNode().SetLocalPosition(-190.0f, 255.0f);
    auto& chef = widgets::LabelButton(dialog, "ChefButton", {200.0f, 64.0f}, "Chef",
                                      widgets::ButtonStyle::Neutral, 30.0f);
    chef.GetNode().SetLocalPosition(-190.0f, 130.0f);
    chef.OnTap = [&component] { component.ChefButtonTap(); };
    auto& effects = BuildChefPassiveEffects(dialog, 320.0f, 26.0f);
    effects.GetNode().SetName("ChefPassiveEffectsObject");
    effects.GetNode().SetLocalPosition(120.0f, 240.0f);

    auto& stats = widgets::Panel(dialog, "StatsCard", {600.0f, 290.0f}, palette::kPanelCreamDark,
                                 palette::kRadiusMedium);
    stats.SetBlocksTaps(false);
    stats.GetNode().SetLocalPosition(0.0f, -55.0f);
    StatRow(dialog, 40.0f, "Cook time", "CookTime", nullptr);
    StatRow(dialog, -25.0f, "Ingredients", "IngredientUse", "HypotheticalIngredientUse");
    StatRow(dialog, -90.0f, "Dishes", "ProduceStatsText", "HypotheticalProduceStatsText");
    StatRow(dialog, -155.0f, "Income share", "ContributionAmountText",
            "HypotheticalContributionAmountText");

    // The value is what LevelMultiplierSelected takes, with 0 standing for Max, and the name is
    // what ButtonFor returns. A new choice needs an entry here and a case in both of those and in
    // LabelFor.
    const struct {
        const char* name;
        const char* label;
        float x;
        int value;
    } choices[] = {{"One", "x1", -200.0f, 1}, {"Ten", "x10", 0.0f, 10}, {"Max", "Max", 200.0f, 0}};
    for (const auto& choice : choices) {
        auto& button = widgets::LabelButton(dialog, choice.name, {180.0f, 72.0f}, choice.label,
                                            widgets::ButtonStyle::Neutral, 32.0f);
        button.GetNode().SetLocalPosition(choice.x, kMultiplierRowY);
        const int value = choice.value;
        button.OnTap = [&component, value] { component.LevelMultiplierSelected(value); };
    }
    // The marker sits over the chosen button; taps go through it to the buttons.
    auto& marker = widgets::Panel(dialog, "SelectedMultiplierButton", {186.0f, 78.0f},
                                  palette::kMustard, palette::kRadiusMedium);
    marker.SetGradient(palette::kMustardDark);
    marker.SetBlocksTaps(false);
    marker.GetNode().SetLocalPosition(-200.0f, kMultiplierRowY);
    auto& markerText = widgets::Label(marker.GetNode(), "SelectedMultiplierButtonText", "x1",
                                      {170.0f, 60.0f}, 34.0f, palette::kTextOnAccent);
    markerText.SetShadow(palette::kPanelShadow, {0.0f, -2.5f});

    // The price: the coin and the figure centred as a pair over the button.
    auto& coin = widgets::Icon(dialog, "CostCoin", "Coin", {kCostCoinSize, kCostCoinSize});
    coin.GetNode().SetLocalPosition(0.0f, kCostRowY);
    auto& cost = PlacedLabel(dialog, "CostText", {0.0f, kCostRowY}, {kCostTextWidth, 60.0f}, 46.0f,
                             palette::kCocoa, engine::HorizontalAlign::Left);
    dialog.AddComponent<IconLabelRow>().SetParts({.icon = &coin.GetNode(),
                                                  .iconWidth = kCostCoinSize,
                                                  .label = &cost,
                                                  .maxLabelWidth = kCostTextWidth,
                                                  .gap = 14.0f});

    auto& levelUp = widgets::LabelButton(dialog, "LevelUpButton", {440.0f, 100.0f}, "Level up",
                                         widgets::ButtonStyle::Buy, 42.0f);
    levelUp.GetNode().SetLocalPosition(0.0f, kLevelUpY);
    // LabelButton calls its text node "Label"; UpdateCostAmountStatus looks for the new name as
    // "LevelUpButton/LevelUpText". The chef button keeps the default, and UpdateStats uses
    // "ChefButton/Label".
    levelUp.GetNode().Find("Label")->SetName("LevelUpText");
    levelUp.OnTap = [&component] { component.LevelUpTapped(); };

    auto& arrow = widgets::Icon(dialog, "TutorialArrow", "PointingHand", {80.0f, 80.0f});
    arrow.GetNode().SetLocalPosition(170.0f, kArrowRestY);
    arrow.GetNode().SetActive(false);
}

}  // namespace

// Matches by address, not by name or content, so the argument has to be the very record a world
// holds; a copy of it would fall through to the selected world.
std::shared_ptr<WorldData> WorldHolding(Economy& economy, const WorkstationData& workstation) {
    for (const auto& world : economy.AllWorlds) {
        for (const auto& station : world->workstationList) {
            if (station.get() == &workstation) {
                return world;
            }
        }
    }
    return economy.SelectedWorld();
}

engine::Text* WorkstationLevelDialog::TextAt(std::string_view path) const {
    Node* node = GetNode().Find(path);
    return node != nullptr ? node->GetComponent<engine::Text>() : nullptr;
}

// False when no station is set, so a false result does not prove there is one: callers that go on
// to use Workstation check it separately.
bool WorkstationLevelDialog::AtTopLevel() const {
    return Workstation != nullptr && Workstation->level >= MultiplierUtil::kMaxLevel;
}

// A repeated call refreshes the texts and shows the node, then stops at shownBefore_, so the
// multiplier is not restored twice and the cash is not subscribed to again. Without a station it
// does nothing.
void WorkstationLevelDialog::SwitchOnDialog() {
    if (Workstation == nullptr) {
        return;
    }
    // Resolved before SetupDialog, because UpdateStats needs the world for the income share and
    // the chef's picture.
    if (world == nullptr) {
        world = WorldHolding(economy_, *Workstation);
    }
    SetupDialog();
    GetNode().SetActive(true);
    if (shownBefore_) {
        return;
    }
    shownBefore_ = true;
    Node* canvas = GetNode().Parent();
    auto* memory = canvas != nullptr ? canvas->GetComponent<RememberedLevelMultiplier>() : nullptr;
    if (memory == nullptr) {
        // The very first showing in this scene: x1, with its click.
        if (canvas != nullptr) {
            // Added before LevelMultiplierSelected runs, since that call writes the choice into
            // it. With no canvas the dialog still works, but the choice is not kept.
            canvas->AddComponent<RememberedLevelMultiplier>();
        }
        SelectedMultiplier = Multiplier::ONE;
        LevelMultiplierSelected(1);
    } else {
        // The marker is already on the kept choice: it appears there, it does
        // not slide over from x1.
        SelectedMultiplier = memory->value;
        PlaceMarkerOn(ButtonFor(SelectedMultiplier));
        if (auto* label = TextAt("SelectedMultiplierButton/SelectedMultiplierButtonText")) {
            label->SetText(LabelFor(SelectedMultiplier));
        }
        // SetupDialog priced the level-up with the default x1, so the price has to be worked out
        // again now that the remembered multiplier is in place.
        UpdateCostAmountStatus();
    }
    cash_ = economy_.netWorth.Subscribe([this](const std::string&) {
        CheckTutorialArrow();
        UpdateCostAmountStatus();
    });
}

void WorkstationLevelDialog::SetupDialog() {
    if (auto* title = TextAt("TitleText")) {
        title->SetText(DishTitle(Workstation->stationName));
    }
    if (auto* level = TextAt("LevelText")) {
        level->SetText("Level " + std::to_string(Workstation->level));
    }
    // The bool is ignored because UpdateStats reads the assigned chef from the station itself.
    // This is what redraws the picture and effects when the station reports a chef change while
    // the dialog is open.
    chef_ = Workstation->chefUpdated.Subscribe([this](bool) { UpdateStats(); });
    UpdateCostAmountStatus();
    UpdateStats();
}

void WorkstationLevelDialog::LevelMultiplierSelected(int multiplier) {
    const char* label = "";
    switch (multiplier) {
        case 0:
            SelectedMultiplier = Multiplier::MAX;
            label = "Max";
            break;
        case 10:
            SelectedMultiplier = Multiplier::TEN;
            label = "x10";
            break;
        case 1:
            SelectedMultiplier = Multiplier::ONE;
            label = "x1";
            break;
        default:
            break;
    }
    // A non-empty label means the number was one of the three known choices. For a 5, say, the
    // marker stays where it is and the remembered choice is kept.
    if (*label != '\0') {
        MoveMarkerTo(ButtonFor(SelectedMultiplier));
        if (Node* canvas = GetNode().Parent()) {
            if (auto* memory = canvas->GetComponent<RememberedLevelMultiplier>()) {
                memory->value = SelectedMultiplier;
            }
        }
    }
    if (auto* text = TextAt("SelectedMultiplierButton/SelectedMultiplierButtonText")) {
        text->SetText(label);
    }
    PlayDialogSound(*this, "secondClick");
    if (Workstation != nullptr && !AtTopLevel()) {
        UpdateCostAmountStatus();
    }
}

void WorkstationLevelDialog::PlaceMarkerOn(std::string_view button) {
    Node* marker = GetNode().Find("SelectedMultiplierButton");
    Node* target = GetNode().Find(button);
    if (marker == nullptr || target == nullptr) {
        return;
    }
    // A slide still running would carry the marker away again on a later frame, so it is stopped
    // before the position is set.
    if (HasApp()) {
        GetApp().Tweens().Kill(marker);
    }
    marker->SetLocalPosition(target->LocalPosition());
}

void WorkstationLevelDialog::MoveMarkerTo(std::string_view button) {
    Node* marker = GetNode().Find("SelectedMultiplierButton");
    Node* target = GetNode().Find(button);
    if (marker == nullptr || target == nullptr) {
        return;
    }
    // A slide needs the app's tween manager and a node in the live tree. Failing either, the
    // marker jumps, so it ends up in the right place all the same.
    if (!HasApp() || !marker->IsInLiveTree()) {
        PlaceMarkerOn(button);
        return;
    }
    auto& tweens = GetApp().Tweens();
    tweens.Kill(marker);
    tweens.LocalMove(*marker, target->LocalPosition(), kMarkerSeconds)
        .SetEase(engine::Ease::OutCubic);
}

// The one place where the price, the pending level count and the button state are set. It runs on
// opening, after a multiplier choice, on a cash change and after a level-up, and ends by redrawing
// the gains, which depend on the pending count.
void WorkstationLevelDialog::UpdateCostAmountStatus() {
    if (Workstation == nullptr) {
        return;
    }
    const BigDouble cash = BigDouble::Parse(economy_.netWorth.Value());
    const PendingLevelUp pending =
        PendingLevelUpOf(LevelCurveOf(*Workstation), cash, SelectedMultiplier);
    LevelAmountToIncrease = pending.levels;
    CostAmount = pending.cost;

    std::string buttonText = "Level up";
    if (SelectedMultiplier == Multiplier::MAX) {
        // A pending count of 0 is shown as 1, as UpdateHypotheticalStats and LevelUpTapped also
        // treat it: with Max, a count of 0 reads "Level up x1" and a count of 7 reads "Level up
        // x7".
        buttonText += " x" + std::to_string(LevelAmountToIncrease == 0 ? 1 : LevelAmountToIncrease);
    }
    if (auto* text = TextAt("LevelUpButton/LevelUpText")) {
        text->SetText(AtTopLevel() ? "Top level" : buttonText);
    }

    // One flag drives the price colour, the button's face and whether it takes taps. The top level
    // forces it to false, however much cash there is.
    const bool affordable = economy_.CanPurchaseAmount(CostAmount) && !AtTopLevel();
    if (auto* cost = TextAt("CostText")) {
        cost->SetColor(affordable ? palette::kBuyGreenDark : palette::kTomatoDark);
        cost->SetText(CurrencyUtil::Display(CostAmount));
    }
    if (auto* costRow = GetComponent<IconLabelRow>()) {
        costRow->Arrange();
    }
    if (Node* button = GetNode().Find("LevelUpButton")) {
        if (auto* face = button->GetComponent<engine::Image>()) {
            face->SetColor(affordable ? palette::kBuyGreen : palette::kDisabled);
            face->SetGradient(affordable ? palette::kBuyGreenDark : palette::kDisabledDark);
        }
        if (auto* tap = button->GetComponent<engine::Button>()) {
            tap->SetInteractable(affordable);
        }
    }
    UpdateHypotheticalStats();
}

// Shows the figures for the current level; the gains beside them belong to
// UpdateHypotheticalStats. It must be called after a level or chef change, because the cash
// subscription does not run it.
void WorkstationLevelDialog::UpdateStats() {
    if (Workstation == nullptr) {
        return;
    }
    const ChefData* chef = Workstation->HasAssignedChef() ? Workstation->chef.get() : nullptr;
    if (Node* effects = GetNode().Find("ChefPassiveEffectsObject")) {
        if (auto* block = effects->GetComponent<ChefPassiveEffects>()) {
            block->UpdateDisplay(chef);
        }
    }
    if (Node* profile = GetNode().Find("ProfileImageObject")) {
        const WorldType type =
            world != nullptr && world->LoadedWorld() ? world->CurrentWorld() : WorldType::NONE;
        const std::string picture = ChefProfilePicture(chef, type);
        profile->SetActive(!picture.empty());
        if (auto* image = profile->GetComponent<engine::Image>()) {
            image->SetPicture(picture);
        }
    }
    if (auto* text = TextAt("ChefButton/Label")) {
        text->SetText(chef != nullptr ? "Chefs" : "Hire chef");
    }
    if (world != nullptr) {
        if (auto* text = TextAt("ContributionAmountText")) {
            text->SetText(EconomyContribution(*world, *Workstation));
        }
    }
    if (auto* text = TextAt("CookTime")) {
        text->SetText(CookTimeDescription(*Workstation));
    }
    if (auto* text = TextAt("IngredientUse")) {
        text->SetText(IngredientUseDescription(*Workstation));
    }
    if (auto* text = TextAt("ProduceStatsText")) {
        text->SetText(ProduceRateDecription(*Workstation));
    }
}

void WorkstationLevelDialog::UpdateHypotheticalStats() {
    // At level 12 a pending count of 10 gives target 22, while a count of 0 gives 13, so the gain
    // from a single level is still shown when none is pending.
    const std::int32_t target =
        Workstation->level + (LevelAmountToIncrease == 0 ? 1 : LevelAmountToIncrease);
    if (auto* text = TextAt("HypotheticalIngredientUse")) {
        text->SetText(HypotheticalFirstProductionAmountIncrease(*Workstation, target));
    }
    if (auto* text = TextAt("HypotheticalProduceStatsText")) {
        text->SetText(HypotheticalSecondProductionAmountIncrease(*Workstation, target));
    }
    if (world != nullptr) {
        if (auto* text = TextAt("HypotheticalContributionAmountText")) {
            text->SetText(HypotheticalEconomyContribution(*world, *Workstation, target));
        }
    }
}

void WorkstationLevelDialog::LevelUpTapped() {
    if (Workstation == nullptr || AtTopLevel()) {
        return;
    }
    if (!economy_.CanPurchaseAmount(CostAmount)) {
        PresentNeedMoreCash(*this);
        return;
    }
    // The first successful level-up ends the tutorial. The flag is set before the cash is spent
    // because the cash notification runs CheckTutorialArrow, which could otherwise show the arrow
    // again.
    if (!settings_.WorkstationDialogLevelUpTutorialShown) {
        HideTutorialArrow();
        settings_.WorkstationDialogLevelUpTutorialShown = true;
    }
    PlayDialogSound(*this, "coin");
    // Raised before the payment, so that the re-pricing set off by the payment starts from the new
    // level: from level 7 with 10 pending, it prices from 17.
    Workstation->level += LevelAmountToIncrease == 0 ? 1 : LevelAmountToIncrease;
    if (auto* level = TextAt("LevelText")) {
        level->SetText("Level " + std::to_string(Workstation->level));
    }
    // The subtraction notifies the cash, which re-prices the dialog for the
    // new level before the stats below are redrawn.
    const std::string paid = CostAmount;
    // The payment uses a copy because the notification runs UpdateCostAmountStatus, which assigns
    // a new CostAmount while the subtraction is still under way.
    economy_.SubtractFromNetWorth(paid);
    UpdateCostAmountStatus();
    UpdateStats();
    PlayDialogSound(*this, "click");
}

// Without an app or a registered dialog port the tap ends after its sound. This dialog does not
// close itself here; its chefUpdated subscription picks up a later change.
void WorkstationLevelDialog::ChefButtonTap() {
    PlayDialogSound(*this, "secondClick");
    if (Workstation == nullptr || !HasApp()) {
        return;
    }
    if (auto* dialogs = GetApp().Services().Find<DialogPort>()) {
        DialogContext context;
        context.subject = Workstation;
        dialogs->OpenDialog("HireChefDialogObject", std::move(context));
    }
}

void WorkstationLevelDialog::CloseDialog() {
    PlayDialogSound(*this, "secondClick");
    CloseOwnDialog(*this, kName, GetNode());
}

// The arrow is due while WorkstationLevelUpTutorialShown is set and
// WorkstationDialogLevelUpTutorialShown is not. Within that window it follows the cash: hidden
// when the stored cost is out of reach, shown once it is covered.
void WorkstationLevelDialog::CheckTutorialArrow() {
    if (!settings_.WorkstationLevelUpTutorialShown ||
        settings_.WorkstationDialogLevelUpTutorialShown) {
        return;
    }
    if (!economy_.CanPurchaseAmount(CostAmount)) {
        HideTutorialArrow();
        return;
    }
    ShowTutorialArrow();
}

void WorkstationLevelDialog::ShowTutorialArrow() {
    if (Node* arrow = GetNode().Find("TutorialArrow")) {
        engine::ShowBobbingArrow(HasApp() ? &GetApp().Tweens() : nullptr, *arrow,
                                 LevelUpArrowBob());
    }
}

void WorkstationLevelDialog::HideTutorialArrow() {
    if (Node* arrow = GetNode().Find("TutorialArrow")) {
        engine::HideBobbingArrow(HasApp() ? &GetApp().Tweens() : nullptr, *arrow,
                                 LevelUpArrowBob());
    }
}

// Both callbacks capture this, while the economy and the station can live on after the dialog.
// Resetting them here keeps a later cash or chef change from calling into a destroyed component.
void WorkstationLevelDialog::OnDestroy() {
    cash_.Reset();
    chef_.Reset();
}

engine::Node& BuildWorkstationLevelDialog(engine::Node& canvas, Economy& economy,
                                          GameSettings& settings,
                                          std::shared_ptr<WorkstationData> workstation,
                                          std::shared_ptr<WorldData> world) {
    auto& panel = widgets::Panel(canvas, std::string(WorkstationLevelDialog::kName), kPanelSize);
    Node& dialog = panel.GetNode();
    auto& component = dialog.AddComponent<WorkstationLevelDialog>(economy, settings);
    BuildLayout(dialog, component);
    component.Workstation = std::move(workstation);
    component.world = std::move(world);
    // Comes last because it needs the nodes from BuildLayout and the station set above. With a
    // null station it returns at once, leaving the laid-out panel without figures.
    component.SwitchOnDialog();
    return dialog;
}

}  // namespace mg
