// WorkstationComponent: one cooking station of the selected world, and its
// cooking cycle.
//
// A cycle starts only when the station is active, has a named chef and can
// take strictly more than one unit of ingredient: it takes at most one
// cycle's demand (less with an ingredient-saving chef, or the whole stock
// when that is smaller), cooks for the cook time (0.4 s during the all-speed
// boost), then removes what it used from the ingredient stock as it stands
// then (ingredients dropped during the wait stay) and adds the food: the
// level's output times the chef's bonus, in proportion for a short batch.
// A station that cannot start after a cycle has run falls asleep: grey dish,
// the chef nodding off, no steam. It is tried again every frame.
//
// The station also draws its state (active or locked, chef or placeholder,
// level button once both crews are past level 1), keeps its level text and
// level arrows, and opens its dialogs through the dialog port. A locked
// station runs its unlocking (StationUnlock) over its own nodes: the
// purchase button with its price, the timer bar and texts, the video and
// skip buttons, the feature picture and the unlock burst.
//
// Three tutorial hints live on the station, each shown while its condition
// holds and gone once its step is done (by this station or any other):
// the arrow at the purchase button of the first locked station while its
// price is covered; the arrow at an open station's level button while no
// level button was ever tapped and a level is affordable; the arrow at an
// empty chef place while no chef figure was ever tapped and the cash covers
// a hire.
//
// Its scene parts are children of its node, handed over by the station
// template (Parts) before the first frame. The class is written in three
// files: the cycle, redraw and taps (WorkstationComponent.cpp), the locked
// look (WorkstationLockedLook.cpp) and the hints (WorkstationHints.cpp).
#pragma once

#include "base/Subscription.h"
#include "base/WallClock.h"
#include "data/amounts/BigDouble.h"
#include "data/records/Economy.h"
#include "data/records/GameSettings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"
#include "simulation/stations/StationUnlock.h"
#include "simulation/stations/StationUnlockView.h"

#include <cstdint>
#include <memory>
#include <string>

namespace mg {

namespace engine {
class Animator;
class Node;
class TweenManager;
class Sprite;
class Text;
}  // namespace engine

class FillBar;
class LevelArrows;
class PillButtonFace;
class WorkstationBox;
class WorkstationSprite;
class WorkstationWorkAnimation;
class WorkstationUnlockGroupComponent;

class WorkstationComponent final : public engine::Component, public StationUnlockView {
  public:
    // The station's scene objects (all children of its node; any may be null
    // in a test that does not need it).
    struct Parts {
        engine::Text* levelText = nullptr;
        // The badge behind the level number; both show only on a bought station.
        engine::Node* levelBadge = nullptr;
        engine::Sprite* food = nullptr;
        engine::Node* chef = nullptr;
        engine::Animator* chefAnimator = nullptr;
        engine::Node* unassignedChef = nullptr;
        engine::Node* sleepBubble = nullptr;
        FillBar* fillBar = nullptr;
        engine::Node* workCloud = nullptr;
        engine::Node* levelButton = nullptr;
        // The station's hint arrow points at the purchase button while the
        // station is locked and at the level button once it is open; the
        // chef arrow points at the empty chef place.
        engine::Node* tutorialArrow = nullptr;
        engine::Vec2 purchaseArrowAt{};
        engine::Vec2 levelArrowAt{};
        engine::Node* chefTutorialArrow = nullptr;
        engine::Vec2 chefArrowAt{};
        WorkstationBox* marketBox = nullptr;
        WorkstationBox* deliveryBox = nullptr;
        WorkstationSprite* stationSprite = nullptr;
        WorkstationWorkAnimation* workAnimation = nullptr;
        LevelArrows* levelArrows = nullptr;
        // Unlocking: the purchase button (its pill and price), the
        // feature picture, the timer bar with its text, the video and skip
        // buttons with their texts, and the burst played at opening.
        engine::Node* purchaseButton = nullptr;
        PillButtonFace* purchaseFace = nullptr;
        engine::Text* purchaseCost = nullptr;
        engine::Sprite* unlockableSprite = nullptr;
        engine::Node* unlockBarContainer = nullptr;
        FillBar* unlockBar = nullptr;
        engine::Text* unlockTimerText = nullptr;
        engine::Node* rewardButton = nullptr;
        engine::Text* rewardButtonText = nullptr;
        engine::Node* skipButton = nullptr;
        engine::Text* skipCostText = nullptr;
        WorkstationUnlockGroupComponent* unlockGroup = nullptr;
    };

    static constexpr float kSleepGrey = 155.0f / 255.0f;
    static constexpr float kBoostCookSeconds = 0.4f;

    void SetParts(const Parts& parts) { parts_ = parts; }
    // What WorkstationManager fills in before the station starts.
    void Setup(std::shared_ptr<WorldData> world, std::shared_ptr<WorkstationData> workstation,
               int index);

    int index = 0;
    std::shared_ptr<WorldData> world;
    std::shared_ptr<WorkstationData> workstation;
    bool canIdleWork = false;
    bool isWorking = false;
    bool isSleeping = false;

    void BeginWork();
    BigDouble FirstProductionAmountToTake() const;
    engine::Routine Work(std::string firstAmountToUse);
    void FillProgressBar(float cookTime);
    void WorkstationStatusDidUpdate();
    void CheckChef();
    void LevelTap();
    void ChefTap();
    void CheckLevelForLevelArrows();
    void CompleteSecondTutorialIfNeeded();

    // Tutorial hints.
    void CheckForTutorial();
    void CheckForWorkstationLevelTutorial();
    void CheckForHireChefTutorial();
    void ShowTutorialArrow();
    void HideTutorialArrow();
    void ShowChefHireTutorialArrow();
    void HideChefHireTutorialArrow();

    // The locked station's buttons.
    void PurchaseTap();
    void RewardUnlockTimeReduceTap();
    void SkipUnlockTimeReduceTap();
    StationUnlock* Unlock() { return unlock_.get(); }

    // StationUnlockView.
    void ShowPurchaseOffer(const std::string& price, bool affordable) override;
    void HidePurchaseOffer() override;
    void ShowTimer(const UnlockTimerView& timer) override;
    void HideTimer() override;
    void ShowFeaturePicture(std::string_view picture) override;
    void HideOpeningHints() override;
    void PlayUnlockAnimation() override;
    void StartReview() override;
    void FirstTutorialFinished() override;

  protected:
    void Start() override;
    void Update(double dt) override;

  private:
    void ApplyWorkingLook();
    void ApplySleepLook();
    void WriteLevelText();
    bool SpeedBoostActive() const;
    bool TapsAllowed() const;
    void PlaySound(std::string_view name);
    void OnCashChanged();
    void ShowLevelButton(bool shown);
    engine::TweenManager* ArrowTweens() const;

    Parts parts_;
    std::unique_ptr<StationUnlock> unlock_;
    Economy* economy_ = nullptr;
    GameSettings* settings_ = nullptr;
    const WallClock* clock_ = nullptr;
    std::int32_t shownLevel_ = -1;
    std::string chefLook_;
    Subscription active_;
    Subscription netWorth_;
    Subscription chefUpdated_;
    Subscription workstationUpdated_;
};

}  // namespace mg
