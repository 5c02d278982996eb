/*
 * Prices level purchases on a geometric curve and counts how many levels a sum of cash covers.
 * SeriesCost is the one pricing formula: a fixed amount calls it once with its count, while the
 * maximum is found by AffordableLevels, which calls it for a single level at a time and keeps a
 * running total. The price text and the level count for the maximum both come from that same walk,
 * so they agree for equal inputs. Nothing is stored between calls.
 */
#include "economy/MultiplierUtil.h"

namespace mg {

std::int32_t MultiplierUtil::MultiplierValue(Multiplier multiplier) noexcept {
    switch (multiplier) {
        case Multiplier::ONE:
            return 1;
        case Multiplier::TEN:
            return 10;
        case Multiplier::MAX:
            return 0;
    }
    return -1;
}

BigDouble MultiplierUtil::CostOfLevels(const BigDouble& baseCost, const BigDouble& growthRate,
                                       std::int32_t level, std::int32_t count) {
    // A count below zero must not reach the series, which would turn it into a negative price: at
    // rate 2, a count of -1 makes the factor 0.5 - 1.
    return count <= 0 ? BigDouble::Zero() : SeriesCost(baseCost, growthRate, level, count);
}

BigDouble MultiplierUtil::SeriesCost(const BigDouble& baseCost, const BigDouble& growthRate,
                                     std::int32_t level, std::int32_t count) {
    const BigDouble levels(count);
    const BigDouble startFactor = BigDouble::Pow(growthRate, BigDouble(level));
    const BigDouble one = BigDouble::One();
    if (growthRate == one) {
        return baseCost * startFactor * levels;
    }
    // With base 100, rate 2, level 3 and count 2 the steps give (4 - 1) x 8 x 100 / 1 = 2400,
    // which is 800 + 1600.
    const BigDouble countFactor = BigDouble::Pow(growthRate, levels);
    const BigDouble countFactorLessOne = countFactor - one;
    const BigDouble scaled = startFactor * countFactorLessOne;
    const BigDouble numerator = baseCost * scaled;
    const BigDouble rateLessOne = growthRate - one;
    return numerator / rateLessOne;
}

BigDouble MultiplierUtil::Cost(const BigDouble& baseCost, const BigDouble& growthRate,
                               std::int32_t level, const BigDouble& /*netWorth*/,
                               Multiplier multiplierAmount) {
    return SeriesCost(baseCost, growthRate, level, MultiplierValue(multiplierAmount));
}

MultiplierUtil::Affordable MultiplierUtil::AffordableLevels(const BigDouble& baseCost,
                                                            const BigDouble& growthRate,
                                                            std::int32_t level,
                                                            const BigDouble& netWorth) {
    Affordable result;
    // With base 100, rate 2, level 0 and 300 in cash, the first level brings the total to 100 and
    // the second would bring it to exactly 300, so one level is returned; 301 buys two.
    while (netWorth > result.total && level + result.levels < kMaxLevel) {
        const BigDouble next = SeriesCost(baseCost, growthRate, level + result.levels, 1);
        const BigDouble total = result.total + next;
        if (!(total < netWorth)) {
            break;
        }
        result.total = total;
        ++result.levels;
    }
    return result;
}

std::string MultiplierUtil::CostForMultiplier(const BigDouble& baseCost,
                                              const BigDouble& growthRate, std::int32_t level,
                                              const BigDouble& netWorth,
                                              Multiplier multiplierAmount) {
    if (multiplierAmount != Multiplier::MAX) {
        return Cost(baseCost, growthRate, level, netWorth, multiplierAmount).ToString();
    }
    const Affordable affordable = AffordableLevels(baseCost, growthRate, level, netWorth);
    if (!affordable.total.IsZero()) {
        return affordable.total.ToString();
    }
    // Nothing is affordable: show what the next level would cost.
    return SeriesCost(baseCost, growthRate, level + affordable.levels, 1).ToString();
}

std::int32_t MultiplierUtil::MaxLevelForNetWorth(const BigDouble& baseCost,
                                                 const BigDouble& growthRate, std::int32_t level,
                                                 const BigDouble& netWorth,
                                                 Multiplier /*multiplierAmount*/) {
    return AffordableLevels(baseCost, growthRate, level, netWorth).levels;
}

}  // namespace mg
