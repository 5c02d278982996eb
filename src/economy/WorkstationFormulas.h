// WorkstationFormulas: what one cooking workstation consumes, makes and costs.
//
// At level L a cook takes base x L x multiplier ingredients and makes
// base x L x multiplier food (both linear, zero at level 0); chefs are not
// part of these two numbers: the work cycle applies a chef's factors when it
// takes and delivers, and the dialog texts below show them. The next level
// costs baseCost x levelCostRate^L / 20, the rate widened from its stored
// 32-bit float, so a rate of 1.15 is really 1.14999997615814...
//
// Everything here reads the record only, except the two chef operations at
// the end, which replace the station's chef record (never edit it in place:
// the old record may still be referenced elsewhere).
#pragma once

#include "data/amounts/BigDouble.h"
#include "data/records/ChefData.h"
#include "data/records/Multiplier.h"
#include "data/records/WorkstationData.h"

#include <cstdint>
#include <string>

namespace mg {

// Ingredients one cook consumes at the current level.
BigDouble FirstProductionAmountDemand(const WorkstationData& workstation);
BigDouble HypotheticalFirstProductionAmountDemand(const WorkstationData& workstation,
                                                  std::int32_t hypotheticalLevel);
// "+" and the short form of what the demand would grow by, "0" when below 1.
std::string HypotheticalFirstProductionAmountIncrease(const WorkstationData& workstation,
                                                      std::int32_t hypotheticalLevel);

// Food one cook produces at the current level.
BigDouble SecondProductionAmount(const WorkstationData& workstation);
BigDouble HypotheticalSecondProductionAmount(const WorkstationData& workstation,
                                             std::int32_t hypotheticalLevel);
std::string HypotheticalSecondProductionAmountIncrease(const WorkstationData& workstation,
                                                       std::int32_t hypotheticalLevel);

// The price of one level from the current one. The multiplier is accepted
// and ignored: ten levels or "max" are MultiplierUtil's.
BigDouble NextLevelCostBigDouble(const WorkstationData& workstation, Multiplier multiplier);
std::string NextLevelCost(const WorkstationData& workstation, Multiplier multiplier);

// Seconds per cook: workTime less the chef's reducer, never below 0.5 s.
float CookTime(const WorkstationData& workstation);

// The level dialog's three lines.
std::string CookTimeDescription(const WorkstationData& workstation);
std::string IngredientUseDescription(const WorkstationData& workstation);
std::string ProduceRateDecription(const WorkstationData& workstation);

// The station gets its own copy of `chef`, marked as working here; `chef`
// itself is left unchanged. Keeping the world's chef list in step is the
// caller's job.
void SetChefToWorkstation(WorkstationData& workstation, const ChefData& chef);
// The station gets a fresh empty chef.
void UnassignChef(WorkstationData& workstation);

}  // namespace mg
