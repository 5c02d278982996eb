// WorldFormulas: the counts and sums over a world's workstation column.
//
// The column is kept top to bottom. Only stations that are bought (isActive)
// take part in production; the two idle sums count only stations that are
// also staffed, because an unstaffed station cooks nothing while the player
// is away. Chef factors are deliberately left out of those sums: the idle
// rate applies its own efficiency figures on top.
//
// A station's share of output compares food per minute without chefs, so the
// share says how much the station's level matters, not who works there. With
// no active station at all there is nothing to share: the text reads 0.0%
// instead of an infinite or undefined percentage.
//
// The pre-world Workstations record has the same list operations over its own
// list; both forms below work on the list itself.
#pragma once

#include "data/amounts/BigDouble.h"
#include "data/records/WorkstationData.h"
#include "data/records/Workstations.h"
#include "data/records/WorldData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mg {

using WorkstationList = std::vector<std::shared_ptr<WorkstationData>>;

// The first station in column order that is not bought yet; null when all are.
std::shared_ptr<WorkstationData> FirstInactiveWorksation(const WorldData& world);
std::shared_ptr<WorkstationData> FirstInactiveWorksation(const Workstations& workstations);

// Whether the top station is bought. Throws std::invalid_argument
// "World must have at least one worksation" for an empty column.
bool FirstWorkstationUnlocked(const WorldData& world);
bool FirstWorkstationUnlocked(const Workstations& workstations);

// The number of bought stations (a count, not a position).
std::int32_t HighestWorkstationIndex(const WorldData& world);
std::int32_t HighestWorkstationIndex(const Workstations& workstations);

// Ingredients per cook, and food per cook, summed over the bought and staffed
// stations.
BigDouble WorkstationsFirstGenerationDemandSumBigDouble(const WorldData& world);
BigDouble WorkstationsFirstGenerationDemandSumBigDouble(const Workstations& workstations);
BigDouble WorkstationsSecondGenerationDemandSum(const WorldData& world);
BigDouble WorkstationsSecondGenerationDemandSum(const Workstations& workstations);

// The station's share of the bought stations' food per minute, "12.3%". The
// station itself need not be bought.
std::string EconomyContribution(const WorldData& world, const WorkstationData& workstation);
std::string EconomyContribution(const Workstations& workstations,
                                const WorkstationData& workstation);

// How the share would change at `hypotheticalLevel`, against the share shown
// now (rounded as shown), "+3.25%".
std::string HypotheticalEconomyContribution(const WorldData& world,
                                            const WorkstationData& workstation,
                                            std::int32_t hypotheticalLevel);
std::string HypotheticalEconomyContribution(const Workstations& workstations,
                                            const WorkstationData& workstation,
                                            std::int32_t hypotheticalLevel);

// Both station managers are hired, so the crews work on their own.
bool IdleManagerEnabled(const WorldData& world);

}  // namespace mg
