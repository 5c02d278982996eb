/*
 * Builds the hire dialog's nodes and runs what happens on them. BuildHireChefDialog makes the
 * panel, adds the component, lays out the children by name, and then HireChefDialogDisplayed fills
 * them; the methods later find those children again by the same names. Row taps and a fresh hire
 * for an empty station go through ChefRowAssignButtonTap, which either seats the chef at once or
 * asks first when another station holds them. Seating and unseating change the station and chef
 * records, then redraw the list and the card from them. The selected tab, station and world are
 * the state these paths share.
 */
#include "ui/dialogs/chefs/HireChefDialogObject.h"

#include "chefs/ChefRules.h"
#include "chefs/SuperChefs.h"
#include "chefs/WorldChefs.h"
#include "data/amounts/CurrencyUtil.h"
#include "data/amounts/StringUtils.h"
#include "economy/WorkstationFormulas.h"
#include "engine/app/App.h"
#include "engine/render/Text.h"
#include "engine/scene/Node.h"
#include "engine/tween/BobbingArrow.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/analytics/EventLogger.h"
#include "game/look/IconLabelRow.h"
#include "game/look/Palette.h"
#include "game/look/Widgets.h"
#include "game/ports/DialogPort.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/dialogs/chefs/ChefDetail.h"
#include "ui/dialogs/chefs/HireChefScrollComponent.h"

#include <array>
#include <utility>

namespace mg {
namespace {

using engine::Node;
using engine::Vec2;

// Positions below are measured from the panel's centre, so its edges lie at x = ±340 and y = ±590.
constexpr Vec2 kPanelSize{680.0f, 1180.0f};
constexpr float kTabsY = 215.0f;
constexpr float kHireY = -515.0f;
constexpr float kHireCostY = -425.0f;
constexpr float kHireCoinSize = 44.0f;
constexpr float kHireCostWidth = 240.0f;
// The arrow rests at -515 + 85 = -430. The bob is negative, so its other end is -454, nearer the
// button, whose upper edge is at -515 + 46 = -469.
constexpr float kHireArrowRestY = kHireY + 85.0f;
constexpr float kArrowBob = -24.0f;

engine::ArrowBob HireArrowBob() {
    return {.restY = kHireArrowRestY, .topY = kHireArrowRestY + kArrowBob, .seconds = 1.0};
}

// Ties a tab's node name and caption to the chef kind it lists. The order of kTabs matters twice:
// it places the tabs from left to right, and a tab's position in it is the index that TabTap
// receives.
struct TabLook {
    const char* node;
    const char* label;
    ChefType type;
};
constexpr std::array<TabLook, 4> kTabs{{
    {"CookSpeedTab", "Speed", ChefType::CookSpeed},
    {"IngredientsReducedTab", "Savings", ChefType::IngredientsReduced},
    {"ProductionIncreasedTab", "Income", ChefType::ProductionIncreased},
    {"SuperChefTab", "Super", ChefType::Super},
}};

float TabHeight(bool selected) {
    return selected ? HireChefDialogObject::kSelectedTabHeight : HireChefDialogObject::kTabHeight;
}

// Gives null both when the path finds no node and when the node has no text, so callers need a
// single test before writing.
engine::Text* TextAt(const Node& root, std::string_view path) {
    Node* node = root.Find(path);
    return node != nullptr ? node->GetComponent<engine::Text>() : nullptr;
}

bool IsSuperChef(const ChefData& chef) {
    return chef.ChefType == ChefType::Super;
}

// The station whose chef works at the same station as `chef`, other than `here`.
std::shared_ptr<WorkstationData> HolderIn(const WorldData& world, const ChefData& chef,
                                          const std::string& here) {
    // The null tests come before the name comparisons because both a station slot and its chef may
    // be empty. A chef with no station, or one whose station is `here`, matches nothing and gives
    // null. The loop does not stop at a match, so the last one found is returned.
    std::shared_ptr<WorkstationData> found;
    for (const auto& station : world.workstationList) {
        if (station != nullptr && station->chef != nullptr && IsAssignedToStation(chef) &&
            chef.AssignedStation == station->chef->AssignedStation &&
            chef.AssignedStation != here) {
            found = station;
        }
    }
    return found;
}

// Creates the children once, in their resting state, and wires the taps. The handlers hold the
// component by reference, which works because it sits on the same dialog node that owns the
// buttons. Node names given here are the keys later lookups use, so renaming one means changing
// its Find call too.
void BuildLayout(Node& dialog, HireChefDialogObject& component, Economy& economy,
                 GameSettings& settings) {
    auto& title = widgets::Label(dialog, "TitleText", "Chefs", {400.0f, 64.0f}, 50.0f);
    title.GetNode().SetLocalPosition(0.0f, kPanelSize.y / 2.0f - 58.0f);
    auto& close = widgets::LabelButton(dialog, "CloseButton", {76.0f, 76.0f}, "X",
                                       widgets::ButtonStyle::Accent, 40.0f);
    close.GetNode().SetLocalPosition(kPanelSize.x / 2.0f - 56.0f, kPanelSize.y / 2.0f - 56.0f);
    close.OnTap = [&component] { component.HireChefDialogClosed(); };

    auto& caption = widgets::Label(dialog, "AssignedCaption", "Working here", {400.0f, 36.0f},
                                   28.0f, palette::kCocoaSoft);
    caption.GetNode().SetLocalPosition(0.0f, 476.0f);
    auto& card = BuildChefDetail(dialog, "AssignedChef", {620.0f, 170.0f});
    card.GetNode().SetLocalPosition(0.0f, 376.0f);
    // The card for the chef already working here has its own handler, which unassigns. Rows in the
    // list report to ChefRowAssignButtonTap instead, which assigns.
    card.OnAssignButtonTap = [&component](std::shared_ptr<ChefData> chef) {
        component.ChefDetailAssignButtonTap(std::move(chef));
    };

    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        auto& tab = widgets::LabelButton(dialog, kTabs[i].node, {150.0f, TabHeight(false)},
                                         kTabs[i].label, widgets::ButtonStyle::Neutral, 28.0f);
        if (auto* rect = tab.GetNode().GetComponent<engine::UiRect>()) {
            rect->SetPivot({0.5f, 0.0f});  // tabs grow upwards from the list's edge
        }
        // The four centres come out at x = -237, -79, 79 and 237. With tabs 150 wide, that leaves
        // gaps of 8. The y of 215 is the list card's top edge, -85 + 600 / 2.
        tab.GetNode().SetLocalPosition(-237.0f + 158.0f * static_cast<float>(i), kTabsY);
        // Copied into the lambda by value; a reference to the loop counter would dangle once the
        // loop ends.
        const int index = static_cast<int>(i);
        tab.OnTap = [&component, index] { component.TabTap(index); };
    }

    auto& list = widgets::Panel(dialog, "ListCard", {640.0f, 600.0f}, palette::kPanelCreamDark,
                                palette::kRadiusMedium);
    list.SetBlocksTaps(false);
    list.GetNode().SetLocalPosition(0.0f, -85.0f);
    // Shares the backing card's centre but is smaller, 630 by 580 inside 640 by 600, so rows keep
    // a margin of 5 at the sides and 10 at top and bottom.
    BuildHireChefList(dialog, {630.0f, 580.0f}, economy, settings)
        .GetNode()
        .SetLocalPosition(0.0f, -85.0f);
    auto& none =
        widgets::Label(dialog, "NoSuperChefText", "No super chefs yet.\nFind them in the shop!",
                       {520.0f, 140.0f}, 32.0f, palette::kCocoaSoft);
    none.SetWrap(true);
    none.GetNode().SetLocalPosition(0.0f, -85.0f);
    // Starts hidden; UpdateTabs decides when it shows. The other empty-list label, at the same
    // spot, is decided by RebuildRows.
    none.GetNode().SetActive(false);
    // The other tabs' word for an empty list; the super tab has its own.
    auto& empty = widgets::Label(dialog, "EmptyChefListText", "No chefs here yet.\nHire one below!",
                                 {520.0f, 140.0f}, 32.0f, palette::kCocoaSoft);
    empty.SetWrap(true);
    empty.GetNode().SetLocalPosition(0.0f, -85.0f);
    empty.GetNode().SetActive(false);

    // The price: the coin and the figure centred as a pair over the button.
    auto& coin = widgets::Icon(dialog, "HireCostCoin", "Coin", {kHireCoinSize, kHireCoinSize});
    coin.GetNode().SetLocalPosition(0.0f, kHireCostY);
    auto& cost = widgets::Label(dialog, "HireCostText", "", {kHireCostWidth, 52.0f}, 40.0f);
    cost.SetAlignment(engine::HorizontalAlign::Left);
    cost.GetNode().SetLocalPosition(0.0f, kHireCostY);
    // The row component goes on the dialog node itself, which is why UpdateHireCost can fetch it
    // with a plain GetComponent. It places the coin and the figure, so the zero x positions given
    // above are just starting values.
    dialog.AddComponent<IconLabelRow>().SetParts({.icon = &coin.GetNode(),
                                                  .iconWidth = kHireCoinSize,
                                                  .label = &cost,
                                                  .maxLabelWidth = kHireCostWidth,
                                                  .gap = 12.0f});
    auto& hire = widgets::LabelButton(dialog, "HireButton", {380.0f, 92.0f}, "Hire chef",
                                      widgets::ButtonStyle::Buy, 40.0f);
    hire.GetNode().SetLocalPosition(0.0f, kHireY);
    hire.OnTap = [&component] { component.HireChef(); };
    auto& arrow = widgets::Icon(dialog, "HireButtonTutorialArrow", "PointingHand", {76.0f, 76.0f});
    arrow.GetNode().SetLocalPosition(150.0f, kHireArrowRestY);
    arrow.GetNode().SetActive(false);
}

}  // namespace

// Looks the list up by name on each call rather than keeping a pointer. Null means the node or its
// component is absent, and callers skip their list work then.
HireChefScrollComponent* HireChefDialogObject::List() const {
    Node* list = GetNode().Find("ChefList");
    return list != nullptr ? list->GetComponent<HireChefScrollComponent>() : nullptr;
}

ChefDetail* HireChefDialogObject::AssignedCard() const {
    Node* card = GetNode().Find("AssignedChef");
    return card != nullptr ? card->GetComponent<ChefDetail>() : nullptr;
}

// Resets the dialog for a station and fills it. The station must be stored before the card and the
// rows are drawn, since both read it. The layout must already exist, because everything here is
// found by node name.
void HireChefDialogObject::HireChefDialogDisplayed(std::shared_ptr<WorkstationData> workstation) {
    SelectedChefTypeTab = ChefType::CookSpeed;
    GetNode().SetActive(true);
    SelectedWorkstation = std::move(workstation);
    // The name passed with the notice is ignored; the world record itself is fetched again, so
    // later hires and price checks work on the newly selected world.
    world_ = wiring_.economy.SelectedWorldName.Subscribe(
        [this](const std::string&) { world = wiring_.economy.SelectedWorld(); });
    CheckSelectedWorkstationChef();
    if (auto* list = List()) {
        list->OnAssignButtonTap = [this](std::shared_ptr<ChefData> chef) {
            ChefRowAssignButtonTap(std::move(chef));
        };
    }
    RebuildRows();
    CheckHireChefTutorial();
    UpdateTabs();
    // A change in cash can turn the price affordable or not, so the price colour and the hire
    // button are worked out again on each notice.
    cash_ = wiring_.economy.netWorth.Subscribe([this](const std::string&) { UpdateHireCost(); });
}

// Shows the card for a staffed station and hides it for an empty one. The staffed test comes first
// because the lines after it dereference the station's chef. Without a card or a station nothing
// is changed.
void HireChefDialogObject::CheckSelectedWorkstationChef() {
    ChefDetail* card = AssignedCard();
    if (card == nullptr || SelectedWorkstation == nullptr) {
        return;
    }
    const bool staffed = SelectedWorkstation->HasAssignedChef();
    card->GetNode().SetActive(staffed);
    if (!staffed) {
        return;
    }
    // Falls back to NONE when there is no world or it has not loaded, so CurrentWorld is asked
    // only of a loaded world.
    card->worldType =
        world != nullptr && world->LoadedWorld() ? world->CurrentWorld() : WorldType::NONE;
    card->SetChef(SelectedWorkstation->chef);
    card->UpdateDetailForWorkstation(*SelectedWorkstation);
}

// Refills the list for the current station and tab. The empty label is set afterwards because
// RowCount describes the rows UpdateRows has just made. The super tab is left out since UpdateTabs
// shows its own message in the same place.
void HireChefDialogObject::RebuildRows() {
    HireChefScrollComponent* list = List();
    if (list != nullptr) {
        list->UpdateRows(SelectedWorkstation, SelectedChefTypeTab);
    }
    if (Node* empty = GetNode().Find("EmptyChefListText")) {
        empty->SetActive(list != nullptr && list->RowCount() == 0 &&
                         SelectedChefTypeTab != ChefType::Super);
    }
}

void HireChefDialogObject::TabTap(int index) {
    // An index outside the table keeps the current tab, yet the sound and the redraw still happen.
    if (index >= 0 && index < static_cast<int>(kTabs.size())) {
        SelectedChefTypeTab = kTabs[static_cast<std::size_t>(index)].type;
    }
    PlayDialogSound(*this, "secondClick");
    UpdateTabs();
    RebuildRows();
}

// Repaints the tabs from SelectedChefTypeTab, so it must run after that field changes. It does not
// touch the rows; TabTap and HireChef call RebuildRows alongside it.
void HireChefDialogObject::UpdateTabs() {
    for (const TabLook& look : kTabs) {
        Node* tab = GetNode().Find(look.node);
        if (tab == nullptr) {
            continue;
        }
        const bool selected = look.type == SelectedChefTypeTab;
        if (auto* face = tab->GetComponent<engine::Image>()) {
            // Selection is tested before the kind, so a selected super tab turns mustard like the
            // others and is violet only while unselected.
            if (selected) {
                face->SetColor(palette::kMustard);
                face->SetGradient(palette::kMustardDark);
            } else if (look.type == ChefType::Super) {
                face->SetColor(palette::kSuperCashViolet);
                face->SetGradient(palette::kSuperCashViolet);
            } else {
                face->SetColor(palette::kPanelCream);
                face->SetGradient(palette::kPanelCreamDark);
            }
        }
        if (auto* label = TextAt(*tab, "Label")) {
            const bool light = selected || look.type == ChefType::Super;
            label->SetColor(light ? palette::kTextOnAccent : palette::kCocoa);
        }
        if (auto* rect = tab->GetComponent<engine::UiRect>()) {
            // Only the height changes, between about 64.7 and 77.1. Because the pivot is on the
            // bottom edge, the extra 12.4 or so goes upwards and the tab stays on the list.
            rect->SetSizeDelta({rect->SizeDelta().x, TabHeight(selected)});
        }
    }
    if (Node* none = GetNode().Find("NoSuperChefText")) {
        none->SetActive(SelectedChefTypeTab == ChefType::Super && !HasSuperChefs(wiring_.economy));
    }
}

// Works out the price once and uses the same string for the cash check and the label, so the
// colour, the button and the figure agree. Without a world or its hiring data, the last price
// shown stays as it was.
void HireChefDialogObject::UpdateHireCost() {
    if (world == nullptr || world->hiringData == nullptr) {
        return;
    }
    const std::string cost = HireCost(*world->hiringData).ToString();
    const bool affordable = wiring_.economy.CanPurchaseAmount(cost);
    if (auto* text = TextAt(GetNode(), "HireCostText")) {
        text->SetText(CurrencyUtil::Display(cost));
        text->SetColor(affordable ? palette::kBuyGreenDark : palette::kTomatoDark);
    }
    // Must follow SetText: the new figure may be wider or narrower, and the pair is centred by its
    // width.
    if (auto* costRow = GetComponent<IconLabelRow>()) {
        costRow->Arrange();
    }
    if (Node* button = GetNode().Find("HireButton")) {
        if (auto* tap = button->GetComponent<engine::Button>()) {
            // The button is disabled together with its grey face, so an unaffordable price cannot
            // be tapped through to HireChef.
            tap->SetInteractable(affordable);
        }
        if (auto* face = button->GetComponent<engine::Image>()) {
            face->SetColor(affordable ? palette::kBuyGreen : palette::kDisabled);
            face->SetGradient(affordable ? palette::kBuyGreenDark : palette::kDisabledDark);
        }
    }
}

// Points the arrow at the hire button until the tutorial has been completed, and only when a hire
// can be paid for now. It runs once per opening, from HireChefDialogDisplayed.
void HireChefDialogObject::CheckHireChefTutorial() {
    if (wiring_.settings.HireChefButtonTutorialShown || world == nullptr ||
        world->hiringData == nullptr) {
        return;
    }
    if (!wiring_.economy.CanPurchaseAmount(HireCost(*world->hiringData).ToString())) {
        return;
    }
    if (Node* arrow = GetNode().Find("HireButtonTutorialArrow")) {
        // Without an app there is no tween manager, so null is handed over. The hiding call passes
        // the same HireArrowBob values, so both ends describe one movement.
        engine::ShowBobbingArrow(HasApp() ? &GetApp().Tweens() : nullptr, *arrow, HireArrowBob());
    }
}

// Runs after a successful hire, whether or not the arrow was showing. The settings flag is both
// the guard and the record: once it is set, later hires return at the top and the events are not
// sent again.
void HireChefDialogObject::CompleteHireChefButtonTutorial() {
    if (wiring_.settings.HireChefButtonTutorialShown) {
        return;
    }
    if (Node* arrow = GetNode().Find("HireButtonTutorialArrow")) {
        engine::HideBobbingArrow(HasApp() ? &GetApp().Tweens() : nullptr, *arrow, HireArrowBob());
    }
    wiring_.settings.HireChefButtonTutorialShown = true;
    EventLogger::GANewProgressionEvent(platform::ProgressionStatus::Complete, "tutorial",
                                       "HireChefButtonTutorialShown");
    EventLogger::LogEvent("Tutorial:Step:HireChefButtonTutorialShown");
    if (wiring_.appEvents != nullptr) {
        wiring_.appEvents->LogAppEvent("fb_mobile_tutorial_completion", 0.0,
                                       {{"fb_content_id", "AssignChef"}, {"fb_success", "1"}});
    }
}

// The wired callback makes the hire and this method deals with the outcome. The new chef goes
// straight to an empty station; if the station is staffed, the chef is shown in the list for the
// player to choose.
void HireChefDialogObject::HireChef() {
    if (world == nullptr) {
        return;
    }
    if (world->chefDatas.size() > kMostChefs) {
        PresentToast(*this, "Chef employees exceeded!");
        return;
    }
    // An unset callback counts as a failed hire. The coin sound and the tutorial come after the
    // null test, so a failed hire has neither.
    std::shared_ptr<ChefData> chef = wiring_.hire ? wiring_.hire() : nullptr;
    if (chef == nullptr) {
        return;
    }
    PlayDialogSound(*this, "coin");
    CompleteHireChefButtonTutorial();
    if (SelectedWorkstation != nullptr && SelectedWorkstation->HasAssignedChef()) {
        // Switches to the new chef's kind, otherwise the list could be showing a tab they do not
        // belong to. Scrolling comes last because the furthest offset depends on the height the
        // new rows give the content.
        SelectedChefTypeTab = chef->ChefType;
        UpdateTabs();
        RebuildRows();
        if (auto* list = List()) {
            list->ScrollToBottom();
        }
    } else {
        // A chef with no station yet has no holder, so this path seats them without a question.
        ChefRowAssignButtonTap(chef);
    }
    // Hiring can change both the cash and the next price, so the button is checked again.
    UpdateHireCost();
}

// Ordinary chefs are looked for in the selected world alone, super chefs in AllWorlds as well.
// Whenever a station is set its world is set with it, which ConfirmSwitchWorkstation relies on
// when it dereferences both.
HireChefDialogObject::Holder HireChefDialogObject::FindStationOf(const ChefData& chef) const {
    Holder holder;
    if (SelectedWorkstation == nullptr) {
        return holder;
    }
    const std::string& here = SelectedWorkstation->stationName;
    if (IsSuperChef(chef)) {
        for (const auto& other : wiring_.economy.AllWorlds) {
            if (other == nullptr) {
                continue;
            }
            if (auto station = HolderIn(*other, chef, here)) {
                holder = {station, other, other->WorldName};
            }
        }
    }
    // Checked last, so a station found in the selected world takes precedence over one from the
    // scan above. This step leaves worldName alone; for an ordinary chef it therefore stays empty
    // and the question names just the station.
    if (world != nullptr) {
        if (auto station = HolderIn(*world, chef, here)) {
            holder.station = station;
            holder.world = world;
        }
    }
    return holder;
}

// The gate to seating a chef, shared by the list rows and HireChef. A chef held elsewhere needs a
// confirmation; a free one is seated at once.
void HireChefDialogObject::ChefRowAssignButtonTap(std::shared_ptr<ChefData> chef) {
    if (chef == nullptr) {
        return;
    }
    const Holder holder = FindStationOf(*chef);
    if (holder.station != nullptr) {
        ConfirmSwitchWorkstation(holder, std::move(chef));
    } else {
        ChangeChefInSelectedWorkstation(std::move(chef));
    }
}

// Asks before moving a chef. For station "grill" in world "Harbor" the text starts "Chef already
// assigned to Grill in Harbor."; with no world name the " in Harbor" part is dropped. If the
// dialog port cannot be reached, the chef stays where they are.
void HireChefDialogObject::ConfirmSwitchWorkstation(const Holder& holder,
                                                    std::shared_ptr<ChefData> chef) {
    std::string text = "Chef already assigned to " +
                       StringUtils::CapitalizeFirstLetter(holder.station->stationName);
    if (!holder.worldName.empty()) {
        text += " in " + holder.worldName;
    }
    text += ". Would you like to remove them from their station?";
    if (!HasApp()) {
        return;
    }
    auto* dialogs = GetApp().Services().Find<DialogPort>();
    if (dialogs == nullptr) {
        return;
    }
    DialogContext context;
    context.text = std::move(text);
    // The question can outlive this dialog, so the handler keeps a reference it can test instead
    // of a raw `this`. The holder and the chef are captured by value, and their shared pointers
    // keep the records alive until the answer.
    auto self = GetRef();
    context.onConfirm = [self, holder, chef] {
        auto* dialog = static_cast<HireChefDialogObject*>(self.Get());
        if (dialog == nullptr) {
            return;  // the hire dialog closed while the question was up
        }
        // The old station is emptied before the chef is seated here, so the chef is not held by
        // two stations at once.
        RemoveChefFromWorkstation(*holder.world, *holder.station);
        dialog->ChangeChefInSelectedWorkstation(chef);
    };
    dialogs->OpenDialog("ConfirmationDialog", std::move(context));
}

// Seats a chef, first clearing out whoever works here. It asks nothing: callers must already have
// dealt with a chef held elsewhere.
void HireChefDialogObject::ChangeChefInSelectedWorkstation(std::shared_ptr<ChefData> chef) {
    if (SelectedWorkstation == nullptr || world == nullptr || chef == nullptr) {
        return;
    }
    WorkstationData& station = *SelectedWorkstation;
    if (station.HasAssignedChef()) {
        if (IsSuperChef(*station.chef)) {
            // Must come before the station is emptied, because the name is read from the chef
            // still in it.
            UnassignSuperChef(wiring_.economy, station.chef->Name);
        }
        RemoveChefFromWorkstation(*world, station);
    }
    // Besides marking the chef, this takes them out of the list: UpdateRows skips chefs whose
    // AssignedStation is this station, so it has to be set before RebuildRows.
    chef->AssignedStation = station.stationName;
    SetChefToWorkstation(station, *chef);
    // Raised after the new chef is in place, so whoever reacts to it reads the finished
    // assignment.
    station.chefUpdated.Set(true);
    RebuildRows();
    CheckSelectedWorkstationChef();
}

// Takes the chef off this station. The names are compared first, so a chef who does not belong to
// this station leaves the records unchanged and just the rows are redrawn.
void HireChefDialogObject::ChefDetailAssignButtonTap(std::shared_ptr<ChefData> chef) {
    if (SelectedWorkstation == nullptr || world == nullptr) {
        return;
    }
    WorkstationData& station = *SelectedWorkstation;
    if (station.HasAssignedChef() && chef != nullptr &&
        chef->AssignedStation == station.stationName) {
        if (IsSuperChef(*chef)) {
            UnassignSuperChef(wiring_.economy, station.chef->Name);
        }
        RemoveChefFromWorkstation(*world, station);
        CheckSelectedWorkstationChef();
    }
    // Redrawn after the removal so that the list reflects the chef's new assignment.
    RebuildRows();
}

void HireChefDialogObject::HireChefDialogClosed() {
    PlayDialogSound(*this, "secondClick");
    CloseOwnDialog(*this, kName, GetNode());
}

// Both subscriptions call back into `this`, so they are dropped here before a later change of
// world or cash could reach a destroyed dialog.
void HireChefDialogObject::OnDestroy() {
    world_.Reset();
    cash_.Reset();
}

engine::Node& BuildHireChefDialog(engine::Node& canvas, HireChefDialogObject::Wiring wiring,
                                  std::shared_ptr<WorkstationData> workstation) {
    // Taken before `wiring` is moved into the component. They refer to objects outside the wiring,
    // so they stay valid after the move.
    Economy& economy = wiring.economy;
    GameSettings& settings = wiring.settings;
    auto& panel = widgets::Panel(canvas, std::string(HireChefDialogObject::kName), kPanelSize);
    Node& dialog = panel.GetNode();
    auto& component = dialog.AddComponent<HireChefDialogObject>(std::move(wiring));
    BuildLayout(dialog, component, economy, settings);
    // Set before the dialog is displayed, because the card's world type and the tutorial's price
    // check read it during that call.
    component.world = economy.SelectedWorld();
    component.HireChefDialogDisplayed(std::move(workstation));
    return dialog;
}

}  // namespace mg
