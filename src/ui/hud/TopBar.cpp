/*
 * Mirrors the economy's balances and the selected world's idle rate into texts, and plays each
 * grant as a count-up before crediting it. Start subscribes to the balances and the selection, and
 * FollowWorld renews the per-world subscriptions. A grant passes through StartCountUp, its Step
 * calls and Finish; LandAll cuts that path short for grants still running. While a Side's
 * animating flag is up, ShowBalance leaves that text to the count-up.
 */
#include "ui/hud/TopBar.h"

#include "data/amounts/CurrencyUtil.h"
#include "data/records/Economy.h"
#include "engine/app/App.h"
#include "engine/render/Screen.h"
#include "engine/render/Text.h"
#include "engine/system/DeviceLog.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiRect.h"
#include "ui/hud/TopBarCollection.h"

#include <algorithm>
#include <array>
#include <optional>

namespace mg {
namespace {

std::string ShortForm(const BigDouble& amount) {
    std::string text = CurrencyUtil::Display(amount);
    return text.empty() ? std::string(CurrencyUtil::Zero) : text;
}

// An unreadable grant is logged and gives nothing, so the text overloads start no shower and
// credit no money.
std::optional<BigDouble> ReadGrant(const std::string& amount) {
    auto grant = BigDouble::TryParse(amount);
    if (!grant) {
        engine::LogWarning("(ZORVIKGames) Grant is not an amount: " + amount);
    }
    return grant;
}

}  // namespace

void TopBar::Awake() {
    sides_[kCash].text = elements_.NetWorthDisplayText;
    sides_[kSuperCash].text = elements_.SuperCashHoldingDisplayText;
    // The heights as built: a cut-out adds to these, never to the last size.
    panelHeights_ = {
        elements_.backgroundPanel != nullptr ? elements_.backgroundPanel->SizeDelta().y : 0.0f,
        elements_.foregroundPanel != nullptr ? elements_.foregroundPanel->SizeDelta().y : 0.0f};
    if (HasApp()) {
        GetApp().Services().Provide<CashAnimationPort>(*this);
        providesPort_ = true;
    }
}

void TopBar::Start() {
    selectedWorld_ =
        economy_.SelectedWorldName.Subscribe([this](const std::string&) { FollowWorld(); });
    netWorth_ = economy_.netWorth.Subscribe(
        [this](const std::string& amount) { ShowBalance(kCash, amount); });
    superCash_ = economy_.superCash.Subscribe(
        [this](const std::string& amount) { ShowBalance(kSuperCash, amount); });
    // Without a Screen service the inset counts as 0, the layout for no cut-out.
    const auto* screen = GetApp().Services().Find<engine::Screen>();
    CheckTopBarForNotch(screen != nullptr ? screen->TopInset() : 0.0f);
}

void TopBar::OnDestroy() {
    if (!providesPort_) {
        return;
    }
    // A later scene's bar may already have taken the port over.
    auto& services = GetApp().Services();
    if (services.Find<CashAnimationPort>() == this) {
        services.Withdraw<CashAnimationPort>();
    }
}

void TopBar::FollowWorld() {
    world_ = economy_.SelectedWorld();
    // The old world's subscriptions go first. A new world without marketStatsData sets no new
    // idleEnabled_, and the old one would otherwise go on switching the section.
    idleEnabled_.Reset();
    idleCashRate_.Reset();
    if (world_->marketStatsData != nullptr) {
        idleEnabled_ = world_->marketStatsData->idleEnabled.Subscribe(
            [this](bool enabled) { UpdateIdleCashSection(enabled); });
    }
    idleCashRate_ =
        world_->idleCashRate.Subscribe([this](const std::string& rate) { ShowIdleCashRate(rate); });
}

void TopBar::ShowIdleCashRate(const std::string& rate) {
    // A rate that does not read hides the section rather than show a wrong one.
    const auto value = BigDouble::TryParse(rate);
    if (!value) {
        UpdateIdleCashSection(false);
        return;
    }
    if (elements_.IdleCashDisplayText != nullptr) {
        elements_.IdleCashDisplayText->SetText(ShortForm(*value) + "/min");
    }
}

void TopBar::UpdateIdleCashSection(bool idleEnabled) {
    for (engine::Node* node : {elements_.IdleCashSection, elements_.IdleCashTitle}) {
        if (node != nullptr) {
            node->SetActive(idleEnabled);
        }
    }
}

void TopBar::ShowBalance(Currency currency, const std::string& amount) {
    Side& side = sides_[currency];
    if (side.animating || side.text == nullptr) {
        return;
    }
    // A balance that does not parse is shown as zero.
    const auto value = BigDouble::TryParse(amount);
    side.text->SetText(value ? ShortForm(*value) : std::string(CurrencyUtil::Zero));
}

const std::string& TopBar::Balance(Currency currency) const {
    return currency == kCash ? economy_.netWorth.Value() : economy_.superCash.Value();
}

std::string TopBar::CurrentNetWorth() const {
    return economy_.netWorth.Value();
}

void TopBar::AnimateAddCash(const std::string& amount) {
    if (const auto grant = ReadGrant(amount)) {
        AnimateAddCash(*grant);
    }
}

void TopBar::AnimateAddSuperCash(const std::string& amount) {
    if (const auto grant = ReadGrant(amount)) {
        AnimateAddSuperCash(*grant);
    }
}

void TopBar::AnimateAddCash(const BigDouble& cash) {
    // The shower is optional: without a TopBarCollection on the node the grant still counts up and
    // lands.
    if (auto* collection = GetComponent<TopBarCollection>()) {
        collection->AnimateCashCollection();
    }
    CountTo(cash);
}

void TopBar::AnimateAddSuperCash(const BigDouble& cash) {
    if (auto* collection = GetComponent<TopBarCollection>()) {
        collection->AnimateSuperCashCollection();
    }
    CountToSuperCash(cash);
}

void TopBar::CountTo(const BigDouble& cash) {
    StartCountUp(kCash, cash);
}

void TopBar::CountToSuperCash(const BigDouble& cash) {
    StartCountUp(kSuperCash, cash);
}

// With a balance of 100 and a grant of 70, the increment is 10 and the text runs 110, 120 and so
// on to 170. The economy still holds 100 until Finish.
void TopBar::StartCountUp(Currency currency, const BigDouble& cash) {
    Side& side = sides_[currency];
    // Held by pointer so its address stays the same when countUps_ grows or is moved; the
    // callbacks below keep that address.
    auto countUp = std::make_unique<CountUp>();
    CountUp* running = countUp.get();
    running->currency = currency;
    running->amount = cash;
    running->current = BigDouble::TryParse(Balance(currency)).value_or(BigDouble::Zero());
    running->increment = cash / BigDouble(kCountSteps);
    countUps_.push_back(std::move(countUp));
    side.animating = true;

    // Without a text to pulse (or an app to run tweens) the grant lands now.
    if (side.text == nullptr || !HasApp()) {
        Finish(*running);
        return;
    }
    auto& tweens = GetApp().Tweens();
    engine::Node& text = side.text->GetNode();
    auto sequence = tweens.Sequence(running, &GetNode());
    for (int i = 0; i < kCountSteps; ++i) {
        sequence.Append(
            tweens.Scale(text, kPulseScale, kPulseSeconds).SetEase(engine::Ease::OutSine));
        // The figure changes at the top of each pulse, between growing and shrinking.
        sequence.AppendCallback([this, running] { Step(*running); });
        sequence.Append(tweens.Scale(text, 1.0f, kPulseSeconds).SetEase(engine::Ease::InSine));
    }
    sequence.AppendCallback([this, running] { Finish(*running); });
    // LandAll needs this handle to stop the pulses.
    running->sequence = sequence;
}

// Changes the shown figure alone; no money moves here.
void TopBar::Step(CountUp& countUp) {
    countUp.current += countUp.increment;
    if (engine::Text* text = sides_[countUp.currency].text) {
        text->SetText(ShortForm(countUp.current));
    }
}

void TopBar::Finish(CountUp& countUp) {
    // Forget destroys the CountUp, so what is still needed is copied out first and countUp must
    // not be touched afterwards.
    const Currency currency = countUp.currency;
    const BigDouble amount = countUp.amount;
    Forget(countUp);
    sides_[currency].animating = false;
    // The add notifies, and with the flag down the text shows the balance.
    Credit(currency, amount);
}

void TopBar::LandAll() {
    // The list is emptied before any credit goes out, so a call that comes back here during a
    // notification finds nothing to credit twice.
    auto landing = std::move(countUps_);
    countUps_.clear();
    for (const auto& countUp : landing) {
        // Killed before landing goes out of scope, since the sequence's callbacks point into these
        // CountUps.
        countUp->sequence.Kill();
        if (engine::Text* text = sides_[countUp->currency].text) {
            // A pulse may be cut off anywhere up to 1.15, so the scale is put back.
            text->GetNode().SetLocalScale(1.0f);
        }
    }
    // All flags go down before the first credit, so the notifications can rewrite the texts.
    for (Side& side : sides_) {
        side.animating = false;
    }
    for (const auto& countUp : landing) {
        Credit(countUp->currency, countUp->amount);
    }
}

void TopBar::Credit(Currency currency, const BigDouble& amount) {
    if (currency == kCash) {
        economy_.AddToNetWorthBigDouble(amount);
    } else {
        economy_.AddToSuperCashBigDouble(amount);
    }
}

void TopBar::Forget(const CountUp& countUp) {
    std::erase_if(countUps_, [&countUp](const auto& held) { return held.get() == &countUp; });
}

void TopBar::CheckTopBarForNotch(float topInset) {
    // An inset of 10 grows the panels by 21, one of 50 by 50, and none by 0.
    const float growth = topInset > 0.0f ? std::max(topInset, kNotchGrowth) : 0.0f;
    const std::array<engine::UiRect*, 2> panels{elements_.backgroundPanel,
                                                elements_.foregroundPanel};
    for (std::size_t i = 0; i < panels.size(); ++i) {
        if (panels[i] != nullptr) {
            panels[i]->SetSizeDelta({panels[i]->SizeDelta().x, panelHeights_[i] + growth});
        }
    }
    // The bar's content sits below the cut-out; the grown panels reach up
    // over it, so the bar still meets the screen's edge.
    GetNode().SetLocalPosition(GetNode().LocalPosition().x, -topInset);
    if (auto* spot = elements_.FullScreenDialogSpotObject) {
        const auto* own = GetComponent<engine::UiRect>();
        const float width = own != nullptr ? own->SizeDelta().x : engine::Screen::kWidth;
        // TopBarBottom is negative, so adding it takes the bar's depth off: an inset of 50 and a
        // bottom of -120 leave the screen height less 170.
        spot->SetSizeDelta({width, engine::Screen::kHeight - topInset + TopBarBottom()});
    }
}

// A bar 120 high whose background panel is lifted by 10 gives -110. A missing rectangle or panel
// counts as 0.
float TopBar::TopBarBottom() const {
    const auto* own = GetComponent<engine::UiRect>();
    const float barHeight = own != nullptr ? own->SizeDelta().y : 0.0f;
    const float panelLift = elements_.backgroundPanel != nullptr
                                ? elements_.backgroundPanel->GetNode().LocalPosition().y
                                : 0.0f;
    return -barHeight + panelLift;
}

}  // namespace mg
