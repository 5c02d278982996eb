// CrewRules: the rules of the market and delivery stations' crews, one set
// for both stations (CrewStation.h).
//
// A station earns one worker to begin with and one more for every entry of
// its workersUnlockCurve (ascending levels) that its level has reached; the
// stored workerCount is that number, kept up to date by the level-up. A
// level-up raises the level, stores the new worker count and hands back how
// many workers the crew gains, for the station to add their figures. The
// world-level form also picks the crew's speed row for the new level and
// stores the new load per worker, which each worker reads at its next
// loading.
//
// Workstation level buttons wait for the crews: they show only once both the
// market and the delivery station are above level 1.
#pragma once

#include "data/records/WorldData.h"
#include "economy/CrewStation.h"

#include <cstdint>
#include <optional>

namespace mg {

// Workers a station has earned at `level`.
template <CrewStats Stats>
std::int32_t WorkersEarnedAtLevel(const Stats& stats, std::int32_t level);
template <CrewStats Stats>
std::int32_t WorkersEarned(const Stats& stats) {
    return WorkersEarnedAtLevel(stats, stats.level);
}

// The next level that earns a worker; none once the curve is used up.
template <CrewStats Stats>
std::optional<std::int32_t> NextWorkerUnlockLevel(const Stats& stats);

// Raises the level by `levels` (one when `levels` is 0, the "max" choice
// that affords exactly one level) and stores the workers earned. Nothing
// changes at level 999 or above. Returns the workers gained: the earned
// count beyond the stored one, never negative.
template <CrewStats Stats>
std::int32_t RaiseCrewLevel(Stats& stats, std::int32_t levels);

// RaiseCrewLevel on the world's station of this kind, then its speed row and
// the stored load per worker for the new level. Returns the workers gained.
template <CrewStats Stats>
std::int32_t LevelUpCrew(WorldData& world, std::int32_t levels);

// The workstations' level buttons show: both crews are above level 1.
bool WorkstationLevelUpShown(const WorldData& world);

}  // namespace mg
