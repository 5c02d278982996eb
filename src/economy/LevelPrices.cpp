#include "economy/LevelPrices.h"

#include "economy/MultiplierUtil.h"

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
    const std::int32_t levels = multiplier == Multiplier::MAX
                                    ? AffordableLevels(curve, netWorth)
                                    : MultiplierUtil::MultiplierValue(multiplier);
    return {levels, MultiplierUtil::CostForMultiplier(curve.baseCost, curve.growthRate, curve.level,
                                                      netWorth, multiplier)};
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
