#include "simulation/crews/MarketManager.h"

namespace mg {

std::vector<std::shared_ptr<WorkerData>>* MarketManager::WorkerList() const {
    return world != nullptr ? &world->marketWorkerList : nullptr;
}

std::int32_t MarketManager::Level() const {
    return world != nullptr && world->marketStatsData != nullptr ? world->marketStatsData->level
                                                                 : 1;
}

const std::string* MarketManager::BaseCost() const {
    return world != nullptr && world->marketStatsData != nullptr ? &world->marketStatsData->baseCost
                                                                 : nullptr;
}

const std::string* MarketManager::GrowthRate() const {
    return world != nullptr && world->marketStatsData != nullptr
               ? &world->marketStatsData->growthRate
               : nullptr;
}

bool MarketManager::IdleEnabled() const {
    return world != nullptr && world->marketStatsData != nullptr &&
           world->marketStatsData->idleEnabled.Value();
}

std::any MarketManager::DialogSubject() const {
    return world != nullptr ? world->marketStatsData : std::shared_ptr<MarketStatsData>();
}

}  // namespace mg
