// TopBarCollection: the shower of coins that flies into a currency icon when a
// grant lands (beside TopBar, on the same node).
//
// Every shower is kCoins coins, whatever the amount. Coin i appears at a
// random point near the bar's pivot (x in ±50, y in −100…0 canvas units),
// waits 0.07 × i s, drifts 20 right and 70 down in 0.5 s (in-out sine), then
// flies to the icon's centre in 1 s (in-out cubic) and is destroyed there:
// the last coin lands 2.83 s after the start. The icon swells a little as
// each coin lands, and settles back when the last has.
//
// Coins are children of the bar with their anchor at its pivot, so a coin's
// local position is measured from the bar's pivot, and the icon's centre is
// turned into that same frame once, through the canvas layout, when the
// shower starts (the bar does not move while coins fly). Coins are drawn
// under the icons and the figures, so each sinks into its icon and the count
// stays readable while they pass.
#pragma once

#include "base/SeededRandom.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"

#include <cstddef>
#include <string>

namespace mg {

class Random;

class TopBarCollection final : public engine::Component {
  public:
    static constexpr int kCoins = 20;
    static constexpr double kCoinInterval = 0.07;
    static constexpr double kDriftSeconds = 0.5;
    static constexpr double kFlightSeconds = 1.0;
    static constexpr engine::Vec2 kDrift{20.0f, -70.0f};
    static constexpr float kCoinSize = 44.0f;
    // The icon swells a little as each coin lands.
    static constexpr float kBumpScale = 1.18f;
    static constexpr double kBumpSeconds = 0.06;

    // The icons the coins fly to and the pictures of the two coins. With no
    // random source the collection keeps its own.
    struct Elements {
        engine::Node* CashIcon = nullptr;
        engine::Node* SuperCashIcon = nullptr;
        std::string cashCoinPicture;
        std::string superCashCoinPicture;
        Random* random = nullptr;
    };

    explicit TopBarCollection(Elements elements) : elements_(std::move(elements)) {}

    void AnimateCashCollection();
    void AnimateSuperCashCollection();

  private:
    void Shower(const std::string& coinName, const std::string& picture, engine::Node* icon);
    void Bump(engine::Node& icon);
    engine::Node& MakeCoin(const std::string& name, const std::string& picture);
    // The icon's centre in the frame coins move in.
    engine::Vec2 TargetOf(engine::Node& icon) const;
    // Where a new coin goes among the bar's children: under the icons.
    std::size_t FirstIconIndex() const;
    Random& Rolls();

    Elements elements_;
    SeededRandom ownRandom_{7};
};

}  // namespace mg
