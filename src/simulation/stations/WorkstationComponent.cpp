/*
 * Drives a station from three sides: Update polls for work each frame, subscriptions to the record
 * and the cash redraw it, and taps open dialogs or go to the unlocking. Setup must come before
 * Start, which builds the unlocking and the subscriptions from what Setup stored. CheckChef
 * decides canIdleWork, BeginWork reads it and starts Work, and Work ends by calling BeginWork
 * again, so cycles chain without waiting for a frame. isWorking and isSleeping keep a second cycle
 * from starting and the sleep look from being applied again every frame.
 */
#include "simulation/stations/WorkstationComponent.h"

#include "data/amounts/CurrencyUtil.h"
#include "economy/CrewRules.h"
#include "economy/LevelPrices.h"
#include "economy/WorkstationFormulas.h"
#include "engine/anim/Animator.h"
#include "engine/app/App.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/scene/Shown.h"
#include "engine/system/DeviceLog.h"
#include "game/game/CoreServices.h"
#include "game/game/GameRecords.h"
#include "game/ports/DialogPort.h"
#include "game/ports/PortCalls.h"
#include "simulation/events/KitchenEvents.h"
#include "simulation/events/TutorialProgress.h"
#include "simulation/stations/LevelArrows.h"
#include "simulation/stations/WorkstationWorkAnimation.h"
#include "simulation/visuals/ChefSpriteHelper.h"
#include "simulation/visuals/FillBar.h"
#include "simulation/visuals/SpriteHelper.h"
#include "simulation/visuals/WorkstationSprite.h"
#include "simulation/workers/WorkstationBox.h"

#include <charconv>

namespace mg {
namespace {

using engine::SetShown;

// CurrentWorld can throw std::invalid_argument; mapping that to NONE lets CheckChef finish its
// redraw. Exceptions of other types still pass through.
WorldType WorldTypeOf(const WorldData& world) {
    try {
        return world.CurrentWorld();
    } catch (const std::invalid_argument&) {
        return WorldType::NONE;
    }
}

}  // namespace

// Nothing is subscribed or drawn here. Start subscribes to the record stored at that moment, so a
// record swapped in later would leave the subscriptions on the old one.
void WorkstationComponent::Setup(std::shared_ptr<WorldData> selectedWorld,
                                 std::shared_ptr<WorkstationData> record, int stationIndex) {
    world = std::move(selectedWorld);
    workstation = std::move(record);
    index = stationIndex;
}

void WorkstationComponent::Start() {
    auto& core = GetApp().Services().Get<CoreServices>();
    economy_ = &core.records.economy;
    settings_ = &core.records.gameSettings;
    clock_ = &core.clock;
    if (workstation == nullptr) {
        return;
    }
    // Without a world unlock_ stays null, which Update and the purchase, video and skip taps test
    // for. It is built before the first redraw because the locked branch of
    // WorkstationStatusDidUpdate draws through it.
    if (world != nullptr) {
        unlock_ =
            std::make_unique<StationUnlock>(StationUnlock::Wiring{.economy = *economy_,
                                                                  .settings = *settings_,
                                                                  .clock = *clock_,
                                                                  .services = &GetApp().Services(),
                                                                  .appEvents = &core.appEvents},
                                            world, workstation, index, *this);
    }

    // The callbacks capture this, so the subscriptions are held as members and must not outlive
    // the component.
    active_ = workstation->isActive.Subscribe([this](bool) { WorkstationStatusDidUpdate(); });
    netWorth_ = economy_->netWorth.Subscribe([this](const std::string&) { OnCashChanged(); });
    if (parts_.marketBox != nullptr) {
        parts_.marketBox->Setup(workstation, index, BoxType::Market);
    }
    if (parts_.deliveryBox != nullptr) {
        parts_.deliveryBox->Setup(workstation, index, BoxType::Delivery);
    }
    chefUpdated_ = workstation->chefUpdated.Subscribe([this](bool) {
        CheckChef();
        CheckForHireChefTutorial();
    });
    workstationUpdated_ =
        workstation->workstationUpdated.Subscribe([this](bool) { WorkstationStatusDidUpdate(); });
    if (parts_.stationSprite != nullptr) {
        parts_.stationSprite->SetWorkstation(workstation);
    }
    // Asleep in name only: the look is applied the first time a cycle cannot
    // follow another, so a station does not doze before it ever worked.
    isSleeping = true;
    // Must be reset before the WorkstationStatusDidUpdate below: that call reaches CheckChef,
    // which turns canIdleWork on for a named chef. Resetting afterwards would keep the station
    // idle until the next chef check.
    canIdleWork = false;
    isWorking = false;
    SetShown(parts_.workCloud, false);
    SetShown(parts_.sleepBubble, false);
    if (parts_.fillBar != nullptr) {
        parts_.fillBar->Hide();
    }
    CheckForTutorial();
    CheckForWorkstationLevelTutorial();
    WorkstationStatusDidUpdate();
    if (unlock_ != nullptr && workstation->isActive.Value()) {
        unlock_->CheckUnlockables();
    }
    WriteLevelText();
}

// Level arrows, hints and the purchase offer all depend on the cash. The first check returns early
// while the level button is hidden; if a later step makes the button appear, ShowLevelButton
// repeats it.
void WorkstationComponent::OnCashChanged() {
    CheckLevelForLevelArrows();
    CheckForWorkstationLevelTutorial();
    CheckForHireChefTutorial();
    WorkstationStatusDidUpdate();
}

// BeginWork uses the record unchecked, so the null test here protects it. Since Work starts its
// own follow-up, this poll is what notices ingredients, a chef or an opening that arrived while
// the station stood idle.
void WorkstationComponent::Update(double /*dt*/) {
    if (workstation == nullptr) {
        return;
    }
    WriteLevelText();
    if (!workstation->isActive.Value() && unlock_ != nullptr) {
        unlock_->UpdateUnlockTimer();
    }
    if (!isWorking) {
        BeginWork();
    }
}

void WorkstationComponent::WriteLevelText() {
    // The text only changes with the level, so it is written only then: a
    // string per station per frame would be forty allocations a frame.
    if (parts_.levelText == nullptr || workstation->level == shownLevel_) {
        return;
    }
    // The field starts at -1, so a level of 0 or more is written on the first call.
    shownLevel_ = workstation->level;
    char digits[16];
    // A 32-bit level takes at most 11 characters with its sign, so the buffer suffices. to_chars
    // writes no terminator, hence the string is built from the two pointers.
    const auto end = std::to_chars(digits, digits + sizeof digits, shownLevel_).ptr;
    parts_.levelText->SetText(std::string(digits, end));
}

// A missing world, manager record or clock counts as no boost, and Work then uses the normal cook
// time.
bool WorkstationComponent::SpeedBoostActive() const {
    return world != nullptr && world->idleManagerData != nullptr && clock_ != nullptr &&
           world->idleManagerData->AllSpeedBoostIsActive(*clock_);
}

void WorkstationComponent::BeginWork() {
    if (!workstation->isActive.Value()) {
        return;
    }
    // A negative stock is written back as zero, so later deliveries count from zero instead of
    // first paying off a debt.
    if (BigDouble::Parse(workstation->firstGenAmount) < BigDouble(0)) {
        workstation->firstGenAmount = std::string(CurrencyUtil::Zero);
    }
    const BigDouble toTake = FirstProductionAmountToTake();
    // The comparison is strict: a stock of 1 leaves the station waiting, while 1.5 starts a cycle
    // if the demand is at least that.
    if (toTake > BigDouble::One() && canIdleWork) {
        engine::LogInfo("Workstation Start");
        if (isWorking) {
            return;
        }
        ApplyWorkingLook();
        // The flags are set before the routine starts, so that Work's early exit can clear
        // isWorking without being overwritten here.
        isWorking = true;
        isSleeping = false;
        StartRoutine(Work(toTake.ToString()));
    } else if (!isWorking && !isSleeping) {
        ApplySleepLook();
        isSleeping = true;
        if (parts_.workAnimation != nullptr) {
            parts_.workAnimation->StopWorkAnimation();
        }
    }
}

void WorkstationComponent::ApplyWorkingLook() {
    SetShown(parts_.workCloud, true);
    SetShown(parts_.sleepBubble, false);
    if (parts_.food != nullptr) {
        // Full white removes the grey tint that ApplySleepLook put on the dish.
        parts_.food->SetColor(Color{1.0f, 1.0f, 1.0f, 1.0f});
    }
    if (parts_.chefAnimator != nullptr) {
        parts_.chefAnimator->ResetTrigger("sleep");
        parts_.chefAnimator->SetTrigger("work");
    }
}

void WorkstationComponent::ApplySleepLook() {
    if (parts_.food != nullptr) {
        parts_.food->SetColor(Color{kSleepGrey, kSleepGrey, kSleepGrey, 1.0f});
    }
    // Reset before set: a "work" left pending would wake the chef again.
    if (parts_.chefAnimator != nullptr) {
        parts_.chefAnimator->ResetTrigger("work");
    }
    SetShown(parts_.workCloud, false);
    if (parts_.chefAnimator != nullptr) {
        parts_.chefAnimator->SetTrigger("sleep");
    }
    // The bubble needs a chef to belong to; an unstaffed or locked station goes to sleep without
    // one.
    SetShown(parts_.sleepBubble, canIdleWork && workstation->isActive.Value());
}

// Returns the smaller of the stock and the demand after the chef's factor, without changing the
// stock. With a demand of 10 and a factor of 0.8 the need is 8: a stock of 20 gives 8, a stock of
// 5 gives 5.
BigDouble WorkstationComponent::FirstProductionAmountToTake() const {
    const BigDouble available = BigDouble::Parse(workstation->firstGenAmount);
    const BigDouble demand = FirstProductionAmountDemand(*workstation);
    BigDouble factor = BigDouble::One();
    if (workstation->chef != nullptr && !workstation->chef->AssignedStation.empty()) {
        factor = workstation->chef->FirstGeneratorReduceFactor;
    }
    const BigDouble need = demand * factor;
    return available < need ? available : need;
}

// The amount is fixed when the cycle starts but leaves the stock only after the wait. It is passed
// by value because the coroutine outlives the temporary string BeginWork hands over; a reference
// would dangle across the wait.
engine::Routine WorkstationComponent::Work(std::string firstAmountToUse) {
    if (world == nullptr || !world->LoadedWorld()) {
        // Nothing was taken; the station must stay able to start again.
        isWorking = false;
        co_return;
    }
    // The boost is read once per cycle, so one that begins or ends during the wait changes only
    // the next cycle. The bar and the wait share this value and finish together.
    const float cookTime = SpeedBoostActive() ? kBoostCookSeconds : CookTime(*workstation);
    FillProgressBar(cookTime);
    if (parts_.workAnimation != nullptr) {
        parts_.workAnimation->WorkAnimation();
    }

    co_await engine::WaitSeconds(cookTime);

    if (parts_.fillBar != nullptr) {
        parts_.fillBar->Hide();
    }
    // Has to be cleared before the closing BeginWork, which would otherwise return without
    // starting the next cycle.
    isWorking = false;
    isSleeping = false;
    const BigDouble boost = workstation->HasAssignedChef()
                                ? workstation->chef->SecondGeneratorIncreaseFactor
                                : BigDouble::One();
    // Output, chef bonus and demand are read after the wait, so a record changed during cooking
    // counts as it stands now; only the used amount dates from the start.
    BigDouble produced = SecondProductionAmount(*workstation) * boost;
    const BigDouble used = BigDouble::Parse(firstAmountToUse);
    const BigDouble demand = FirstProductionAmountDemand(*workstation);
    // A short batch is scaled down. With an output of 20, a bonus of 1.5, a demand of 10 and 5
    // used, 30 becomes 30 * 5 / 10 = 15.
    if (used < demand) {
        produced = produced * used / demand;
    }
    BigDouble left = BigDouble::Parse(workstation->firstGenAmount) - used;
    // The stock may have shrunk during the wait, so the remainder is held at zero.
    if (left < BigDouble(0)) {
        left = BigDouble(0);
    }
    workstation->firstGenAmount = left.ToString();
    workstation->secondGenAmount =
        CurrencyUtil::Add(workstation->secondGenAmount, produced.ToString());
    CompleteSecondTutorialIfNeeded();
    engine::LogInfo("Workstation Finished");
    // Called after both stocks are written, since it decides from the new ingredient stock whether
    // to cook on or fall asleep at once.
    BeginWork();
}

void WorkstationComponent::FillProgressBar(float cookTime) {
    if (parts_.fillBar != nullptr) {
        parts_.fillBar->PlayFillBar(cookTime);
    }
}

// The flag lives in the shared settings, so the first finished cycle of whichever station
// completes the step for all of them. It is set before the event is raised, so listeners already
// see the step as done.
void WorkstationComponent::CompleteSecondTutorialIfNeeded() {
    if (settings_ == nullptr || settings_->secondTutorialFinished) {
        return;
    }
    ReportTutorialStep("Step02");
    settings_->secondTutorialFinished = true;
    TheKitchenEvents().OnSecondTutorialFinished.Raise();
}

// Redraws everything that depends on the station being open or locked, and can be called
// repeatedly. It does nothing until the world is loaded.
void WorkstationComponent::WorkstationStatusDidUpdate() {
    if (world == nullptr || !world->LoadedWorld() || workstation == nullptr) {
        return;
    }
    SetShown(parts_.levelBadge, workstation->isActive.Value());
    if (parts_.levelText != nullptr) {
        SetShown(&parts_.levelText->GetNode(), workstation->isActive.Value());
    }
    if (workstation->isActive.Value()) {
        HidePurchaseOffer();
        HideTimer();
        ShowFeaturePicture({});
        // Provisional: the CheckChef at the end hides the figure again when no chef is named.
        SetShown(parts_.chef, true);
        if (parts_.food != nullptr) {
            parts_.food->GetNode().SetActive(true);
        }
        const auto dish = SpriteHelper::FoodSprite(workstation->stationName);
        const auto ingredient = SpriteHelper::IngredientSprite(workstation->ingredient);
        // A dish without a picture becomes an empty name. The comparison avoids setting the same
        // picture again, as this runs on each cash change.
        if (parts_.food != nullptr && parts_.food->Picture() != dish.value_or("")) {
            parts_.food->SetPicture(std::string(dish.value_or("")));
        }
        if (parts_.workAnimation != nullptr) {
            parts_.workAnimation->SetIngredientSprite(ingredient.value_or(""));
            parts_.workAnimation->SetFoodSprite(dish.value_or(""));
        }
        ShowLevelButton(WorkstationLevelUpShown(*world));
    } else {
        ShowLevelButton(false);
        HideChefHireTutorialArrow();
        SetShown(parts_.chef, false);
        SetShown(parts_.sleepBubble, false);
        SetShown(parts_.workCloud, false);
        if (parts_.food != nullptr) {
            parts_.food->GetNode().SetActive(false);
        }
        // The unlocking decides between offer, timer and feature picture and draws them through
        // this class's StationUnlockView methods.
        if (unlock_ != nullptr) {
            unlock_->RefreshLockedLook();
        }
    }
    // Comes last because it has the final say on the chef nodes and refreshes canIdleWork.
    CheckChef();
}

void WorkstationComponent::CheckChef() {
    if (workstation == nullptr) {
        return;
    }
    const bool active = workstation->isActive.Value();
    // A chef record with an empty name counts as no chef, so the placeholder is shown and no cycle
    // starts.
    const bool hasChef = workstation->chef != nullptr && !workstation->chef->Name.empty();
    const WorldType type = world != nullptr ? WorldTypeOf(*world) : WorldType::NONE;
    const std::string_view look =
        hasChef ? ChefSpriteHelper::ChefAnimator(workstation->chef.get(), type)
                : ChefSpriteHelper::ChefAnimator(nullptr, WorldType::NONE);
    SetShown(parts_.chef, hasChef && active);
    SetShown(parts_.unassignedChef, !hasChef && active);
    // The look is remembered and handed to the animator only when it differs, so frequent redraws
    // do not set it again. One picture name serves all three states.
    if (parts_.chefAnimator != nullptr && chefLook_ != look) {
        chefLook_ = std::string(look);
        const std::vector<std::string> pictures{chefLook_};
        parts_.chefAnimator->SetLook({{"idle", pictures}, {"work", pictures}, {"sleep", pictures}});
    }
    // This is the gate BeginWork tests. Losing the chef does not stop a cycle already running; it
    // only prevents the next one.
    canIdleWork = hasChef;
    if (!hasChef || !active) {
        SetShown(parts_.sleepBubble, false);
    }
}

void WorkstationComponent::ShowLevelButton(bool shown) {
    // Must be read before SetShown, which would hide the difference between a button that just
    // appeared and one already visible.
    const bool appears =
        shown && parts_.levelButton != nullptr && !parts_.levelButton->IsActiveSelf();
    SetShown(parts_.levelButton, shown);
    if (appears) {
        // The level arrows are checked on cash changes, which may have come
        // while the button was still hidden; it must not appear without them.
        CheckLevelForLevelArrows();
    }
}

// Before Start has fetched the settings, taps are allowed.
bool WorkstationComponent::TapsAllowed() const {
    return settings_ == nullptr || settings_->canTapInGame.Value();
}

void WorkstationComponent::PlaySound(std::string_view name) {
    mg::PlaySound(*this, name);
}

void WorkstationComponent::LevelTap() {
    if (!TapsAllowed() || workstation == nullptr) {
        return;
    }
    // Only the first level tap on any station reports the hint; the shared flag then ends it for
    // the others at their next check.
    if (settings_ != nullptr && !settings_->WorkstationLevelUpTutorialShown) {
        settings_->WorkstationLevelUpTutorialShown = true;
        ReportTutorialHint("workstationLevelTapFinish", "WorkstationLevelTapFinish");
    }
    HideTutorialArrow();
    PlaySound("secondClick");
    // Without a dialog port the tap still sounds and finishes the hint, but opens nothing.
    if (auto* dialogs = GetApp().Services().Find<DialogPort>()) {
        dialogs->OpenDialog("WorkstationLevelDialog", DialogContext{.subject = workstation});
    }
}

void WorkstationComponent::ChefTap() {
    if (!TapsAllowed() || workstation == nullptr) {
        return;
    }
    if (settings_ != nullptr && !settings_->HireChefTutorialShown) {
        settings_->HireChefTutorialShown = true;
        // Hidden at once here; other stations drop their chef arrow when CheckForHireChefTutorial
        // next runs.
        HideChefHireTutorialArrow();
        ReportTutorialHint("HireChefTutorialShown", "HireChefTutorialShown");
    }
    PlaySound("secondClick");
    if (auto* dialogs = GetApp().Services().Find<DialogPort>()) {
        dialogs->OpenDialog("HireChefDialogObject", DialogContext{.subject = workstation});
    }
}

// A hidden button is skipped, which is why ShowLevelButton calls this after showing it.
void WorkstationComponent::CheckLevelForLevelArrows() {
    if (parts_.levelArrows == nullptr || parts_.levelButton == nullptr ||
        !parts_.levelButton->IsActiveSelf() || economy_ == nullptr) {
        return;
    }
    const std::int32_t levels =
        AffordableLevels(LevelCurveOf(*workstation), BigDouble::Parse(economy_->netWorth.Value()));
    parts_.levelArrows->ShowForAffordableLevels(levels);
}

void WorkstationComponent::PurchaseTap() {
    // unlock_ is null before Start and for a station without a world, so the tap is dropped
    // silently.
    if (!TapsAllowed() || unlock_ == nullptr) {
        return;
    }
    PlaySound("click");
    unlock_->UnlockWorkstation();
}

void WorkstationComponent::RewardUnlockTimeReduceTap() {
    if (!TapsAllowed() || unlock_ == nullptr) {
        return;
    }
    PlaySound("click");
    unlock_->RewardedVideoUnlockTimerTapped();
}

void WorkstationComponent::SkipUnlockTimeReduceTap() {
    if (!TapsAllowed() || unlock_ == nullptr) {
        return;
    }
    PlaySound("click");
    unlock_->SkipUnlockTimerWithSuperCash();
}

}  // namespace mg
