#include "app/headless/RecordsSummary.h"

#include "app/headless/RunSummary.h"
#include "data/amounts/BigDouble.h"
#include "data/amounts/CurrencyUtil.h"
#include "data/json/RecordJson.h"
#include "engine/system/Storage.h"
#include "game/game/GameRecords.h"
#include "game/game/SaveFileNames.h"

#include <exception>
#include <memory>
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

// The on-screen form of an amount text. A save's text may not read (the
// game repairs it as it loads): shown as written, so the summary never stops
// a run; an empty one is the zero the game will make of it.
std::string AmountText(const std::string& amount) {
    if (amount.empty()) {
        return std::string(CurrencyUtil::Zero);
    }
    if (!BigDouble::TryParse(amount)) {
        return "unreadable \"" + amount + "\"";
    }
    return CurrencyUtil::DisplayWithZero(amount);
}

void SummariseEconomy(const Economy& economy, RunSummary& summary) {
    summary.Set("Cash", AmountText(economy.netWorth.Value()));
    summary.Set("Super cash", AmountText(economy.superCash.Value()));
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

// The economy a save file holds; none when it is missing or does not read.
std::unique_ptr<Economy> ReadSavedEconomy(const engine::Storage& storage, std::string_view name) {
    if (!storage.Exists(name)) {
        return nullptr;
    }
    const Result<std::string> text = storage.Read(name);
    if (!text) {
        return nullptr;
    }
    auto economy = std::make_unique<Economy>();
    try {
        ReadJsonInto(text.Value(), *economy);
    } catch (const std::exception&) {
        return nullptr;
    }
    return economy;
}

}  // namespace

void SummariseRecords(const GameRecords& records, RunSummary& summary) {
    SummariseEconomy(records.economy, summary);
}

bool SummariseSave(const engine::Storage& storage, RunSummary& summary) {
    for (const std::string_view name :
         {SaveFileNames::economyName, SaveFileNames::economyNameBackup}) {
        if (const std::unique_ptr<Economy> saved = ReadSavedEconomy(storage, name)) {
            SummariseEconomy(*saved, summary);
            return true;
        }
    }
    return false;
}

void SummariseProgress(bool gameLoaded, const GameRecords& records, const engine::Storage& storage,
                       RunSummary& summary) {
    if (gameLoaded) {
        SummariseRecords(records, summary);
    } else if (SummariseSave(storage, summary)) {
        summary.Set("Game", "not loaded yet; the figures above are the save's");
    } else {
        summary.Set("Game", "not loaded yet, and there is no save");
    }
}

}  // namespace mg
