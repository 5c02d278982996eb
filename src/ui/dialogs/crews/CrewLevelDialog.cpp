/*
 * Prices, applies and displays level-ups for one crew of the selected world. WorldCheck fetches
 * the world and SetupDialog fills the card; from then on the netWorth subscription reprices on
 * cash changes and Update polls the efficiency. The price and level count stored by
 * UpdateCostAmountStatus are what LevelUpTapped later checks and spends, so code that changes the
 * level, the cash or the multiplier has to run it again. Work that needs the crew's stats goes
 * through StatsOrNull and is skipped while no world is loaded.
 */
#include "ui/dialogs/crews/CrewLevelDialog.h"

#include "data/amounts/BigDouble.h"
#include "data/amounts/CurrencyUtil.h"
#include "data/records/Economy.h"
#include "data/records/GameSettings.h"
#include "data/records/WorldData.h"
#include "economy/CrewRules.h"
#include "economy/LevelPrices.h"
#include "engine/app/App.h"
#include "engine/render/Text.h"
#include "engine/system/DeviceLog.h"
#include "engine/tween/BobbingArrow.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/analytics/EventLogger.h"
#include "game/look/Palette.h"
#include "game/ports/PortCalls.h"
#include "simulation/visuals/WorldEnvironmentSpriteHelper.h"

#include <charconv>
#include <string_view>

namespace mg {

// The member templates below read their texts, flags and efficiency through these specializations,
// so a further crew type needs one with the same member names. LevelUpTutorialShown returns a
// mutable reference because LevelUpTapped sets the flag through it.
template <>
struct CrewDialogTraits<MarketStatsData> {
    static constexpr std::string_view kUncoupled = "Need Market Manager to be coupled";
    static constexpr std::string_view kTutorialStep = "MarketDialogLevelTapFinish";
    static constexpr std::string_view kSmooth =
        "Workers are delivering ingredients without delays!";
    static constexpr std::string_view kDelays =
        "Workers are delivering ingredients with some delays";
    static constexpr std::string_view kPoor =
        "Workers are not delivering ingredients effectively! Level up your super market";
    static bool& LevelUpTutorialShown(GameSettings& s) { return s.MarketLevelUpTutorialShown; }
    static bool ArrowTutorialRuns(const GameSettings& s) {
        return s.MarketManagerLevelTutorialShown;
    }
    static float Efficiency(const WorldData& world) { return world.marketWorkerEfficiency.Value(); }
};

template <>
struct CrewDialogTraits<DeliveryStatsData> {
    static constexpr std::string_view kUncoupled = "Need Delivery Manager to be coupled";
    static constexpr std::string_view kTutorialStep = "DeliveryDialogLevelTapFinish";
    static constexpr std::string_view kSmooth = "Workers are picking up deliveries without delays!";
    static constexpr std::string_view kDelays =
        "Workers are picking up deliveries with some delays";
    static constexpr std::string_view kPoor =
        "Workers are not picking up orders effectively! Level up your delivery station";
    static bool& LevelUpTutorialShown(GameSettings& s) { return s.DeliveryLevelUpTutorialShown; }
    static bool ArrowTutorialRuns(const GameSettings& s) {
        return s.DeliveryManagerLevelTutorialShown;
    }
    static float Efficiency(const WorldData& world) {
        return world.deliveryWorkerEfficiency.Value();
    }
};

namespace {

// LevelUpTapped refuses to go on from this level, and LevelMultiplierSelected does not reprice at
// it.
constexpr std::int32_t kTopLevel = 999;
// Handed over as ArrowBob's topY beside a restY read from the node's local position, not added to
// that position here.
constexpr float kArrowBounceHeight = -200.0f;

// A float in its shortest form: 1.5, 2, 0.25.
std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so result.ptr marks the end of the text. The shortest
    // form of a float fits well within the 32 characters.
    return std::string(buffer, result.ptr);
}

// An unset part is skipped, so a card may leave out texts without each caller testing for them.
void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

}  // namespace

template <CrewStats Stats>
std::string CrewLevelDialog<Stats>::EfficiencySentence(float efficiency) {
    using Traits = CrewDialogTraits<Stats>;
    // The comparison is made in double, which decides the border case: 0.85f widens to about
    // 0.85000002 and already counts as smooth. The next border is exact, so 0.5 itself gets the
    // poor sentence and 0.51 the one about delays.
    if (static_cast<double>(efficiency) > 0.85) {
        return std::string(Traits::kSmooth);
    }
    if (efficiency > 0.5f) {
        return std::string(Traits::kDelays);
    }
    return std::string(Traits::kPoor);
}

template <CrewStats Stats>
float CrewLevelDialog<Stats>::EfficiencyFill(float efficiency) {
    // Values above the threshold snap to a full bar: 0.95 fills it completely, while 0.9 is drawn
    // as 0.9.
    return efficiency > 0.93f ? 1.0f : efficiency;
}

template <CrewStats Stats>
void CrewLevelDialog<Stats>::Awake() {
    // A change of the selected world reruns the whole setup, which also puts the multiplier back
    // to x1. Both handlers capture this and are held by Subscription members of the dialog.
    worldName_ = economy_.SelectedWorldName.Subscribe([this](const std::string&) { WorldCheck(); });
    netWorth_ = economy_.netWorth.SubscribeToChanges([this](const std::string&) {
        CheckTutorialArrow();
        UpdateCostAmountStatus();
    });
}

template <CrewStats Stats>
Stats* CrewLevelDialog<Stats>::StatsOrNull() const {
    if (!world_ || !world_->LoadedWorld()) {
        return nullptr;
    }
    return &CrewStation<Stats>::StatsOf(*world_);
}

template <CrewStats Stats>
void CrewLevelDialog<Stats>::SwitchOnDialog() {
    PlaySound(*this, "click");
    // The card is refreshed before the node becomes active, so it does not appear with figures
    // from an earlier state.
    WorldCheck();
    GetNode().SetActive(true);
}

template <CrewStats Stats>
void CrewLevelDialog<Stats>::CloseDialog() {
    if (OnClosed) {
        OnClosed();
    } else {
        GetNode().SetActive(false);
    }
}

template <CrewStats Stats>
void CrewLevelDialog<Stats>::WorldCheck() {
    // world_ is replaced even when the new world is null or not loaded yet; the card then keeps
    // its old texts, and StatsOrNull blocks level-ups until a later check finds a loaded world.
    world_ = economy_.SelectedWorld();
    if (world_ && world_->LoadedWorld()) {
        SetupDialog();
    }
}

template <CrewStats Stats>
void CrewLevelDialog<Stats>::SetupDialog() {
    Stats* stats = StatsOrNull();
    if (stats == nullptr) {
        return;
    }
    SetText(parts_.levelText, "Level " + std::to_string(stats->level));
    selected_ = Multiplier::ONE;
    // Goes through the same path as a tap on x1, so the marker and the button text follow the
    // reset.
    LevelMultiplierSelected(1);
    if (parts_.profilePicture) {
        parts_.profilePicture->SetPicture(
            std::string(WorldEnvironmentSpriteHelper::WorkerProfilePicture(
                world_->CurrentWorld(), CrewStation<Stats>::kWorkerType)));
    }
    UpdateNextWorkerUnlock();
    UpdateEfficiency();
    UpdateWorkerIcons();
    // Needed although selecting x1 normally reprices: at level 999 LevelMultiplierSelected skips
    // that step.
    UpdateCostAmountStatus();
    UpdateDataCharts();
}

template <CrewStats Stats>
void CrewLevelDialog<Stats>::Update(double) {
    // Efficiency has no subscription here, unlike cash and world name, so it is read again each
    // frame.
    UpdateEfficiency();
}

template <CrewStats Stats>
void CrewLevelDialog<Stats>::UpdateEfficiency() {
    if (!world_ || !world_->LoadedWorld()) {
        return;
    }
    const float efficiency = CrewDialogTraits<Stats>::Efficiency(*world_);
    if (parts_.efficiencyFillBar) {
        parts_.efficiencyFillBar->SetValue(EfficiencyFill(efficiency));
    }
    SetText(parts_.efficiencyText, EfficiencySentence(efficiency));
}

template <CrewStats Stats>
void CrewLevelDialog<Stats>::LevelMultiplierSelected(int multiplier) {
    switch (multiplier) {
        // Zero is the code for "as many as the cash buys"; 10 and 1 stand for themselves.
        case 0:
            selected_ = Multiplier::MAX;
            MoveMarker(parts_.max);
            SetText(parts_.selectedMultiplierButtonText, "Max");
            break;
        case 10:
            selected_ = Multiplier::TEN;
            MoveMarker(parts_.ten);
            SetText(parts_.selectedMultiplierButtonText, "x10");
            break;
        case 1:
            selected_ = Multiplier::ONE;
            MoveMarker(parts_.one);
            SetText(parts_.selectedMultiplierButtonText, "x1");
            break;
        // An unknown number clears the button text but leaves selected_ and the marker as they
        // were, so pricing goes on with the previous choice.
        default:
            SetText(parts_.selectedMultiplierButtonText, "");
            break;
    }
    PlaySound(*this, "secondClick");
    if (const Stats* stats = StatsOrNull(); stats != nullptr && stats->level != kTopLevel) {
        UpdateCostAmountStatus();
    }
}

template <CrewStats Stats>
void CrewLevelDialog<Stats>::MoveMarker(const engine::Ref<engine::Node>& onto) {
    if (parts_.selectedMultiplierButton && onto) {
        // The marker takes over the option's local position as it is, which lines up only if both
        // nodes share the same parent space.
        parts_.selectedMultiplierButton->SetLocalPosition(onto->LocalPosition());
    }
}

template <CrewStats Stats>
void CrewLevelDialog<Stats>::UpdateCostAmountStatus() {
    const Stats* stats = StatsOrNull();
    if (stats == nullptr) {
        return;
    }
    // Cash is stored as text; if it does not parse, it counts as zero instead of stopping the
    // update.
    const BigDouble cash = BigDouble::TryParse(economy_.netWorth.Value()).value_or(BigDouble(0));
    const PendingLevelUp pending = PendingLevelUpOf(LevelCurveOf(*stats), cash, selected_);
    // Kept for LevelUpTapped, which buys exactly this pair. Levels and cost must come from the
    // same calculation, or a tap would charge for a different number of levels than it grants.
    levelAmountToIncrease_ = pending.levels;
    costAmount_ = pending.cost;
    if (selected_ == Multiplier::MAX) {
        // With Max chosen and cash for 7 levels the button reads "Level up x7"; with cash for none
        // it reads "Level up x1" rather than x0.
        SetText(parts_.levelUpText,
                "Level up x" + std::to_string(pending.levels == 0 ? 1 : pending.levels));
    } else {
        SetText(parts_.levelUpText, "Level up");
    }
    // One answer drives the button, its colour and the cost colour, so the three cannot disagree.
    const bool affordable = economy_.CanPurchaseAmount(costAmount_);
    if (parts_.levelUpButton) {
        parts_.levelUpButton->SetInteractable(affordable);
    }
    if (parts_.levelUpImage) {
        parts_.levelUpImage->SetColor(affordable ? palette::kBuyGreen : palette::kDisabled);
    }
    if (parts_.costText) {
        parts_.costText->SetColor(affordable ? palette::kTextOnAccent : palette::kCocoaSoft);
    }
    SetText(parts_.costText, CurrencyUtil::Display(costAmount_));
}

template <CrewStats Stats>
void CrewLevelDialog<Stats>::UpdateNextWorkerUnlock() {
    const Stats* stats = StatsOrNull();
    if (stats == nullptr) {
        return;
    }
    // An empty result means no further level earns a worker.
    if (const std::optional<std::int32_t> next = NextWorkerUnlockLevel(*stats)) {
        SetText(parts_.nextWorkerUnlockLevelText, "Lvl " + std::to_string(*next));
    } else {
        SetText(parts_.nextWorkerUnlockLevelText, "");
        SetText(parts_.nextWorkerTextTitle, "Max");
    }
}

template <CrewStats Stats>
void CrewLevelDialog<Stats>::UpdateWorkerIcons() {
    const Stats* stats = StatsOrNull();
    if (stats == nullptr) {
        return;
    }
    const WorldType city = world_->CurrentWorld();
    if (engine::Node* unlocked = parts_.unlockedWorkerIcons.Get()) {
        const std::string icon(
            WorldEnvironmentSpriteHelper::WorkerIcon(city, CrewStation<Stats>::kWorkerType));
        std::int32_t index = 0;
        for (const auto& child : unlocked->Children()) {
            // The index advances for each child, with or without an Image. With a workerCount of
            // 3, children 0, 1 and 2 are shown and those from 3 on are hidden, so the order of the
            // children decides which slots fill first.
            const bool shown = index++ < stats->workerCount;
            child->SetActive(shown);
            if (auto* image = child->GetComponent<engine::Image>(); image != nullptr && shown) {
                image->SetPicture(icon);
            }
        }
    }
    if (engine::Node* locked = parts_.lockedWorkerIcons.Get()) {
        const std::string background(WorldEnvironmentSpriteHelper::WorkerBgIcon(city));
        for (const auto& child : locked->Children()) {
            if (auto* image = child->GetComponent<engine::Image>()) {
                image->SetPicture(background);
            }
        }
    }
}

template <CrewStats Stats>
void CrewLevelDialog<Stats>::UpdateDataCharts() {
    const Stats* stats = StatsOrNull();
    if (stats == nullptr) {
        return;
    }
    SetText(parts_.walkSpeed, FloatText(stats->workerMoveSpeed));
    SetText(parts_.pickupPerWorker,
            CurrencyUtil::Display(CrewStation<Stats>::PickupAmountPerWorker(*stats)));
    SetText(parts_.workTime, FloatText(stats->workerWorkDuration) + " sec");
}

template <CrewStats Stats>
void CrewLevelDialog<Stats>::LevelUpTapped() {
    Stats* stats = StatsOrNull();
    if (stats == nullptr || stats->level >= kTopLevel) {
        return;
    }
    // Tested again at the tap, since the price was worked out earlier, at the last
    // UpdateCostAmountStatus.
    if (!economy_.CanPurchaseAmount(costAmount_)) {
        PresentNeedMoreCash(*this);
        return;
    }
    using Traits = CrewDialogTraits<Stats>;
    bool& tutorialShown = Traits::LevelUpTutorialShown(settings_);
    if (!tutorialShown) {
        // Set before the cash changes below: the netWorth handler calls CheckTutorialArrow, which
        // would show the arrow again if the flag were still false.
        tutorialShown = true;
        if (parts_.tutorialArrow) {
            engine::HideBobbingArrow(HasApp() ? &GetApp().Tweens() : nullptr,
                                     *parts_.tutorialArrow.Get(), ArrowMotion());
        }
        EventLogger::GANewProgressionEvent(platform::ProgressionStatus::Complete, "tutorial",
                                           std::string(Traits::kTutorialStep));
        EventLogger::LogEvent("Tutorial:Step:" + std::string(Traits::kTutorialStep));
    }
    if (!ActivateNewWorker) {
        // Not coupled to its station: nothing is charged and nothing changes,
        // rather than a level the kitchen never hears of.
        engine::LogError(std::string(Traits::kUncoupled));
        return;
    }
    PlaySound(*this, "coin");
    // A copy, because subtracting the cost changes netWorth, whose handler runs
    // UpdateCostAmountStatus and overwrites costAmount_ with the next price.
    const std::string cost = costAmount_;
    // The level rises before the cash drops, so a repricing triggered by the payment already sees
    // the new level. The result counts workers, not levels: a x10 purchase that earns 2 workers
    // calls ActivateNewWorker twice, and one that earns none skips the loop.
    const std::int32_t gained = LevelUpCrew<Stats>(*world_, levelAmountToIncrease_);
    for (std::int32_t i = 0; i < gained; ++i) {
        ActivateNewWorker();
    }
    economy_.SubtractFromNetWorth(cost);
    SetText(parts_.levelText, "Level " + std::to_string(stats->level));
    UpdateWorkerIcons();
    UpdateNextWorkerUnlock();
    UpdateCostAmountStatus();
    UpdateDataCharts();
    PlaySound(*this, "click");
}

template <CrewStats Stats>
void CrewLevelDialog<Stats>::CheckTutorialArrow() {
    using Traits = CrewDialogTraits<Stats>;
    engine::Node* arrow = parts_.tutorialArrow.Get();
    // Runs on each cash change, but the arrow shows only between two flags: after the manager's
    // level tutorial was shown and before the first level-up tap.
    if (arrow == nullptr || !Traits::ArrowTutorialRuns(settings_) ||
        Traits::LevelUpTutorialShown(settings_)) {
        return;
    }
    engine::ShowBobbingArrow(HasApp() ? &GetApp().Tweens() : nullptr, *arrow, ArrowMotion());
}

template <CrewStats Stats>
engine::ArrowBob CrewLevelDialog<Stats>::ArrowMotion() {
    // The resting height is read once and kept, so showing and hiding use the same value; reading
    // it again in mid-bounce would make a passing height the new rest position.
    if (!arrowRestY_ && parts_.tutorialArrow) {
        arrowRestY_ = parts_.tutorialArrow.Get()->LocalPosition().y;  // read before it ever moves
    }
    return {.restY = arrowRestY_.value_or(0.0f), .topY = kArrowBounceHeight, .seconds = 1.0};
}

// The member definitions live in this .cpp, so other files can link only against the types
// instantiated here. A new crew type needs its own line.
template class CrewLevelDialog<MarketStatsData>;
template class CrewLevelDialog<DeliveryStatsData>;

}  // namespace mg
