/*
 * Turns a workstation record into amounts, prices and dialog text. The current-level functions
 * pass the record's own level to their hypothetical twins, so both share one product, and the
 * increase texts subtract one result from the other. Amounts and prices come from the record's
 * level alone; the cook time and the dialog lines then bring in the assigned chef's figures.
 */
#include "economy/WorkstationFormulas.h"

#include "data/amounts/CurrencyUtil.h"
#include "economy/ChefCopies.h"
#include "economy/NumberText.h"

namespace mg {
namespace {

// The price divisor of every station level: the first level costs baseCost / 20.
constexpr int kLevelCostDivisor = 20;
// A chef can make a cook quick, never instant.
constexpr float kShortestCookTime = 0.5f;

// base x level x multiplier, in this order, so the digits match everywhere
// the game multiplies them.
BigDouble LinearAmount(const std::string& base, std::int32_t level, const std::string& multiplier) {
    // Base "5" at level 3 with multiplier "2" gives 5 x 3 x 2 = 30.
    return BigDouble::Parse(base) * BigDouble(level) * BigDouble::Parse(multiplier);
}

// The "+" is fixed text, not taken from the sign of the difference, so the result reads properly
// only when `to` is at least `from`.
std::string IncreaseText(const BigDouble& from, const BigDouble& to) {
    return "+" + CurrencyUtil::DisplayWithZero((to - from).ToString());
}

}  // namespace

BigDouble FirstProductionAmountDemand(const WorkstationData& workstation) {
    return HypotheticalFirstProductionAmountDemand(workstation, workstation.level);
}

BigDouble HypotheticalFirstProductionAmountDemand(const WorkstationData& workstation,
                                                  std::int32_t hypotheticalLevel) {
    return LinearAmount(workstation.firstGenCostBaseRate, hypotheticalLevel,
                        workstation.firstGenCostMultiplier);
}

std::string HypotheticalFirstProductionAmountIncrease(const WorkstationData& workstation,
                                                      std::int32_t hypotheticalLevel) {
    return IncreaseText(FirstProductionAmountDemand(workstation),
                        HypotheticalFirstProductionAmountDemand(workstation, hypotheticalLevel));
}

BigDouble SecondProductionAmount(const WorkstationData& workstation) {
    return HypotheticalSecondProductionAmount(workstation, workstation.level);
}

BigDouble HypotheticalSecondProductionAmount(const WorkstationData& workstation,
                                             std::int32_t hypotheticalLevel) {
    return LinearAmount(workstation.secondGenProductionRateBase, hypotheticalLevel,
                        workstation.secondGenProductionMultiplier);
}

std::string HypotheticalSecondProductionAmountIncrease(const WorkstationData& workstation,
                                                       std::int32_t hypotheticalLevel) {
    return IncreaseText(SecondProductionAmount(workstation),
                        HypotheticalSecondProductionAmount(workstation, hypotheticalLevel));
}

BigDouble NextLevelCostBigDouble(const WorkstationData& workstation, Multiplier /*multiplier*/) {
    const BigDouble rate(static_cast<double>(workstation.levelCostRate));
    // The exponent is the level being left, not the one being bought: baseCost 100, rate 2 and
    // level 3 give 100 x 8 / 20 = 40.
    const BigDouble growth = BigDouble::Pow(rate, BigDouble(workstation.level));
    return BigDouble::Parse(workstation.baseCost) * growth / BigDouble(kLevelCostDivisor);
}

std::string NextLevelCost(const WorkstationData& workstation, Multiplier multiplier) {
    return NextLevelCostBigDouble(workstation, multiplier).ToString();
}

float CookTime(const WorkstationData& workstation) {
    const float reducer = workstation.HasAssignedChef() ? workstation.chef->WorkTimeReducer : 0.0f;
    const float time = workstation.workTime - reducer;
    // The fallback replaces only results of zero or less: workTime 3 with reducer 3 gives 0.5,
    // while reducer 2.75 gives 0.25.
    return time <= 0.0f ? kShortestCookTime : time;
}

// The "Max Speed" wording is reserved for staffed stations; an unstaffed one shows its plain
// workTime even below one second. A chef cutting 3 s by 2.5 s gives "Max Speed", and exactly 1 s
// still shows as a number.
std::string CookTimeDescription(const WorkstationData& workstation) {
    if (!workstation.HasAssignedChef()) {
        return ShortestFloatText(workstation.workTime) + " s";
    }
    const float cookTime = CookTime(workstation);
    if (cookTime < 1.0f) {
        return "Max Speed";
    }
    return ShortestFloatText(cookTime) + " s";
}

std::string IngredientUseDescription(const WorkstationData& workstation) {
    BigDouble demand = FirstProductionAmountDemand(workstation);
    if (workstation.HasAssignedChef()) {
        // Scales the local value only, so the record keeps its chefless demand; a factor of 0.5
        // turns 30 into 15.
        demand *= workstation.chef->FirstGeneratorReduceFactor;
    }
    return CurrencyUtil::Display(demand);
}

std::string ProduceRateDecription(const WorkstationData& workstation) {
    BigDouble production = SecondProductionAmount(workstation);
    if (workstation.HasAssignedChef()) {
        production *= workstation.chef->SecondGeneratorIncreaseFactor;
    }
    return CurrencyUtil::Display(production);
}

void SetChefToWorkstation(WorkstationData& workstation, const ChefData& chef) {
    auto copy = CopyChef(chef);
    // The mark has to be set before the move below, which leaves `copy` empty.
    copy->AssignedStation = workstation.stationName;
    workstation.chef = std::move(copy);
}

void UnassignChef(WorkstationData& workstation) {
    workstation.chef = EmptyChef();
}

}  // namespace mg
