#include "economy/LevelPrices.h"

#include "economy/MultiplierUtil.h"

#include <algorithm>
#include <utility>

namespace mg {
namespace {

// A workstation's first level costs this fraction of its baseCost, as in
// NextLevelCost.
constexpr double kWorkstationCostDivisor = 20.0;

constexpr std::int32_t kTwoArrowLevels = 10;
constexpr std::int32_t kThreeArrowLevels = 30;

}  // namespace

LevelCurve LevelCurveOf(const WorkstationData& workstation) {
    return {BigDouble::Parse(workstation.baseCost) / BigDouble(kWorkstationCostDivisor),
            BigDouble(static_cast<double>(workstation.levelCostRate)), workstation.level};
}

BigDouble OneLevelCost(const LevelCurve& curve) {
    return MultiplierUtil::Cost(curve.baseCost, curve.growthRate, curve.level, BigDouble(),
                                Multiplier::ONE);
}

std::int32_t AffordableLevels(const LevelCurve& curve, const BigDouble& netWorth) {
    return MultiplierUtil::MaxLevelForNetWorth(curve.baseCost, curve.growthRate, curve.level,
                                               netWorth, Multiplier::MAX);
}

PendingLevelUp PendingLevelUpOf(const LevelCurve& curve, const BigDouble& netWorth,
                                Multiplier multiplier) {
    std::string cost = MultiplierUtil::CostForMultiplier(curve.baseCost, curve.growthRate,
                                                         curve.level, netWorth, multiplier);
    if (multiplier == Multiplier::MAX) {
        return {AffordableLevels(curve, netWorth), std::move(cost)};
    }
    // x10 near the top buys only the levels left below it, priced for those:
    // ten levels from 995 would pass the top and charge for levels that
    // cannot be had. At the top itself nothing is left to buy; the next
    // level's price stays on show rather than a price of nothing.
    const std::int32_t wanted = MultiplierUtil::MultiplierValue(multiplier);
    const std::int32_t left = std::max(0, MultiplierUtil::kMaxLevel - curve.level);
    if (wanted <= left) {
        return {wanted, std::move(cost)};
    }
    return {left, MultiplierUtil::CostOfLevels(curve.baseCost, curve.growthRate, curve.level,
                                               std::max(left, 1))
                      .ToString()};
}

std::int32_t LevelArrowCount(std::int32_t affordableLevels) {
    if (affordableLevels >= kThreeArrowLevels) {
        return 3;
    }
    if (affordableLevels >= kTwoArrowLevels) {
        return 2;
    }
    return affordableLevels > 0 ? 1 : 0;
}

}  // namespace mg
