/*
 * Holds one grant of offline cash and its tripled value until the player collects it or the game
 * saves. Two flags steer the collecting: one says a rewarded ad was started, the other that its
 * reward was earned. The ad's callbacks set and read them, and closing the dialog uses them to
 * choose between paying triple, staying open and paying the plain sum. Each payout ends by zeroing
 * both amounts, so the same grant cannot be paid twice.
 */
#include "idle/IdleDialogScript.h"

#include "data/amounts/CurrencyUtil.h"
#include "data/records/Economy.h"
#include "engine/app/App.h"
#include "engine/render/Text.h"
#include "game/game/Game.h"
#include "game/ports/AdPort.h"
#include "game/ports/CashAnimationPort.h"
#include "game/ports/PortCalls.h"

namespace mg {
namespace {

void Show(const engine::Ref<engine::Node>& node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}

void Write(const engine::Ref<engine::Text>& text, const BigDouble& amount) {
    if (text) {
        text->SetText(CurrencyUtil::DisplayWithZero(amount.ToString()));
    }
}

}  // namespace

void IdleDialogScript::Awake() {
    if (Game* game = Game::Instance()) {
        beforeSave_ = game->BeforeSave().Subscribe([this] { CreditUncollected(); });
    }
}

bool IdleDialogScript::Shown() const {
    // The closed mark is needed beside the node's own state, because OnClosed may leave the node
    // active for a while after the grant was paid.
    return !closed_ && GetNode().IsActiveSelf();
}

void IdleDialogScript::UpdateIdleContainerDisplay(const BigDouble& idleCash) {
    // Must be read before the closed mark is cleared below, or a finished dialog whose node is
    // still active would count as open. With 100 still showing, a new 50 makes 150 and a tripled
    // 450.
    const bool stillShown = Shown() && idleCashEarned_ > BigDouble(0);
    closed_ = false;
    idleCashEarned_ = stillShown ? idleCashEarned_ + idleCash : idleCash;
    boostedIdleCash_ = idleCashEarned_ * BigDouble(3);
    GetNode().SetActive(true);
    Show(parts_.tripleCollectContainer, false);
    Show(parts_.idleContainer, true);
    ShowAmounts();
}

void IdleDialogScript::ShowAmounts() {
    Write(parts_.collectAmount, idleCashEarned_);
    Write(parts_.collectMultipliedAmount, boostedIdleCash_);
    Write(parts_.tripleContainerCollectMultipliedAmount, boostedIdleCash_);
}

void IdleDialogScript::CloseDialog() {
    if (canCollectBonusCash_) {
        Credit(boostedIdleCash_);
        ClearFlags();
        Hide();
        return;
    }
    if (startedBonusCashVideoReward_) {
        ClearFlags();  // the ad ended without a reward: a plain collect is next
        return;
    }
    // Paid before Hide, which sets this very amount to zero.
    Credit(idleCashEarned_);
    ClearFlags();
    PlaySound(*this, "secondClick");
    Hide();
}

void IdleDialogScript::CollectMultipliedIdleCash() {
    if (!(boostedIdleCash_ > BigDouble(0))) {
        return;
    }
    AdPort* ads = HasApp() ? GetApp().Services().Find<AdPort>() : nullptr;
    if (ads == nullptr) {
        return;  // no ads on this device: the plain collect stays
    }
    startedBonusCashVideoReward_ = true;
    // The ad may outlive this component, so both callbacks test this reference before they touch
    // any member.
    engine::Ref<engine::Component> self = GetRef();
    ads->UserChoseToWatchAd(
        kPlacement,
        [this, self] {
            if (self) {
                SetIdleCashBonusCollect();
            }
        },
        [this, self] {
            if (self) {
                RewardedClosed();
            }
        });
}

// Runs when the ad ends, rewarded or not. A reward only swaps the containers here; the tripled
// cash is paid by the next CloseDialog. Without one, CloseDialog finds just the started flag,
// clears it and keeps the plain offer open.
void IdleDialogScript::RewardedClosed() {
    if (!Shown()) {
        ClearFlags();  // already credited (the game paused during the ad)
        return;
    }
    if (canCollectBonusCash_) {
        Show(parts_.idleContainer, false);
        Show(parts_.tripleCollectContainer, true);
        return;
    }
    CloseDialog();
}

void IdleDialogScript::CreditUncollected() {
    if (!Shown() || !(idleCashEarned_ > BigDouble(0))) {
        return;
    }
    economy_.AddToNetWorthBigDouble(canCollectBonusCash_ ? boostedIdleCash_ : idleCashEarned_);
    ClearFlags();
    Hide();
}

void IdleDialogScript::Credit(const BigDouble& amount) {
    if (!(amount > BigDouble(0))) {
        return;
    }
    CashAnimationPort* topBar = HasApp() ? GetApp().Services().Find<CashAnimationPort>() : nullptr;
    if (topBar != nullptr) {
        topBar->AnimateAddCash(amount.ToString());
    } else {
        economy_.AddToNetWorthBigDouble(amount);
    }
}

void IdleDialogScript::Hide() {
    // Zeroed and marked closed before OnClosed runs, so anything it triggers, a save included,
    // finds no grant left to credit.
    idleCashEarned_ = BigDouble(0);
    boostedIdleCash_ = BigDouble(0);
    closed_ = true;
    if (OnClosed) {
        OnClosed();
    } else {
        GetNode().SetActive(false);
    }
}

void IdleDialogScript::ClearFlags() {
    startedBonusCashVideoReward_ = false;
    canCollectBonusCash_ = false;
}

}  // namespace mg
