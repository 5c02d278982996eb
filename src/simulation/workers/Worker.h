// Worker: one market or delivery worker walking its lane.
//
// A market worker loads at the market, walks down dropping an equal share of
// its load at every active station (the rest at the last one), and walks back
// up; a delivery worker walks down taking food until it is full or meets the
// last active station, walks up and turns its load into cash at the delivery
// door. Only while its kind has the world's idle manager does a worker go on
// by itself; otherwise a tap sends it on one trip, after which it stops
// where it stood when the scene started.
//
// Movement is a plain translation by speed × frame time; the work at a stop
// is a routine that waits out the worker's bar. The stations' trigger boxes
// tell the worker where it is (trigger enter and stay); the amounts are the
// station records' texts, booked when a bar ends.
//
// Its scene parts are handed over by the worker template (Parts); the crew
// that creates it gives it its record (Setup).
#pragma once

#include "base/Subscription.h"
#include "base/WallClock.h"
#include "data/records/Economy.h"
#include "data/records/GameSettings.h"
#include "data/records/WorkerData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vec2.h"
#include "engine/tween/BobbingArrow.h"

#include <memory>
#include <string>

namespace mg {

namespace engine {
class Animator;
class BoxCollider;
class Node;
class Sprite;
class Text;
}  // namespace engine

class CollectiblesComponent;
class DeliveryManager;
class FillBar;
class MarketManager;
class WorkstationBox;
class WorkstationQueue;

class Worker final : public engine::Component {
  public:
    struct Figure {
        engine::Node* node = nullptr;
        engine::Sprite* sprite = nullptr;
        engine::Animator* animator = nullptr;
    };
    struct Parts {
        Figure marketWorker;
        Figure deliveryWorker;
        FillBar* fillBar = nullptr;
        engine::Node* amountHoldContainer = nullptr;
        engine::Text* amountHoldText = nullptr;
        engine::Node* coinImage = nullptr;
        engine::Node* tutorialArrow = nullptr;
        // What the worker visibly carries while its load is above zero.
        engine::Sprite* carriedGoods = nullptr;
        CollectiblesComponent* collectibles = nullptr;
    };

    // How far the homeward walk may be from the start point to end a trip.
    static constexpr float kHomeTolerance = 0.1f;
    static constexpr float kArrowBounceHeight = 1.4f;

    void SetParts(const Parts& parts);
    void Setup(std::shared_ptr<WorkerData> record) { worker = std::move(record); }

    std::shared_ptr<WorkerData> worker;
    std::shared_ptr<WorldData> world;
    int workstationPosition = -1;
    bool TappedToMove = false;
    bool HitLastWorkstation = false;
    engine::Vec2 InitialPosition{};
    engine::Animator* ObjectAnimator = nullptr;

    // The record's type, or Unassigned for a value outside the enumeration
    // (a damaged save).
    WorkerType Type() const;
    WorkerDirection Direction() const { return worker->direction; }

    void SetupWorld();
    void UpdateWorkerDirection();
    std::string CurrentAmountHold() const;
    void AddWorkerAmountHold(std::string_view amount);
    void ZeroOutDeliverWorker();
    bool CanMoveForward();
    bool CanMoveBackward();
    bool IsUnderIdle();
    bool IsLastActiveWorkstation(int index) const;
    bool TutorialsFinished() const;
    void OnTap();
    void CheckTutorial();
    void OnThirdFinished();
    void PlayArrowAnimation();

    void MarketWorkerTriggerPickup(MarketManager& market);
    void MarketWorkerTriggerWorkstation(WorkstationBox& box);
    void DeliverWorkerTriggerWorkstation(WorkstationBox& box);
    void EvaluateDeliveryWorker();

    engine::Routine MarketPickup(MarketManager* market);
    engine::Routine MarketWorkerDropoff(WorkstationBox* box, std::string amountToDropoff);
    engine::Routine DeliverPickup(WorkstationBox* box);
    engine::Routine DeliverDropoff(DeliveryManager* manager);
    engine::Routine ProgressBarSequence(float duration);
    engine::Routine DeliveryPickupProgressBarSequence(std::string amountInWorkstation);
    void FillProgressBar(float duration);
    void EndProgressBar();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update(double dt) override;
    void OnTriggerEnter(engine::BoxCollider& other) override;
    void OnTriggerStay(engine::BoxCollider& other) override;

  private:
    engine::ArrowBob ArrowMotion() const;
    // The carried amount's text without a copy ("0" for empty).
    std::string_view HoldView() const;
    bool WorldLoaded() const { return world != nullptr && world->LoadedWorld(); }
    bool IdleEnabledForKind() const;
    void SetWalkParameters(bool forward);
    void MoveBy(float dy);
    void UpdateAmountDisplay();
    void ShowArrowWhen(bool c);
    void HideArrow();
    bool WaitingForPlace() const;
    WorkstationQueue* Queue() const;
    std::shared_ptr<WorkstationData> StationAt(int index) const;
    void PlaySound(std::string_view name);

    Parts parts_;
    float arrowRestY_ = 0.0f;
    Economy* economy_ = nullptr;
    GameSettings* settings_ = nullptr;
    const WallClock* clock_ = nullptr;
    engine::Ref<engine::Component> queue_;
    // The box of queue_ had no free place when this worker came.
    bool waitingForPlace_ = false;
    // The display text last written, and the inputs it came from.
    std::string shownAmountSource_ = "\x01";
    std::int32_t shownMultiplier_ = -1;
    Subscription selectedWorld_;
    Subscription idleManagerUnlocked_;
    Subscription firstFinished_;
    Subscription secondFinished_;
    Subscription thirdFinished_;
    Subscription managerArrowShown_;
};

}  // namespace mg
