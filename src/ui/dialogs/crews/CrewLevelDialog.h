// CrewLevelDialog: the level dialog of a crew station, written once for the
// market (SuperMarketDialog) and the delivery station (DeliveryStationDialog).
//
// It shows the station's level, its crew as a row of worker icons, the level
// that earns the next worker, the crew's walk speed, load per worker and work
// time, an efficiency bar with a sentence, and a level-up priced for one, ten
// or as many levels as the cash buys. A level-up raises the level, adds the
// figures of the workers the new level earns (through the station's
// ActivateNewWorker), speeds the crew up and raises the load per worker.
//
// What differs between the twins (texts, the tutorial flag and step, the
// efficiency value) comes from CrewDialogTraits. Both follow cash changes and
// show their tutorial arrow the same way: a delivery dialog whose price
// goes stale while it is open would offer what the cash no longer buys.
#pragma once

#include "base/Subscription.h"
#include "data/records/Multiplier.h"
#include "economy/CrewStation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/BobbingArrow.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace mg {

struct Economy;
struct GameSettings;
namespace engine {
class Button;
class Image;
class Node;
class Slider;
class Text;
}  // namespace engine

template <CrewStats Stats>
struct CrewDialogTraits;

template <CrewStats Stats>
class CrewLevelDialog : public engine::Component {
  public:
    using StatsType = Stats;
    struct Parts {
        engine::Ref<engine::Text> levelText;
        engine::Ref<engine::Text> costText;
        engine::Ref<engine::Button> levelUpButton;
        engine::Ref<engine::Image> levelUpImage;
        engine::Ref<engine::Text> levelUpText;
        engine::Ref<engine::Node> one;
        engine::Ref<engine::Node> ten;
        engine::Ref<engine::Node> max;
        engine::Ref<engine::Node> selectedMultiplierButton;
        engine::Ref<engine::Text> selectedMultiplierButtonText;
        engine::Ref<engine::Image> profilePicture;
        engine::Ref<engine::Node> unlockedWorkerIcons;
        engine::Ref<engine::Node> lockedWorkerIcons;
        engine::Ref<engine::Text> nextWorkerTextTitle;
        engine::Ref<engine::Text> nextWorkerUnlockLevelText;
        engine::Ref<engine::Text> walkSpeed;
        engine::Ref<engine::Text> pickupPerWorker;
        engine::Ref<engine::Text> workTime;
        engine::Ref<engine::Slider> efficiencyFillBar;
        engine::Ref<engine::Text> efficiencyText;
        engine::Ref<engine::Node> tutorialArrow;
    };

    // The crew station's way to add one worker (record and figure); unset
    // means the dialog is not coupled to a station and cannot level it.
    std::function<void()> ActivateNewWorker;
    // Closing hands the dialog back to whoever opened it (the dialog stack);
    // unset, the dialog hides itself.
    std::function<void()> OnClosed;

    CrewLevelDialog(Economy& economy, GameSettings& settings)
        : economy_(economy), settings_(settings) {}
    void SetParts(Parts parts) { parts_ = std::move(parts); }

    void SwitchOnDialog();
    void CloseDialog();
    void LevelMultiplierSelected(int multiplier);
    void LevelUpTapped();
    void WorldCheck();
    void SetupDialog();
    void UpdateCostAmountStatus();
    void UpdateNextWorkerUnlock();
    void UpdateWorkerIcons();
    void UpdateDataCharts();
    void UpdateEfficiency();
    void CheckTutorialArrow();

    Multiplier SelectedMultiplier() const { return selected_; }
    const std::string& CostAmount() const { return costAmount_; }
    std::int32_t LevelAmountToIncrease() const { return levelAmountToIncrease_; }
    // "Workers are delivering ingredients without delays!" and the like.
    static std::string EfficiencySentence(float efficiency);
    // The fill of the efficiency bar: full from 0.93 on.
    static float EfficiencyFill(float efficiency);

  protected:
    void Awake() override;
    void Update(double dt) override;

  private:
    Stats* StatsOrNull() const;
    void MoveMarker(const engine::Ref<engine::Node>& onto);
    engine::ArrowBob ArrowMotion();

    Economy& economy_;
    GameSettings& settings_;
    Parts parts_;
    std::shared_ptr<WorldData> world_;
    Multiplier selected_ = Multiplier::ONE;
    std::string costAmount_ = "0";
    std::int32_t levelAmountToIncrease_ = 0;
    Subscription worldName_;
    Subscription netWorth_;
    std::optional<float> arrowRestY_;
};

// The two dialogs, as their own classes: scripts find them by class name
// (MainCanvas/SuperMarketDialog, MainCanvas/DeliveryStationDialog).
class SuperMarketDialog final : public CrewLevelDialog<MarketStatsData> {
  public:
    using CrewLevelDialog::CrewLevelDialog;
};
class DeliveryStationDialog final : public CrewLevelDialog<DeliveryStatsData> {
  public:
    using CrewLevelDialog::CrewLevelDialog;
};

}  // namespace mg
