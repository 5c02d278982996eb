// IdleDialogScript: the welcome-back dialog that hands over offline earnings.
//
// Two ways to collect: the plain sum, or three times it after a rewarded ad
// ("idleCashBoost"). After the ad rewards, the tripled container replaces the
// plain one; an ad closed early leaves the dialog open for a plain collect.
// Every collect goes through the top bar's count-up (CashAnimationPort), or
// straight into the economy when no top bar is there.
//
// Nothing earned is ever dropped: a new grant while one is still on the
// dialog adds to it, and a grant still on the dialog when the game saves
// (pause, quit) is credited plainly first, in the game's BeforeSave.
#pragma once

#include "base/Subscription.h"
#include "data/amounts/BigDouble.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <functional>

namespace mg {

struct Economy;
namespace engine {
class Node;
class Text;
}  // namespace engine

class IdleDialogScript final : public engine::Component {
  public:
    static constexpr const char* kPlacement = "idleCashBoost";

    struct Parts {
        engine::Ref<engine::Node> idleContainer;
        engine::Ref<engine::Node> tripleCollectContainer;
        engine::Ref<engine::Text> collectAmount;
        engine::Ref<engine::Text> collectMultipliedAmount;
        engine::Ref<engine::Text> tripleContainerCollectMultipliedAmount;
    };

    // Closing hands the dialog back to whoever opened it (the dialog stack);
    // unset, the dialog hides itself.
    std::function<void()> OnClosed;

    explicit IdleDialogScript(Economy& economy) : economy_(economy) {}
    void SetParts(Parts parts) { parts_ = std::move(parts); }

    // Shows the dialog with `idleCash` (added to a grant still shown).
    void UpdateIdleContainerDisplay(const BigDouble& idleCash);
    void CloseDialog();
    void CollectMultipliedIdleCash();
    void CollectRewardedAdIdleCash() { CloseDialog(); }
    void SetIdleCashBonusCollect() { canCollectBonusCash_ = true; }
    void RewardedClosed();
    // Credits a grant still on the dialog straight into the economy (no
    // count-up: the save is about to be written) and closes the dialog. The
    // game calls it before every save.
    void CreditUncollected();
    bool Shown() const;

    const BigDouble& IdleCashEarned() const { return idleCashEarned_; }
    const BigDouble& BoostedIdleCash() const { return boostedIdleCash_; }
    bool StartedBonusCashVideoReward() const { return startedBonusCashVideoReward_; }
    bool CanCollectBonusCash() const { return canCollectBonusCash_; }

  protected:
    void Awake() override;

  private:
    void Credit(const BigDouble& amount);
    void Hide();
    void ClearFlags();
    void ShowAmounts();

    Economy& economy_;
    Parts parts_;
    BigDouble idleCashEarned_;
    BigDouble boostedIdleCash_;
    bool startedBonusCashVideoReward_ = false;
    bool canCollectBonusCash_ = false;
    bool closed_ = false;
    Subscription beforeSave_;
};

}  // namespace mg
