/*
 * Builds and runs one crew station from the selected world's records. Start subscribes to the
 * world name and net worth; a new world goes through WorldChanged, which first prepares the stored
 * records and then makes the figures from them. The worker template has to be set before that,
 * because SpawnWorker makes nothing without it and builtFor_ stops a second build for the same
 * world. Figures are held as plain pointers in workers_, while their records are shared with the
 * world's list.
 */
#include "simulation/crews/CrewManager.h"

#include "base/SeededRandom.h"
#include "data/amounts/CurrencyUtil.h"
#include "economy/KitchenLayout.h"
#include "economy/LevelPrices.h"
#include "economy/WorldFormulas.h"
#include "engine/app/App.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Text.h"
#include "engine/tween/BobbingArrow.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "game/game/CoreServices.h"
#include "game/game/GameRecords.h"
#include "game/ports/DialogPort.h"
#include "simulation/events/KitchenEvents.h"
#include "simulation/events/TutorialProgress.h"
#include "simulation/stations/LevelArrows.h"
#include "simulation/workers/Worker.h"

#include <string>

namespace mg {

void CrewManager::Start() {
    auto& core = GetApp().Services().Get<CoreServices>();
    economy_ = &core.records.economy;
    settings_ = &core.records.gameSettings;
    // Where the first workers appear is where later ones will: computed
    // before the world's crew is made, so both stand at the same height.
    workerSpawnY = GetNode().WorldPosition().y - kitchen::kWorkerSpawnDrop;
    selectedWorld_ =
        economy_->SelectedWorldName.Subscribe([this](const std::string&) { WorldChanged(); });
    WriteLevelText();
    netWorth_ =
        economy_->netWorth.Subscribe([this](const std::string&) { CheckLevelForLevelArrows(); });
    if (parts_.levelButton != nullptr) {
        parts_.levelButton->SetActive(BothManagersHired());
    }
    CheckLevelForLevelArrows();
}

void CrewManager::OnEnable() {
    managerHired_ = TheKitchenEvents().IdleManagerUnlocked.Subscribe([this] {
        // Before Start nothing needs doing: Start sets the button from the stored manager flags
        // itself.
        if (IsStarted()) {
            UnlockedIdleManager();
        }
    });
}

void CrewManager::OnDisable() {
    managerHired_.Reset();
}

void CrewManager::FixedUpdate(double /*dt*/) {
    WriteLevelText();
}

void CrewManager::WriteLevelText() {
    const std::int32_t level = Level();
    // FixedUpdate asks on each physics step, so the text is rebuilt only when the level differs
    // from the one shown.
    if (parts_.levelText == nullptr || level == shownLevel_) {
        return;
    }
    shownLevel_ = level;
    parts_.levelText->SetText("Level " + std::to_string(level));
}

bool CrewManager::BothManagersHired() const {
    return world != nullptr && world->marketStatsData != nullptr &&
           world->deliveryStatsData != nullptr && world->marketStatsData->idleEnabled.Value() &&
           world->deliveryStatsData->idleEnabled.Value();
}

void CrewManager::WorldChanged() {
    SetupWorld();
    // A repeated notification of the same world must not make a second crew;
    // another world reloads the scene.
    if (world == nullptr || !world->LoadedWorld() || world->WorldName == builtFor_) {
        return;
    }
    builtFor_ = world->WorldName;
    OnWorldReady();
    CheckWorkers();
    CreateWorkers();
    CheckLevelForLevelArrows();
}

void CrewManager::SetupWorld() {
    world = economy_->SelectedWorld();
}

void CrewManager::CheckWorkers() {
    auto* list = WorkerList();
    if (list == nullptr) {
        return;
    }
    if (list->size() > 1) {
        const std::int32_t active = HighestWorkstationIndex(*world);
        std::int32_t next = -1;
        // Runs from the last record back to index 1, handing out -1, 0, 1 up to active and then -1
        // again; the first record is left alone. With active 2 and six records, indexes 5 to 1 get
        // -1, 0, 1, 2, -1. The size check above also keeps size() - 1 from wrapping on an empty
        // list.
        for (std::size_t i = list->size() - 1; i >= 1; --i) {
            (*list)[i]->workstationPositionIndex = next;
            next = next >= active ? -1 : next + 1;
        }
    }
    // With a manager the spread stands; without one the loop below overrides it for every record,
    // the first included.
    if (IdleEnabled()) {
        return;
    }
    for (auto& record : *list) {
        record->direction = WorkerDirection::None;
        record->workstationPositionIndex = -1;
        record->amountHold = std::string(CurrencyUtil::Zero);
    }
}

Random& CrewManager::Dice() {
    if (auto* random = GetApp().Services().Find<Random>()) {
        return *random;
    }
    // Kept after the first call so later draws go on through the sequence; a fresh generator with
    // the same seed would start it over.
    if (ownDice_ == nullptr) {
        ownDice_ = std::make_unique<SeededRandom>(1);
    }
    return *ownDice_;
}

float CrewManager::RandomLaneX(Random& random) const {
    const auto* box = GetComponent<engine::BoxCollider>();
    const float centre =
        box != nullptr ? box->WorldBounds().Center().x : GetNode().WorldPosition().x;
    const float half = box != nullptr ? box->Size().x * 0.5f : 0.5f;
    // Keeps half a unit clear of each side: a box 4 wide centred on 0 gives -1.5 to 1.5. Without a
    // box, half is 0.5 and both ends fall on the node's own x.
    return random.Range(centre - half + 0.5f, centre + half - 0.5f);
}

engine::Vec2 CrewManager::BoxCentre() const {
    const auto* box = GetComponent<engine::BoxCollider>();
    return box != nullptr ? box->WorldBounds().Center() : GetNode().WorldPosition();
}

void CrewManager::CreateWorkers() {
    auto* list = WorkerList();
    if (list == nullptr) {
        return;
    }
    const float stationY = GetNode().WorldPosition().y;
    Random& dice = Dice();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& record = (*list)[i];
        // Drawn for the first worker too, though it stands at the centre, so each record uses one
        // draw.
        const float randomX = RandomLaneX(dice);
        const float x = i == 0 ? BoxCentre().x : randomX;
        const std::int32_t stored = record->workstationPositionIndex;
        // Position 0 stands 0.5 below the station and each further one 4 lower, so a stored 2
        // gives stationY - 8.5.
        const float y =
            stored == -1 ? workerSpawnY : stationY - 0.5f - static_cast<float>(4 * stored);
        SpawnWorker(record, {x, y});
    }
}

void CrewManager::ActivateNewWorker() {
    auto* list = WorkerList();
    if (list == nullptr) {
        return;
    }
    auto record = WorkerData::CreateNewWorkerData(Kind());
    list->push_back(record);
    SpawnWorker(record, {RandomLaneX(Dice()), workerSpawnY});
}

void CrewManager::SpawnWorker(const std::shared_ptr<WorkerData>& record, engine::Vec2 at) {
    if (!workerTemplate_) {
        return;
    }
    record->workerType = Kind();
    Worker& worker = workerTemplate_(GetNode(), "Worker" + std::to_string(workers_.size()));
    worker.GetNode().SetWorldPosition(at);
    worker.Setup(record);
    workers_.push_back(&worker);
}

void CrewManager::UnlockedIdleManager() {
    if (parts_.levelButton != nullptr) {
        parts_.levelButton->SetActive(true);
    }
    CheckLevelForLevelArrows();
}

void CrewManager::SetParts(const Parts& parts) {
    parts_ = parts;
    if (parts_.tutorialArrow != nullptr) {
        // The rest height is wherever the arrow stands now, so call this before the arrow starts
        // to bob.
        arrowRestY_ = parts_.tutorialArrow->LocalPosition().y;
    }
}

engine::ArrowBob CrewManager::ArrowMotion() const {
    return {.restY = arrowRestY_, .topY = kTutorialArrowHeight, .seconds = 1.0};
}

void CrewManager::CheckLevelForLevelArrows() {
    // Start sets economy_ together with settings_, so the settings_ test also covers the use of
    // economy_ below.
    if (parts_.levelButton == nullptr || !parts_.levelButton->IsActiveSelf() || world == nullptr ||
        settings_ == nullptr) {
        return;
    }
    if (parts_.tutorialArrow != nullptr && !LevelTutorialShown(*settings_)) {
        engine::ShowBobbingArrow(&GetApp().Tweens(), *parts_.tutorialArrow, ArrowMotion());
    }
    if (parts_.levelArrows == nullptr) {
        return;
    }
    if (const auto curve = LevelCurve()) {
        parts_.levelArrows->ShowForAffordableLevels(
            AffordableLevels(*curve, BigDouble::Parse(economy_->netWorth.Value())));
    }
}

void CrewManager::LevelTap() {
    if (settings_ == nullptr || !settings_->canTapInGame.Value()) {
        return;
    }
    // The reference points at the flag itself, so setting shown below is what limits the hint
    // report to the first tap. The dialog is asked for on later taps as well.
    if (bool& shown = LevelTutorialShown(*settings_); !shown) {
        if (parts_.tutorialArrow != nullptr) {
            engine::HideBobbingArrow(&GetApp().Tweens(), *parts_.tutorialArrow, ArrowMotion());
        }
        shown = true;
        ReportTutorialHint(TapFinishStep(), TapFinishStep());
    }
    if (auto* dialogs = GetApp().Services().Find<DialogPort>()) {
        dialogs->OpenDialog(DialogName(), DialogContext{.subject = DialogSubject()});
    }
}

}  // namespace mg
