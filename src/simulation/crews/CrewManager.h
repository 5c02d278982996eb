// CrewManager: what the market and the delivery station share (they are
// twins; MarketManager and DeliveryManager fill in the differences).
//
// A crew station owns its workers: when a world is shown it prepares the
// stored worker records (CheckWorkers: with a manager the crew is spread
// down the column, without one everyone starts empty at home) and creates
// one figure per record along its lane (CreateWorkers), named "Worker<k>" by
// list index; a level-up that earns a worker adds one (ActivateNewWorker).
// It shows "Level N", and once the world's idle manager is hired a level
// button with the level arrows; tapping the button opens the crew's dialog
// through the dialog port. Its own box collider is the trigger workers enter
// to load or to cash in, and its width is the lane new workers appear on.
#pragma once

#include "base/Random.h"
#include "base/Subscription.h"
#include "data/records/Economy.h"
#include "data/records/GameSettings.h"
#include "data/records/WorkerData.h"
#include "economy/LevelPrices.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"
#include "engine/tween/BobbingArrow.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mg {

namespace engine {
class BoxCollider;
class Node;
class Text;
}  // namespace engine

class LevelArrows;
class Worker;

class CrewManager : public engine::Component {
  public:
    // Builds one worker figure as a child of the station node, named as
    // given, and answers its Worker (the scene's worker template).
    using WorkerTemplate = std::function<Worker&(engine::Node& station, const std::string& name)>;

    struct Parts {
        engine::Text* levelText = nullptr;
        engine::Node* levelButton = nullptr;
        engine::Node* tutorialArrow = nullptr;
        LevelArrows* levelArrows = nullptr;
    };

    static constexpr float kTutorialArrowHeight = 1.5f;

    void SetParts(const Parts& parts);
    void SetWorkerTemplate(WorkerTemplate workerTemplate) {
        workerTemplate_ = std::move(workerTemplate);
    }

    std::shared_ptr<WorldData> world;
    float workerSpawnY = 0.0f;

    void SetupWorld();
    void CheckWorkers();
    void CreateWorkers();
    void ActivateNewWorker();
    void CheckLevelForLevelArrows();
    void UnlockedIdleManager();
    void LevelTap();

    // The centre of the trigger area, where goods fly to and from.
    engine::Vec2 BoxCentre() const;
    // The figures made so far, in list order.
    const std::vector<Worker*>& Workers() const { return workers_; }

  protected:
    virtual WorkerType Kind() const = 0;
    virtual std::vector<std::shared_ptr<WorkerData>>* WorkerList() const = 0;
    // The crew's level, its level-cost inputs and its manager flag.
    virtual std::int32_t Level() const = 0;
    // The crew's level price curve; none before a world is set.
    virtual std::optional<mg::LevelCurve> LevelCurve() const = 0;
    virtual bool IdleEnabled() const = 0;
    virtual bool& LevelTutorialShown(GameSettings& settings) const = 0;
    virtual std::string_view TapFinishStep() const = 0;
    virtual std::string_view DialogName() const = 0;
    virtual std::any DialogSubject() const = 0;
    virtual void OnWorldReady() {}

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate(double dt) override;

    Economy* economy_ = nullptr;
    GameSettings* settings_ = nullptr;

  private:
    engine::ArrowBob ArrowMotion() const;
    void WorldChanged();
    void WriteLevelText();
    void SpawnWorker(const std::shared_ptr<WorkerData>& record, engine::Vec2 at);
    float RandomLaneX(Random& random) const;
    Random& Dice();
    bool BothManagersHired() const;

    Parts parts_;
    float arrowRestY_ = 0.0f;
    WorkerTemplate workerTemplate_;
    std::vector<Worker*> workers_;
    std::string builtFor_;
    std::int32_t shownLevel_ = -1;
    std::unique_ptr<Random> ownDice_;
    Subscription selectedWorld_;
    Subscription netWorth_;
    Subscription managerHired_;
};

}  // namespace mg
