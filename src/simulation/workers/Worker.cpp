/*
 * Runs a worker as a small state machine over its record's direction and isWorking flag. Update
 * moves the node while the flag is clear; touching a trigger box sets the flag and starts a
 * routine, which waits out the bar, books the amounts and clears the flag again. A stop may set
 * the next direction while its routine still runs, since the flag holds the worker in place until
 * then. Without the idle flag of its kind, a worker walks only while TappedToMove is set, and
 * IsUnderIdle ends that trip at home.
 */
#include "simulation/workers/Worker.h"

#include "data/amounts/CurrencyUtil.h"
#include "economy/KitchenLayout.h"
#include "economy/StationStatsFormulas.h"
#include "economy/WorkerSpeeds.h"
#include "economy/WorkstationUtil.h"
#include "engine/anim/Animator.h"
#include "engine/app/App.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/scene/Shown.h"
#include "engine/system/DeviceLog.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "game/game/CoreServices.h"
#include "game/game/GameRecords.h"
#include "game/ports/PortCalls.h"
#include "simulation/crews/DeliveryManager.h"
#include "simulation/crews/MarketManager.h"
#include "simulation/events/KitchenEvents.h"
#include "simulation/events/TutorialProgress.h"
#include "simulation/visuals/FillBar.h"
#include "simulation/visuals/SpriteHelper.h"
#include "simulation/visuals/WorldEnvironmentSpriteHelper.h"
#include "simulation/workers/CollectiblesComponent.h"
#include "simulation/workers/WorkstationBox.h"
#include "simulation/workers/WorkstationQueue.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mg {
namespace {

using engine::SetShown;

constexpr std::string_view kForwardCarry = "walk_forward_carry";
constexpr std::string_view kBackwardCarry = "walk_backward_carry";

bool AboveZero(std::string_view amount) {
    return CurrencyUtil::GreaterThan(amount, CurrencyUtil::Zero);
}

// The world's cash multiplier: 2 while the cash boost runs, else 1. A boost
// record that has not yet been given a time reads 0, which must not turn a
// delivery into nothing.
std::int32_t CashMultiplierOf(const WorldData* world) {
    if (world == nullptr || world->boostData == nullptr) {
        return 1;
    }
    return std::max(1, world->boostData->CashMultiplier.Value());
}

}  // namespace

WorkerType Worker::Type() const {
    switch (worker->workerType) {
        case WorkerType::Market:
        case WorkerType::Delivery:
            return worker->workerType;
        default:
            return WorkerType::Unassigned;
    }
}

// --- set-up ---

void Worker::Start() {
    auto& core = GetApp().Services().Get<CoreServices>();
    economy_ = &core.records.economy;
    settings_ = &core.records.gameSettings;
    clock_ = &core.clock;
    if (worker == nullptr) {
        return;
    }
    // A saved direction outside the enumeration reads as standing.
    const auto direction = static_cast<std::int32_t>(worker->direction);
    if (direction < 0 || direction > static_cast<std::int32_t>(WorkerDirection::Down)) {
        worker->direction = WorkerDirection::None;
    }
    if (worker->workerType != WorkerType::Market && worker->workerType != WorkerType::Delivery) {
        worker->workerType = WorkerType::Unassigned;
    }
    // This subscription is not among those OnDisable resets, so a change of the selected world
    // still reaches a worker that is disabled at the time.
    selectedWorld_ =
        economy_->SelectedWorldName.Subscribe([this](const std::string&) { SetupWorld(); });
    if (Type() == WorkerType::Unassigned) {
        engine::LogError("Worker needs to be assigned");
    }
    // No stop routine has been started yet, so a flag left set in the record would hold the worker
    // still: both CanMove checks refuse while it is set.
    worker->isWorking = false;
    InitialPosition = GetNode().WorldPosition();
    TappedToMove = false;
    HitLastWorkstation = false;
    EndProgressBar();
    HideArrow();
    // The direction has to be settled before CheckTutorial, because ShowArrowWhen shows the arrow
    // only for a worker whose direction is None.
    UpdateWorkerDirection();
    CheckTutorial();
    UpdateAmountDisplay();
}

void Worker::OnEnable() {
    auto& events = TheKitchenEvents();
    // Once its kind's idle flag is on, a worker standing at None gets a direction from its load
    // here and sets off without a tap.
    idleManagerUnlocked_ = events.IdleManagerUnlocked.Subscribe([this] {
        if (IsStarted()) {
            UpdateWorkerDirection();
        }
    });
    firstFinished_ = events.OnFirstTutorialFinished.Subscribe([this] { CheckTutorial(); });
    secondFinished_ = events.OnSecondTutorialFinished.Subscribe([this] { CheckTutorial(); });
    thirdFinished_ = events.OnThirdTutorialFinished.Subscribe([this] { OnThirdFinished(); });
    managerArrowShown_ = events.OnManagerTutorialArrowShown.Subscribe([this] { CheckTutorial(); });
}

void Worker::OnDisable() {
    idleManagerUnlocked_.Reset();
    firstFinished_.Reset();
    secondFinished_.Reset();
    thirdFinished_.Reset();
    managerArrowShown_.Reset();
}

void Worker::OnDestroy() {
    // A destroyed worker must not keep its place in the queue, or the workers still walking would
    // find one place fewer.
    if (WorkstationQueue* queue = Queue()) {
        queue->Remove(*this);
    }
}

void Worker::SetupWorld() {
    world = economy_->SelectedWorld();
    // Both limits are written to the shared world record whatever this worker's own type is, so
    // each worker that runs this refreshes them for both kinds.
    if (world->deliveryStatsData != nullptr) {
        world->deliveryWorkerMaxPickup = DeliveryPickupAmountPerWorker(*world->deliveryStatsData);
    }
    if (world->marketStatsData != nullptr) {
        world->marketWorkerAmountToPickup = MarketPickupAmountPerWorker(*world->marketStatsData);
    }
    const WorkerType type = Type();
    SetShown(parts_.marketWorker.node, type == WorkerType::Market);
    SetShown(parts_.deliveryWorker.node, type == WorkerType::Delivery);
    const Figure* figure = type == WorkerType::Market     ? &parts_.marketWorker
                           : type == WorkerType::Delivery ? &parts_.deliveryWorker
                                                          : nullptr;
    ObjectAnimator = figure != nullptr ? figure->animator : nullptr;
    if (figure == nullptr || figure->animator == nullptr || !world->LoadedWorld()) {
        return;
    }
    // When no look can be found for this world and type, the exception ends here with a warning
    // and the figure keeps the look it had. On success all three states get the same single
    // picture.
    try {
        const std::string look(
            WorldEnvironmentSpriteHelper::WorkerAnimator(world->CurrentWorld(), type));
        const std::vector<std::string> pictures{look};
        figure->animator->SetLook({{"idle", pictures}, {"walk", pictures}, {"work", pictures}});
    } catch (const std::invalid_argument& error) {
        engine::LogWarning(error.what());
    }
}

// --- amounts ---

std::string Worker::CurrentAmountHold() const {
    return worker->amountHold.empty() ? std::string(CurrencyUtil::Zero) : worker->amountHold;
}

std::string_view Worker::HoldView() const {
    // The view points into the record's own string, so it must be used up before anything writes
    // amountHold. Take CurrentAmountHold's copy where the value has to outlive a change or a wait.
    return worker->amountHold.empty() ? CurrencyUtil::Zero : std::string_view(worker->amountHold);
}

void Worker::AddWorkerAmountHold(std::string_view amount) {
    worker->amountHold = CurrencyUtil::Add(CurrentAmountHold(), amount);
}

void Worker::ZeroOutDeliverWorker() {
    worker->amountHold = std::string(CurrencyUtil::Zero);
}

bool Worker::IdleEnabledForKind() const {
    if (world == nullptr) {
        return false;
    }
    switch (Type()) {
        case WorkerType::Market:
            return world->marketStatsData != nullptr && world->marketStatsData->idleEnabled.Value();
        case WorkerType::Delivery:
            return world->deliveryStatsData != nullptr &&
                   world->deliveryStatsData->idleEnabled.Value();
        default:
            return false;
    }
}

// --- direction and movement ---

void Worker::UpdateWorkerDirection() {
    if (world == nullptr) {
        return;
    }
    // With a pickup limit of 100, a delivery worker holding 40 gets Down and one holding 100 gets
    // Up. A market worker gets Down with any load above zero and Up with none, since it must load
    // first.
    switch (Type()) {
        case WorkerType::Delivery:
            worker->direction =
                CurrencyUtil::GreaterThanEqualTo(HoldView(), world->deliveryWorkerMaxPickup)
                    ? WorkerDirection::Up
                    : WorkerDirection::Down;
            break;
        case WorkerType::Market:
            worker->direction = AboveZero(HoldView()) ? WorkerDirection::Down : WorkerDirection::Up;
            break;
        default:
            worker->direction = WorkerDirection::None;
            return;
    }
    // The direction chosen from the load stands only for a worker that may walk. For the others
    // None both stops the movement and lets the tutorial arrow appear.
    if (!IdleEnabledForKind() && !TappedToMove) {
        worker->direction = WorkerDirection::None;
    }
}

bool Worker::TutorialsFinished() const {
    if (settings_ == nullptr) {
        return false;
    }
    // Each kind waits for its own tutorial. Update moves nobody while this is false, so an
    // Unassigned worker never walks.
    switch (Type()) {
        case WorkerType::Market:
            return settings_->firstTutorialFinished;
        case WorkerType::Delivery:
            return settings_->secondTutorialFinished;
        default:
            return false;
    }
}

bool Worker::WaitingForPlace() const {
    // A worker going down that found every place of its box taken waits just
    // above the highest place until one frees.
    const WorkstationQueue* queue = Queue();
    // Heights fall on the way down, so the worker keeps walking inside the box until it reaches
    // the waiting height. With that height at 5.0, a worker at 5.2 walks on and one at 4.98
    // stands.
    return waitingForPlace_ && queue != nullptr && worker->direction == WorkerDirection::Down &&
           GetNode().WorldPosition().y <= queue->WaitingHeight();
}

bool Worker::CanMoveForward() {
    // IsUnderIdle changes state as well as answering, so its place in the chain matters: it runs
    // only for a worker that is not busy and already faces this way.
    return !worker->isWorking && worker->direction == WorkerDirection::Down && IsUnderIdle() &&
           !WaitingForPlace();
}

bool Worker::CanMoveBackward() {
    return !worker->isWorking && worker->direction == WorkerDirection::Up && IsUnderIdle();
}

// Tells whether the worker may walk, and also ends a tapped trip once it is back home. With the
// idle flag on it returns early, so such a worker passes its start point without stopping.
bool Worker::IsUnderIdle() {
    const WorkerType type = Type();
    if (type != WorkerType::Market && type != WorkerType::Delivery) {
        HideArrow();
        return true;
    }
    if (IdleEnabledForKind()) {
        HideArrow();
        return true;
    }
    // The direction in which each kind comes back to its start point: a market worker climbs back
    // from the stations, a delivery worker comes down from the door.
    const WorkerDirection homeward =
        type == WorkerType::Market ? WorkerDirection::Up : WorkerDirection::Down;
    const engine::Vec2 at = GetNode().WorldPosition();
    const float distance = std::hypot(at.x - InitialPosition.x, at.y - InitialPosition.y);
    // A trip also starts at home, with distance 0 and possibly the same direction, so
    // HitLastWorkstation is what tells coming back from setting out. With a start at height 3.0, a
    // worker at 2.95 in the same column is 0.05 away and stops; at 2.8 it is 0.2 away and walks
    // on.
    if (TappedToMove && distance <= kHomeTolerance && HitLastWorkstation &&
        worker->direction == homeward) {
        TappedToMove = false;
        HitLastWorkstation = false;
        if (type == WorkerType::Market && settings_ != nullptr &&
            !settings_->thirdTutorialFinished) {
            HideArrow();
        } else {
            PlayArrowAnimation();
        }
        worker->direction = WorkerDirection::None;
        if (ObjectAnimator != nullptr) {
            // A "work" trigger still pending could otherwise pull the figure out of standing, so
            // it is dropped before "idle" is set.
            ObjectAnimator->ResetTrigger("work");
            ObjectAnimator->SetInteger(kForwardCarry, -1);
            ObjectAnimator->SetInteger(kBackwardCarry, -1);
            ObjectAnimator->SetTrigger("idle");
        }
    }
    // Placed after the end of the trip so that it also takes back an arrow started just above.
    if (settings_ != nullptr && settings_->managerTutorialShown) {
        HideArrow();
    }
    return TappedToMove;
}

void Worker::SetWalkParameters(bool forward) {
    if (ObjectAnimator == nullptr) {
        return;
    }
    ObjectAnimator->ResetTrigger("idle");
    ObjectAnimator->ResetTrigger("work");
    // For the direction walked, 1 means loaded and 0 empty-handed. The other direction gets -1,
    // which is also what standing and working set for both, so at most one walk is asked for at a
    // time.
    const int carrying = AboveZero(HoldView()) ? 1 : 0;
    ObjectAnimator->SetInteger(forward ? kBackwardCarry : kForwardCarry, -1);
    ObjectAnimator->SetInteger(forward ? kForwardCarry : kBackwardCarry, carrying);
}

void Worker::MoveBy(float dy) {
    engine::Node& node = GetNode();
    const engine::Vec2 at = node.LocalPosition();
    node.SetLocalPosition(at.x, at.y + dy);
}

void Worker::Update(double dt) {
    if (worker == nullptr || world == nullptr) {
        return;
    }
    if (ObjectAnimator != nullptr && clock_ != nullptr) {
        ObjectAnimator->SetSpeed(WorkerWalkAnimationSpeed(*world, *worker, *clock_));
    }
    UpdateAmountDisplay();
    // Copied every frame so that code holding only the record can read the position; the methods
    // here go by the member.
    worker->workstationPositionIndex = workstationPosition;
    // Until its tutorial is done the worker stays put, but its direction is kept current, so it
    // can leave on the first frame after the tutorial ends.
    if (!TutorialsFinished()) {
        UpdateWorkerDirection();
        return;
    }
    // Scaling by the frame time keeps the pace independent of the frame rate: speed 2 over a frame
    // of 0.02 s gives a step of 0.04.
    const float step = WorkerSpeed(*world, *worker, *clock_) * static_cast<float>(dt);
    if (CanMoveForward()) {
        SetWalkParameters(true);
        MoveBy(-step);
    } else if (CanMoveBackward()) {
        SetWalkParameters(false);
        MoveBy(step);
        // An upward walk normally turns when the market or the delivery door is touched. Past this
        // height the worker turns by itself, so it cannot climb on without end.
        if (GetNode().WorldPosition().y > kitchen::kTurnDownHeight) {
            worker->direction = WorkerDirection::Down;
        }
    } else if (ObjectAnimator != nullptr && !worker->isWorking &&
               ObjectAnimator->CurrentState() == "walk") {
        // Stopped without a stop's work (a full box, a finished trip): stand.
        ObjectAnimator->SetInteger(kForwardCarry, -1);
        ObjectAnimator->SetInteger(kBackwardCarry, -1);
        ObjectAnimator->SetTrigger("idle");
    }
}

// --- where the worker is ---

std::shared_ptr<WorkstationData> Worker::StationAt(int index) const {
    // Gives null for -1, which stands for the market or the door, and for an index past the end.
    // Callers can therefore ask for the next station without a range check, but must test the
    // result.
    if (world == nullptr || index < 0 ||
        static_cast<std::size_t>(index) >= world->workstationList.size()) {
        return nullptr;
    }
    return world->workstationList[static_cast<std::size_t>(index)];
}

bool Worker::IsLastActiveWorkstation(int index) const {
    // Only the next station is looked at, which relies on the active ones coming first in the
    // list. With stations 0 and 1 active and 2 inactive, index 1 is the last.
    const auto next = StationAt(index + 1);
    return next == nullptr || !next->isActive.Value();
}

WorkstationQueue* Worker::Queue() const {
    // The cast is unchecked. It holds because OnTriggerEnter alone assigns queue_, and always from
    // a WorkstationQueue.
    return static_cast<WorkstationQueue*>(queue_.Get());
}

void Worker::OnTriggerEnter(engine::BoxCollider& other) {
    if (!WorldLoaded() || worker == nullptr) {
        return;
    }
    engine::Node& node = other.GetNode();
    if (auto* box = node.GetComponent<WorkstationBox>()) {
        workstationPosition = box->index;
        // A worker on its way up only notes where it is; taking a place would block those coming
        // down to work.
        if (worker->direction != WorkerDirection::Up) {
            if (auto* queue = node.GetComponent<WorkstationQueue>()) {
                if (WorkstationQueue* previous = Queue();
                    previous != nullptr && previous != queue) {
                    // The old place is given up before a new one is asked for, so a worker never
                    // holds places at two stations.
                    previous->Remove(*this);
                }
                queue_ = queue->GetRef();
                waitingForPlace_ = !queue->Enqueue(*this);
            }
        }
    } else if (auto* delivery = node.GetComponent<DeliveryManager>()) {
        if (AboveZero(CurrentAmountHold())) {
            // The flag goes up before the routine starts because the routine clears it on each way
            // out. Set afterwards, it could stay up for a routine that had already ended. A worker
            // with nothing to deliver skips the work and just turns round.
            worker->isWorking = true;
            StartRoutine(DeliverDropoff(delivery));
        }
        worker->direction = WorkerDirection::Down;
        workstationPosition = -1;
    } else if (auto* market = node.GetComponent<MarketManager>()) {
        MarketWorkerTriggerPickup(*market);
    }
}

void Worker::OnTriggerStay(engine::BoxCollider& other) {
    // Contact is reported again and again while the worker stands in the box, so these guards keep
    // it from starting a second routine during the first, or any on its way up.
    if (!WorldLoaded() || worker == nullptr || worker->direction == WorkerDirection::Up ||
        worker->isWorking) {
        return;
    }
    engine::Node& node = other.GetNode();
    auto* box = node.GetComponent<WorkstationBox>();
    auto* queue = node.GetComponent<WorkstationQueue>();
    if (box == nullptr || queue == nullptr || !queue->IsActiveAndEnabled()) {
        return;
    }
    if (waitingForPlace_ && queue == Queue()) {
        // Every place was taken when this worker came; ask again.
        if (!queue->Enqueue(*this)) {
            return;
        }
        waitingForPlace_ = false;
    }
    // As long as the queue says the worker may still move, no work starts; the next contact asks
    // again.
    if (queue->CanMove(*this)) {
        return;
    }
    if (Type() == WorkerType::Delivery) {
        DeliverWorkerTriggerWorkstation(*box);
    } else {
        MarketWorkerTriggerWorkstation(*box);
    }
    // This has to come after the calls above, since MarketWorkerTriggerWorkstation sets Down. The
    // new Up takes effect when the work ends, and HitLastWorkstation lets IsUnderIdle finish the
    // trip at home.
    if (IsLastActiveWorkstation(box->index)) {
        HitLastWorkstation = true;
        worker->direction = WorkerDirection::Up;
    }
}

// --- the work at each stop ---

void Worker::MarketWorkerTriggerPickup(MarketManager& market) {
    engine::LogInfo("Market Worker Pickup Start");
    worker->isWorking = true;
    workstationPosition = -1;
    worker->direction = WorkerDirection::Down;
    StartRoutine(MarketPickup(&market));
}

engine::Routine Worker::MarketPickup(MarketManager* market) {
    if (!WorldLoaded()) {
        worker->isWorking = false;
        co_return;
    }
    if (parts_.collectibles != nullptr) {
        parts_.collectibles->StartCollectibles(SpriteHelper::Market,
                                               CollectibleAnimateCollectDirection::COLLECT,
                                               market->BoxCentre(), &GetNode());
    }
    co_await ProgressBarSequence(WorkDuration(*world, *worker, *clock_));
    if (parts_.collectibles != nullptr) {
        parts_.collectibles->EndCollectibles();
    }
    // Assigned and not added, so a leftover of 5 with a pickup of 100 gives 100, not 105. The
    // amount is read after the bar, so a limit raised in the meantime already counts.
    worker->amountHold = world->marketWorkerAmountToPickup;
    worker->isWorking = false;
    engine::LogInfo("Market Worker Pickup Finished");
}

void Worker::MarketWorkerTriggerWorkstation(WorkstationBox& box) {
    engine::LogInfo("Market Worker Start");
    // The share is worked out from the full pickup amount and not from what is left, so it does
    // not shrink from station to station. The last active station takes whatever is still held:
    // with a load of 100 and a share of 33, two stations get 33 and the third 34.
    std::string share = WorkstationUtil::MarketWorkerDropoffAmount(
        world->marketWorkerAmountToPickup, world->workstationList);
    if (IsLastActiveWorkstation(box.index)) {
        share = CurrentAmountHold();
    }
    worker->isWorking = true;
    worker->direction = WorkerDirection::Down;
    StartRoutine(MarketWorkerDropoff(&box, std::move(share)));
}

// The amount is passed by value because the routine outlives its caller: a reference would point
// to a string that is gone after the first wait. The box is a bare pointer and has to exist until
// the bar ends.
engine::Routine Worker::MarketWorkerDropoff(WorkstationBox* box, std::string amountToDropoff) {
    if (!WorldLoaded()) {
        worker->isWorking = false;
        co_return;
    }
    if (parts_.collectibles != nullptr) {
        const auto picture = SpriteHelper::IngredientSprite(box->workstation->ingredient);
        parts_.collectibles->StartCollectibles(picture.value_or(""),
                                               CollectibleAnimateCollectDirection::DEPOSIT,
                                               box->GetNode().WorldPosition(), &GetNode());
    }
    co_await ProgressBarSequence(WorkDuration(*world, *worker, *clock_));
    if (parts_.collectibles != nullptr) {
        parts_.collectibles->EndCollectibles();
    }
    if (const auto station = StationAt(workstationPosition)) {
        station->firstGenAmount = CurrencyUtil::Add(station->firstGenAmount, amountToDropoff);
    }
    worker->amountHold = CurrencyUtil::Subtract(CurrentAmountHold(), amountToDropoff);
    // A load used up before the last active station sends the worker up early, as the stations
    // further down would get nothing.
    if (CurrencyUtil::LessThanEqualTo(worker->amountHold, CurrencyUtil::Zero)) {
        worker->direction = WorkerDirection::Up;
    }
    box->UpdateSprite();
    worker->isWorking = false;
    // The place is freed only after the amounts are booked, so nobody takes it while this worker
    // is still busy.
    if (WorkstationQueue* queue = Queue()) {
        queue->Remove(*this);
    }
    engine::LogInfo("Market Worker Finished");
}

void Worker::DeliverWorkerTriggerWorkstation(WorkstationBox& box) {
    const auto station = StationAt(workstationPosition);
    const std::string room =
        CurrencyUtil::Subtract(world->deliveryWorkerMaxPickup, CurrentAmountHold());
    // This amount only decides whether there is work to do. DeliverPickup works it out again after
    // its bar, because the stock may change while the worker waits.
    const std::string take =
        station != nullptr ? CurrencyUtil::CurrencyAmountToRemove(station->secondGenAmount, room)
                           : std::string(CurrencyUtil::Zero);
    if (AboveZero(take)) {
        engine::LogInfo("Delivery Worker Start");
        worker->isWorking = true;
        StartRoutine(DeliverPickup(&box));
    } else {
        // With nothing to take there is no bar: the worker goes on or turns at once and frees its
        // place.
        EvaluateDeliveryWorker();
        if (WorkstationQueue* queue = Queue()) {
            queue->Remove(*this);
        }
    }
}

engine::Routine Worker::DeliverPickup(WorkstationBox* box) {
    if (!WorldLoaded()) {
        worker->isWorking = false;
        co_return;
    }
    auto station = StationAt(workstationPosition);
    // The stock on arrival sets only the length of the bar; what is taken depends on the stock
    // when the bar ends.
    const std::string stock = station != nullptr ? station->secondGenAmount : std::string("0");
    if (parts_.collectibles != nullptr) {
        parts_.collectibles->StartCollectibles(SpriteHelper::Coin,
                                               CollectibleAnimateCollectDirection::COLLECT,
                                               box->GetNode().WorldPosition(), &GetNode());
    }
    co_await DeliveryPickupProgressBarSequence(stock);
    if (parts_.collectibles != nullptr) {
        parts_.collectibles->EndCollectibles();
    }
    station = StationAt(workstationPosition);
    if (station != nullptr) {
        const std::string room =
            CurrencyUtil::Subtract(world->deliveryWorkerMaxPickup, CurrentAmountHold());
        const std::string take =
            CurrencyUtil::CurrencyAmountToRemove(station->secondGenAmount, room);
        const std::string remaining = CurrencyUtil::Subtract(station->secondGenAmount, take);
        // Stock and load change together or not at all, and the stock never drops below zero. A
        // stock of 50 with 40 taken leaves 10, and a load of 60 becomes 100.
        if (CurrencyUtil::GreaterThanEqualTo(remaining, CurrencyUtil::Zero)) {
            station->secondGenAmount = remaining;
            AddWorkerAmountHold(take);
        }
    }
    // The direction is judged after the load has grown, or a worker that has just filled up would
    // walk on to the next station.
    EvaluateDeliveryWorker();
    worker->isWorking = false;
    if (WorkstationQueue* queue = Queue()) {
        queue->Remove(*this);
    }
    engine::LogInfo("Delivery Worker Working Finished");
}

engine::Routine Worker::DeliveryPickupProgressBarSequence(std::string amountInWorkstation) {
    float duration = WorkDuration(*world, *worker, *clock_);
    const BigDouble capacity = BigDouble::Parse(world->deliveryWorkerMaxPickup);
    const BigDouble ratio = BigDouble::Parse(amountInWorkstation) / capacity;
    // A small stock shortens the bar, measured against the full limit and not the room left. With
    // a limit of 100 and 2 s of work, a stock of 20 takes 0.5 s, 40 takes 1 s and 50 or more the
    // full 2 s. Work of 0.25 s or less is not shortened.
    if (duration > 0.25f) {
        if (ratio < BigDouble(0.25)) {
            duration *= 0.25f;
        } else if (ratio < BigDouble(0.5)) {
            duration *= 0.5f;
        }
    }
    co_await ProgressBarSequence(duration);
}

void Worker::EvaluateDeliveryWorker() {
    const auto next = StationAt(workstationPosition + 1);
    // Returning leaves the direction alone, so a worker holding 60 of 100 with an active station
    // below continues down.
    if (worker->amountHold != world->deliveryWorkerMaxPickup && next != nullptr &&
        next->isActive.Value()) {
        return;
    }
    worker->direction = WorkerDirection::Up;
}

engine::Routine Worker::DeliverDropoff(DeliveryManager* manager) {
    if (!WorldLoaded()) {
        worker->isWorking = false;
        co_return;
    }
    if (parts_.collectibles != nullptr) {
        parts_.collectibles->StartCollectibles(SpriteHelper::Coin,
                                               CollectibleAnimateCollectDirection::DEPOSIT,
                                               manager->BoxCentre(), &GetNode());
    }
    co_await ProgressBarSequence(WorkDuration(*world, *worker, *clock_));
    // Read after the bar, so the boost counts if it runs at the moment of payment, not on arrival.
    // A load of 100 at multiplier 2 pays 200.
    const std::int32_t multiplier = CashMultiplierOf(world.get());
    const BigDouble cash = BigDouble::Parse(CurrentAmountHold()) * BigDouble(multiplier);
    economy_->AddToNetWorthBigDouble(cash);
    if (parts_.collectibles != nullptr) {
        parts_.collectibles->EndCollectibles();
    }
    manager->RandomDeliveryBonus();
    manager->ShowCashIn(cash);
    // The load is emptied after the cash was worked out from it. No wait lies between the two, so
    // a load cannot be paid out twice.
    ZeroOutDeliverWorker();
    worker->isWorking = false;
    engine::LogInfo("Delivery Worker Delivery Finished");
}

// Each stop's routine awaits this one, so bar, work animation and waiting time share one duration,
// and the amounts are booked only after the bar is hidden.
engine::Routine Worker::ProgressBarSequence(float duration) {
    FillProgressBar(duration);
    if (ObjectAnimator != nullptr) {
        ObjectAnimator->SetTrigger("work");
        ObjectAnimator->SetInteger(kForwardCarry, -1);
        ObjectAnimator->SetInteger(kBackwardCarry, -1);
    }
    co_await engine::WaitSeconds(duration);
    EndProgressBar();
}

void Worker::FillProgressBar(float duration) {
    if (parts_.fillBar != nullptr) {
        parts_.fillBar->PlayFillBar(duration);
    }
}

void Worker::EndProgressBar() {
    if (parts_.fillBar != nullptr) {
        parts_.fillBar->Hide();
    }
}

// --- display ---

void Worker::UpdateAmountDisplay() {
    if (parts_.amountHoldText == nullptr) {
        return;
    }
    const std::int32_t multiplier = CashMultiplierOf(world.get());
    // Re-formatted only when the load or the multiplier changed: the same
    // text every frame would be parsing and formatting for nothing.
    if (worker->amountHold == shownAmountSource_ && multiplier == shownMultiplier_) {
        return;
    }
    // The remembered values start as a control character and -1, and a multiplier is at least 1,
    // so the first call always gets through and writes the display.
    shownAmountSource_ = worker->amountHold;
    shownMultiplier_ = multiplier;
    std::string text = CurrencyUtil::Display(HoldView());
    // Taken before the suffix is added, as it decides whether the container and the carried goods
    // show. Only delivery workers get a suffix such as " x2", because the multiplier applies to
    // their cash alone.
    const bool empty = text.empty();
    if (Type() == WorkerType::Delivery) {
        SetShown(parts_.coinImage, !empty);
        if (multiplier > 1 && !empty) {
            text += " x" + std::to_string(multiplier);
        }
    }
    SetShown(parts_.amountHoldContainer, !empty);
    if (parts_.carriedGoods != nullptr) {
        SetShown(&parts_.carriedGoods->GetNode(), !empty);
    }
    parts_.amountHoldText->SetText(std::move(text));
}

void Worker::SetParts(const Parts& parts) {
    parts_ = parts;
    if (parts_.tutorialArrow != nullptr) {
        // The rest height is read from the arrow as it was placed, so this must run before a
        // bounce starts; later it would catch the arrow in mid-air.
        arrowRestY_ = parts_.tutorialArrow->LocalPosition().y;
    }
}

engine::ArrowBob Worker::ArrowMotion() const {
    return {.restY = arrowRestY_, .topY = kArrowBounceHeight, .seconds = 1.0};
}

void Worker::HideArrow() {
    // IsUnderIdle calls this on every frame of an idle-enabled walk, so an arrow already hidden is
    // left alone.
    if (parts_.tutorialArrow != nullptr && parts_.tutorialArrow->IsActiveSelf()) {
        engine::HideBobbingArrow(&GetApp().Tweens(), *parts_.tutorialArrow, ArrowMotion());
    }
}

void Worker::PlayArrowAnimation() {
    if (parts_.tutorialArrow != nullptr) {
        engine::ShowBobbingArrow(&GetApp().Tweens(), *parts_.tutorialArrow, ArrowMotion());
    }
}

void Worker::ShowArrowWhen(bool c) {
    if (settings_ == nullptr || worker == nullptr) {
        return;
    }
    const bool first = settings_->firstTutorialFinished;
    const bool second = settings_->secondTutorialFinished;
    const bool third = settings_->thirdTutorialFinished;
    // The arrow marks whose tap is due: the market worker's between the first and second tutorial,
    // the delivery worker's between the second and third. The caller's own case comes in as c and
    // holds for either kind.
    const bool a = first && !second && Type() == WorkerType::Market;
    const bool b = first && second && !third && Type() == WorkerType::Delivery;
    if (worker->direction == WorkerDirection::None && (a || b || c)) {
        PlayArrowAnimation();
    } else {
        HideArrow();
    }
}

void Worker::CheckTutorial() {
    if (!IsStarted() || settings_ == nullptr || world == nullptr) {
        return;
    }
    const bool m = world->marketStatsData != nullptr && world->marketStatsData->idleEnabled.Value();
    const bool d =
        world->deliveryStatsData != nullptr && world->deliveryStatsData->idleEnabled.Value();
    ShowArrowWhen(settings_->thirdTutorialFinished && (m || d) && !settings_->managerTutorialShown);
    UpdateWorkerDirection();
}

void Worker::OnThirdFinished() {
    if (!IsStarted() || settings_ == nullptr || world == nullptr) {
        return;
    }
    const bool m = world->marketStatsData != nullptr && world->marketStatsData->idleEnabled.Value();
    const bool d =
        world->deliveryStatsData != nullptr && world->deliveryStatsData->idleEnabled.Value();
    // Differs from CheckTutorial when neither or both idle flags are on: with neither, this shows
    // the arrow and CheckTutorial does not; with exactly one, both do.
    ShowArrowWhen(settings_->thirdTutorialFinished && !(m && d) &&
                  !settings_->managerTutorialShown);
    UpdateWorkerDirection();
}

// --- taps ---

void Worker::PlaySound(std::string_view name) {
    // The qualifier is needed because this method hides the free function of the same name.
    mg::PlaySound(*this, name);
}

void Worker::OnTap() {
    if (TappedToMove || worker == nullptr ||
        (settings_ != nullptr && !settings_->canTapInGame.Value())) {
        return;
    }
    // Set before the event below is raised: this worker's own OnThirdFinished recomputes the
    // direction, and without the flag it would get None.
    TappedToMove = true;
    if (Type() == WorkerType::Delivery && settings_ != nullptr &&
        !settings_->thirdTutorialFinished) {
        ReportTutorialStep("Step03");
        // Stored before raising, since the handlers read it; it also keeps a later tap from
        // reporting the step again.
        settings_->thirdTutorialFinished = true;
        TheKitchenEvents().OnThirdTutorialFinished.Raise();
    }
    PlaySound("click");
    // Comes after the event, whose handler may have just started the arrow on this worker.
    HideArrow();
    UpdateWorkerDirection();
}

}  // namespace mg
