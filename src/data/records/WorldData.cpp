/*
 * Builds a blank world from fresh nested records and turns a world's name into its city. Neither
 * function keeps state: the city is looked up again from the current name on each call.
 */
#include "data/records/WorldData.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <utility>

namespace mg {

namespace {

// A blank world's stations: level 1, one worker, no idle manager.
template <class Stats>
std::shared_ptr<Stats> NewStationStats() {
    auto stats = std::make_shared<Stats>();
    // One worker at level 1 agrees with the crew rule of one plus the unlock levels reached, as
    // long as no entry is 1 or lower.
    stats->level = 1;
    stats->workerCount = 1;
    return stats;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    // Going through unsigned char matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Keys must be lower case, since CurrentWorld lowers only the name: "TOKYO" becomes "tokyo" and
// matches.
constexpr std::array<std::pair<std::string_view, WorldType>, 3> kWorldTypesByLowerName{{
    {"new york", WorldType::NEW_YORK},
    {"tokyo", WorldType::TOKYO},
    {"mexico city", WorldType::MEXICO_CITY},
}};

}  // namespace

std::shared_ptr<WorldData> WorldData::CreateEmptyWorldData() {
    auto world = std::make_shared<WorldData>();
    world->deliveryWorkerList.push_back(WorkerData::CreateNewWorkerData(WorkerType::Delivery));
    world->marketWorkerList.push_back(WorkerData::CreateNewWorkerData(WorkerType::Market));
    world->marketStatsData = NewStationStats<MarketStatsData>();
    world->deliveryStatsData = NewStationStats<DeliveryStatsData>();
    world->workerSpeedCurveData = std::make_shared<WorkerSpeedCurveData>();
    world->boostData = BoostData::NewBoostData();
    world->idleManagerData = IdleManagerData::NewIdleManagerData();
    world->hiringData = std::make_shared<ChefHiringData>();
    return world;
}

WorldType WorldData::CurrentWorld() const {
    const std::string lower = ToLower(WorldName);
    for (const auto& [name, type] : kWorldTypesByLowerName) {
        if (lower == name) {
            return type;
        }
    }
    // The blank world's empty name ends here too, so check LoadedWorld first; NONE is never
    // returned.
    throw std::invalid_argument("World: " + lower + " is invalid");
}

}  // namespace mg
