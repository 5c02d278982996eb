#include "app/headless/RecordsSummary.h"

#include "app/headless/RunSummary.h"
#include "data/amounts/CurrencyUtil.h"
#include "game/game/GameRecords.h"

#include <string>

namespace mg {
namespace {

// "market 3, delivery 2, pizza 12, hamburger 4": the crews first, then every
// bought station from the top of the column down.
std::string LevelsOf(const WorldData& world) {
    std::string levels;
    auto add = [&levels](const std::string& name, int level) {
        levels += (levels.empty() ? "" : ", ") + name + " " + std::to_string(level);
    };
    if (world.marketStatsData) {
        add("market", world.marketStatsData->level);
    }
    if (world.deliveryStatsData) {
        add("delivery", world.deliveryStatsData->level);
    }
    for (const auto& station : world.workstationList) {
        if (station && station->isActive.Value()) {
            add(station->stationName, station->level);
        }
    }
    return levels.empty() ? "none" : levels;
}

}  // namespace

void SummariseRecords(const GameRecords& records, RunSummary& summary) {
    const Economy& economy = records.economy;
    summary.Set("Cash", CurrencyUtil::DisplayWithZero(economy.netWorth.Value()));
    summary.Set("Super cash", CurrencyUtil::DisplayWithZero(economy.superCash.Value()));
    const std::string& worldName = economy.SelectedWorldName.Value();
    if (worldName.empty()) {
        return;
    }
    summary.Set("World", worldName);
    for (const auto& world : economy.AllWorlds) {
        if (world && world->WorldName == worldName) {
            summary.Set("Levels", LevelsOf(*world));
            return;
        }
    }
}

}  // namespace mg
