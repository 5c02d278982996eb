// TopBar: the strip over the kitchen that shows the player's cash, super cash
// and the selected world's idle-cash rate, and the one place grants land.
//
// The texts follow the economy: every set of netWorth or superCash rewrites
// its text, except while that currency is counting up. A grant (AnimateAddCash
// / AnimateAddSuperCash, also reached through CashAnimationPort) starts the
// coin shower (TopBarCollection, on the same node) and a count-up of seven
// steps: each step pulses the text up and back in 0.2 s and adds a seventh of
// the grant to the figure shown. Only when the last step ends does the grant
// reach the economy, added to the balance of that moment, so income earned
// meanwhile is kept and the text jumps to the true balance.
//
// A count-up cut short must never lose money: LandAll() credits the whole
// grant of every count-up still running and ends their pulses. The game calls
// it before each save, so a pause, a lost focus or a quit saves the grant.
//
// The counting flags are one per currency, not counters: when two grants of
// one currency overlap, the first to end hands the text back to the economy
// while the second keeps writing its own steps over it. Each grant still
// credits its own amount, once.
//
// Layout (CheckTopBarForNotch): on a screen with a cut-out the bar moves below
// the cut-out and both panels grow upward to cover it, by the cut-out's height
// and at least kNotchGrowth, and the full-screen dialog spot is the space left
// below the bar.
#pragma once

#include "base/Subscription.h"
#include "data/amounts/BigDouble.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game/ports/CashAnimationPort.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace mg {

class Economy;
struct WorldData;

namespace engine {
class Text;
class UiRect;
}  // namespace engine

class TopBar final : public engine::Component, public CashAnimationPort {
  public:
    static constexpr int kCountSteps = 7;
    // Half a pulse: up to kPulseScale, then back, per step.
    static constexpr double kPulseSeconds = 0.1;
    static constexpr float kPulseScale = 1.15f;
    static constexpr float kNotchGrowth = 21.0f;

    // The scene pieces the bar drives; built by BuildTopBar.
    struct Elements {
        engine::Text* NetWorthDisplayText = nullptr;
        engine::Text* SuperCashHoldingDisplayText = nullptr;
        engine::Text* IdleCashDisplayText = nullptr;
        engine::Node* IdleCashSection = nullptr;
        engine::Node* IdleCashTitle = nullptr;
        engine::UiRect* backgroundPanel = nullptr;
        engine::UiRect* foregroundPanel = nullptr;
        engine::UiRect* FullScreenDialogSpotObject = nullptr;
    };

    TopBar(Economy& economy, Elements elements) : economy_(economy), elements_(elements) {}

    // --- CashAnimationPort: amounts are amount texts ---
    void AnimateAddCash(const std::string& amount) override;
    void AnimateAddSuperCash(const std::string& amount) override;
    void LandAll() override;

    void AnimateAddCash(const BigDouble& cash);
    void AnimateAddSuperCash(const BigDouble& cash);
    void CountTo(const BigDouble& cash);
    void CountToSuperCash(const BigDouble& cash);
    bool AnimatingCash() const { return sides_[kCash].animating; }
    bool AnimatingSuperCash() const { return sides_[kSuperCash].animating; }

    void UpdateIdleCashSection(bool idleEnabled);
    // Sizes the panels and the dialog spot for a cut-out of `topInset` canvas
    // units (0: none).
    void CheckTopBarForNotch(float topInset);
    // The lower edge of the background panel in the bar's own rectangle:
    // negative, as the bar hangs from its top edge.
    float TopBarBottom() const;
    std::string CurrentNetWorth() const;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    enum Currency { kCash = 0, kSuperCash = 1 };
    struct Side {
        engine::Text* text = nullptr;
        bool animating = false;
    };
    struct CountUp {
        Currency currency = kCash;
        BigDouble amount;
        BigDouble current;
        BigDouble increment;
        engine::TweenHandle sequence;
    };

    void FollowWorld();
    void ShowIdleCashRate(const std::string& rate);
    void ShowBalance(Currency currency, const std::string& amount);
    void StartCountUp(Currency currency, const BigDouble& cash);
    void Step(CountUp& countUp);
    void Finish(CountUp& countUp);
    void Credit(Currency currency, const BigDouble& amount);
    void Forget(const CountUp& countUp);
    const std::string& Balance(Currency currency) const;

    Economy& economy_;
    Elements elements_;
    std::array<Side, 2> sides_{};
    std::vector<std::unique_ptr<CountUp>> countUps_;
    std::shared_ptr<WorldData> world_;
    // Background, foreground.
    std::array<float, 2> panelHeights_{};
    bool providesPort_ = false;

    Subscription selectedWorld_;
    Subscription idleEnabled_;
    Subscription idleCashRate_;
    Subscription netWorth_;
    Subscription superCash_;
};

}  // namespace mg
