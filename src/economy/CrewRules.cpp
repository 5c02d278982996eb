/*
 * Derives a crew's size from its level and carries a level-up through to the world. Each count
 * comes from the unlock curve, so the stored workerCount is a result that RaiseCrewLevel
 * overwrites. LevelUpCrew builds on that with the speed row and load, which depend on the level
 * already being raised.
 */
#include "economy/CrewRules.h"

#include "economy/MultiplierUtil.h"
#include "economy/WorkerSpeeds.h"

#include <algorithm>

namespace mg {
namespace {

// Workstation level buttons need both crews past their first level.
constexpr std::int32_t kCrewLevelForStationLevels = 2;

template <CrewStats Stats>
std::int32_t EntriesReached(const Stats& stats, std::int32_t level) {
    const auto& curve = stats.workersUnlockCurve;
    return static_cast<std::int32_t>(std::count_if(
        curve.begin(), curve.end(), [level](std::int32_t entry) { return entry <= level; }));
}

}  // namespace

template <CrewStats Stats>
std::int32_t WorkersEarnedAtLevel(const Stats& stats, std::int32_t level) {
    return 1 + EntriesReached(stats, level);
}

template <CrewStats Stats>
std::optional<std::int32_t> NextWorkerUnlockLevel(const Stats& stats) {
    // In an ascending curve the number of entries reached is also the index of the first one not
    // reached. With {5, 10, 20} at level 12, two are reached and entry 2 gives 20.
    const auto reached = static_cast<std::size_t>(EntriesReached(stats, stats.level));
    if (reached >= stats.workersUnlockCurve.size()) {
        return std::nullopt;
    }
    return stats.workersUnlockCurve[reached];
}

template <CrewStats Stats>
std::int32_t RaiseCrewLevel(Stats& stats, std::int32_t levels) {
    if (stats.level >= MultiplierUtil::kMaxLevel) {
        return 0;
    }
    stats.level += levels != 0 ? levels : 1;
    const std::int32_t earned = WorkersEarned(stats);
    // A stored count above the earned one is lowered without reporting a loss: stored 4, earned 3
    // returns 0 and stores 3.
    const std::int32_t gained = std::max(earned - stats.workerCount, 0);
    stats.workerCount = earned;
    return gained;
}

template <CrewStats Stats>
std::int32_t LevelUpCrew(WorldData& world, std::int32_t levels) {
    using Station = CrewStation<Stats>;
    Stats& stats = Station::StatsOf(world);
    const std::int32_t before = stats.level;
    const std::int32_t gained = RaiseCrewLevel(stats, levels);
    // Tests the level, not the workers gained, because a level that earns nobody still changes
    // speed and load.
    if (stats.level != before) {
        UpdateWorkerSpeeds(world, stats.level, Station::kWorkerType);
        Station::StoredPickup(world) = Station::PickupAmountPerWorker(stats);
    }
    return gained;
}

bool WorkstationLevelUpShown(const WorldData& world) {
    // The null checks must precede the level reads; a world lacking either record hides the
    // buttons.
    return world.marketStatsData != nullptr && world.deliveryStatsData != nullptr &&
           world.marketStatsData->level >= kCrewLevelForStationLevels &&
           world.deliveryStatsData->level >= kCrewLevelForStationLevels;
}

// The two stats records are the only crews.
#define MG_CREW_RULES(Stats)                                                  \
    template std::int32_t WorkersEarnedAtLevel(const Stats&, std::int32_t);   \
    template std::optional<std::int32_t> NextWorkerUnlockLevel(const Stats&); \
    template std::int32_t RaiseCrewLevel(Stats&, std::int32_t);               \
    template std::int32_t LevelUpCrew<Stats>(WorldData&, std::int32_t);
// The template bodies live in this file, so other files can link only against the instantiations
// made here.
MG_CREW_RULES(MarketStatsData)
MG_CREW_RULES(DeliveryStatsData)
#undef MG_CREW_RULES

}  // namespace mg
