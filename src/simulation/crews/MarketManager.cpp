/*
 * Answers the crew station's questions from the market side of the world record. Each getter reads
 * world afresh and has its own fallback, so a missing world gives an empty answer and missing
 * stats count as level 1 with idling off.
 */
#include "simulation/crews/MarketManager.h"

namespace mg {

std::vector<std::shared_ptr<WorkerData>>* MarketManager::WorkerList() const {
    return world != nullptr ? &world->marketWorkerList : nullptr;
}

std::int32_t MarketManager::Level() const {
    return world != nullptr && world->marketStatsData != nullptr ? world->marketStatsData->level
                                                                 : 1;
}

std::optional<LevelCurve> MarketManager::LevelCurve() const {
    if (world == nullptr || world->marketStatsData == nullptr) {
        return std::nullopt;
    }
    return LevelCurveOf(*world->marketStatsData);
}

bool MarketManager::IdleEnabled() const {
    return world != nullptr && world->marketStatsData != nullptr &&
           world->marketStatsData->idleEnabled.Value();
}

// The any holds a MarketStatsData pointer either way, an empty one without a world.
std::any MarketManager::DialogSubject() const {
    return world != nullptr ? world->marketStatsData : std::shared_ptr<MarketStatsData>();
}

}  // namespace mg
