// MultiplierUtil: the prices behind the "buy 1 / 10 / max" level buttons.
//
// Level prices grow geometrically: the level from L to L+1 costs
// BaseCost x GrowthRate^L, so n levels from L are a geometric series,
// BaseCost x r^L x (r^n - 1) / (r - 1). The operations are evaluated in one
// fixed order so that every dialog, and every save that stores a price, sees
// exactly the same digits.
//
// "Max" adds single-level prices one by one while the running total stays
// strictly below the cash (a purchase that would leave exactly nothing is not
// offered) and never climbs past level 999, the top of every station.
//
// A growth rate of exactly 1 would make the series 0 / 0; the price is then
// the limit of the series, n x BaseCost, so a mistyped rate in the data gives
// a flat curve instead of "NaN" prices.
#pragma once

#include "data/amounts/BigDouble.h"
#include "data/records/Multiplier.h"

#include <cstdint>
#include <string>

namespace mg {

class MultiplierUtil {
  public:
    // No station levels past this one.
    static constexpr std::int32_t kMaxLevel = 999;

    // 1 for ONE, 10 for TEN, 0 for MAX (callers count MAX levels with
    // MaxLevelForNetWorth), -1 for a value outside the enumeration.
    static std::int32_t MultiplierValue(Multiplier multiplier) noexcept;

    // The price of MultiplierValue(multiplierAmount) levels from `level`.
    // `netWorth` is not used; it keeps the four operations alike for callers.
    static BigDouble Cost(const BigDouble& baseCost, const BigDouble& growthRate,
                          std::int32_t level, const BigDouble& netWorth,
                          Multiplier multiplierAmount);

    // The price to show and charge: n levels for ONE and TEN; for MAX the sum
    // of the affordable levels, or the next level's price when none is.
    static std::string CostForMultiplier(const BigDouble& baseCost, const BigDouble& growthRate,
                                         std::int32_t level, const BigDouble& netWorth,
                                         Multiplier multiplierAmount);

    // How many levels `netWorth` buys from `level` (0 when not even one).
    // `multiplierAmount` is not used.
    static std::int32_t MaxLevelForNetWorth(const BigDouble& baseCost, const BigDouble& growthRate,
                                            std::int32_t level, const BigDouble& netWorth,
                                            Multiplier multiplierAmount);

    // The price of exactly `count` levels from `level` (0 for none), for a
    // level-up cut short by the top level.
    static BigDouble CostOfLevels(const BigDouble& baseCost, const BigDouble& growthRate,
                                  std::int32_t level, std::int32_t count);

  private:
    struct Affordable {
        std::int32_t levels = 0;
        BigDouble total;
    };
    static BigDouble SeriesCost(const BigDouble& baseCost, const BigDouble& growthRate,
                                std::int32_t level, std::int32_t count);
    static Affordable AffordableLevels(const BigDouble& baseCost, const BigDouble& growthRate,
                                       std::int32_t level, const BigDouble& netWorth);
};

}  // namespace mg
