// LevelPrices: what a level button offers for the cash in hand, the same way
// for a workstation and for the market and delivery stations.
//
// Every level button prices a geometric curve (MultiplierUtil): a first-level
// price, a growth rate and the level it stands at. Only where those three come
// from differs: a workstation's first level costs baseCost / 20 and grows by
// its 32-bit levelCostRate, widened; a crew station's costs its baseCost as it
// is and grows by its growthRate text. LevelCurveOf reads them off the record,
// and everything after that (the pending level-up of a dialog, the level
// arrows over a station) is one code path for all three kinds of station.
#pragma once

#include "data/amounts/BigDouble.h"
#include "data/records/Multiplier.h"
#include "data/records/WorkstationData.h"
#include "economy/CrewStation.h"

#include <cstdint>
#include <string>

namespace mg {

struct LevelCurve {
    BigDouble baseCost;
    BigDouble growthRate;
    std::int32_t level = 0;
};

LevelCurve LevelCurveOf(const WorkstationData& workstation);
template <CrewStats Stats>
LevelCurve LevelCurveOf(const Stats& stats) {
    return {BigDouble::Parse(stats.baseCost), BigDouble::Parse(stats.growthRate), stats.level};
}

// The price of the one level above the curve's.
BigDouble OneLevelCost(const LevelCurve& curve);
// How many levels `netWorth` buys (0 when not even one; never past 999).
std::int32_t AffordableLevels(const LevelCurve& curve, const BigDouble& netWorth);

// What the level-up button of a dialog stands for with `multiplier` chosen:
// MAX counts the affordable levels (0 when none: the button then reads x1 and
// a tap buys one level), ONE and TEN are 1 and 10; `cost` is the amount text
// to show and charge.
struct PendingLevelUp {
    std::int32_t levels = 0;
    std::string cost;
};
PendingLevelUp PendingLevelUpOf(const LevelCurve& curve, const BigDouble& netWorth,
                                Multiplier multiplier);

// The level arrows over a station for a count of affordable levels: none, one
// (1 to 9), two (10 to 29) or three (30 and more).
std::int32_t LevelArrowCount(std::int32_t affordableLevels);

}  // namespace mg
