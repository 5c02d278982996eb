/*
 * Starts a burst of coin nodes under the bar and gives each its own tween sequence, whose last
 * step destroys the coin and pulses the icon it reached. Both public calls run the same routine
 * and differ only in node name, picture and icon. The sequences are all queued at once, so the
 * stagger lies wholly in their opening delays.
 */
#include "ui/hud/TopBarCollection.h"

#include "engine/app/App.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"

#include <algorithm>

namespace mg {

void TopBarCollection::AnimateCashCollection() {
    Shower("CashCoin", elements_.cashCoinPicture, elements_.CashIcon);
}

void TopBarCollection::AnimateSuperCashCollection() {
    Shower("SuperCashCoin", elements_.superCashCoinPicture, elements_.SuperCashIcon);
}

void TopBarCollection::Shower(const std::string& coinName, const std::string& picture,
                              engine::Node* icon) {
    // A missing icon means no shower, and the app is checked first because the tweens come from
    // it.
    if (icon == nullptr || !HasApp()) {
        return;
    }
    const engine::Vec2 target = TargetOf(*icon);
    auto& tweens = GetApp().Tweens();
    for (int i = 0; i < kCoins; ++i) {
        engine::Node& coin = MakeCoin(coinName, picture);
        // Braces evaluate left to right, so x is rolled before y and a given random source yields
        // a repeatable scatter.
        const engine::Vec2 start{Rolls().Range(-50.0f, 50.0f), Rolls().Range(-100.0f, 0.0f)};
        coin.SetLocalPosition(start);

        auto flight = tweens.Sequence(&coin, &coin);
        flight.AppendInterval(kCoinInterval * i);
        flight.Append(
            tweens.LocalMove(coin, start + kDrift, kDriftSeconds).SetEase(engine::Ease::InOutSine));
        flight.Append(
            tweens.LocalMove(coin, target, kFlightSeconds).SetEase(engine::Ease::InOutCubic));
        // The callback runs up to 2.83 s later, when either node may be gone, so both are looked
        // up again and tested separately.
        engine::Ref<engine::Node> landed = coin.GetRef();
        engine::Ref<engine::Node> into = icon->GetRef();
        flight.AppendCallback([this, landed, into] {
            if (engine::Node* node = landed.Get()) {
                node->Destroy();
            }
            if (engine::Node* target = into.Get()) {
                Bump(*target);
            }
        });
    }
}

void TopBarCollection::Bump(engine::Node& icon) {
    // Each landing restarts the bump from wherever the last one had got to,
    // so a stream of coins keeps the icon lively and it always settles at 1.
    auto& tweens = GetApp().Tweens();
    // Coins land 0.07 s apart but a bump lasts 0.06 + 0.12 = 0.18 s, so without this several
    // sequences would pull at the scale together.
    tweens.Kill(&icon);
    auto bump = tweens.Sequence(&icon, &icon);
    bump.Append(tweens.Scale(icon, kBumpScale, kBumpSeconds).SetEase(engine::Ease::OutSine));
    bump.Append(tweens.Scale(icon, 1.0f, 2.0 * kBumpSeconds).SetEase(engine::Ease::InOutSine));
}

engine::Node& TopBarCollection::MakeCoin(const std::string& name, const std::string& picture) {
    engine::Node& coin = GetNode().CreateChild(name);
    // Drawn just under the icons (and the figures after them): a coin sinks
    // into its icon and never covers the number counting up.
    coin.SetSiblingIndex(FirstIconIndex());
    const auto* bar = GetComponent<engine::UiRect>();
    const engine::Vec2 pivot = bar != nullptr ? bar->Pivot() : engine::Vec2{0.5f, 0.5f};
    coin.AddComponent<engine::UiRect>(engine::Vec2{kCoinSize, kCoinSize}, pivot,
                                      engine::Vec2{0.5f, 0.5f});
    coin.AddComponent<engine::Image>(picture);
    coin.SetLocalScale(1.0f);
    return coin;
}

engine::Vec2 TopBarCollection::TargetOf(engine::Node& icon) const {
    const auto bar = engine::UiLayout::Locate(GetNode());
    const auto target = engine::UiLayout::Locate(icon);
    if (!bar || !target) {
        return {};
    }
    // With a size of 78 and a lower corner at -39, the centre is -39 + 39 = 0 in the icon's own
    // frame.
    const engine::Vec2 centre = target->localMin + target->size * 0.5f;
    return bar->toCanvas.Inverse().Apply(target->toCanvas.Apply(centre));
}

std::size_t TopBarCollection::FirstIconIndex() const {
    // MakeCoin calls this after adding the coin, so the count is at least 1 and the fallback is
    // the coin's own last place.
    std::size_t first = GetNode().ChildCount() - 1;
    for (const engine::Node* icon : {elements_.CashIcon, elements_.SuperCashIcon}) {
        // A sibling index only compares with others under the same parent, so an icon nested
        // elsewhere is skipped.
        if (icon != nullptr && icon->Parent() == &GetNode()) {
            first = std::min(first, icon->SiblingIndex());
        }
    }
    return first;
}

Random& TopBarCollection::Rolls() {
    return elements_.random != nullptr ? *elements_.random : ownRandom_;
}

}  // namespace mg
