/*
 * Finds worlds by name through an index over AllWorlds and keeps the two money balances as amount
 * texts. World and SelectedWorld share one look-up and differ only in what a miss means: an
 * exception or a blank world. The BigDouble variants turn their amount into text and go through
 * the text versions, so each balance has a single path for adding.
 */
#include "data/records/Economy.h"

#include "data/amounts/CurrencyUtil.h"

#include <stdexcept>

namespace mg {

std::shared_ptr<WorldData> Economy::World(std::string_view worldName) {
    if (auto world = FindIndexed(worldName)) {
        return world;
    }
    throw std::out_of_range("World: " + std::string(worldName) + " is not in the save");
}

std::shared_ptr<WorldData> Economy::SelectedWorld() {
    if (auto world = FindIndexed(SelectedWorldName.Value())) {
        return world;
    }
    return WorldData::CreateEmptyWorldData();
}

void Economy::FormatWorldDictionary() {
    worldsDictionary_.clear();
    for (const auto& world : AllWorlds) {
        // Skipping null entries here is what lets the look-up dereference every indexed world
        // without a check.
        if (world) {
            // try_emplace leaves an existing key alone, so the first of two equal names stays.
            worldsDictionary_.try_emplace(world->WorldName, world);
        }
    }
    worldsDictionaryBuilt_ = true;
}

std::shared_ptr<WorldData> Economy::FindIndexed(std::string_view worldName) {
    auto lookUp = [&]() -> std::shared_ptr<WorldData> {
        auto it = worldsDictionary_.find(std::string(worldName));
        // The key is the name at indexing time; the world is shared with AllWorlds and may have
        // been renamed since.
        if (it == worldsDictionary_.end() || it->second->WorldName != worldName) {
            return nullptr;
        }
        return it->second;
    };
    // Nulls and duplicate names make the index smaller than the list, so only a larger index
    // proves a drop: 3 indexed against 2 listed forces a rebuild, 2 against 3 does not.
    const bool stale = !worldsDictionaryBuilt_ || worldsDictionary_.size() > AllWorlds.size();
    if (!stale) {
        if (auto world = lookUp()) {
            return world;
        }
    }
    // Missing, renamed or dropped: the list may have changed under the index.
    FormatWorldDictionary();
    return lookUp();
}

void Economy::AddToNetWorth(std::string_view amount) {
    netWorth.Set(CurrencyUtil::Add(netWorth.Value(), amount));
}

void Economy::AddToNetWorthBigDouble(const BigDouble& amount) {
    AddToNetWorth(amount.ToString());
}

void Economy::SubtractFromNetWorth(std::string_view amount) {
    netWorth.Set(CurrencyUtil::Subtract(netWorth.Value(), amount));
}

bool Economy::CanPurchaseAmount(std::string_view amount) const {
    return CurrencyUtil::GreaterThanEqualTo(netWorth.Value(), amount);
}

void Economy::AddToSuperCash(std::string_view amount) {
    superCash.Set(CurrencyUtil::Add(superCash.Value(), amount));
}

void Economy::AddToSuperCashBigDouble(const BigDouble& amount) {
    AddToSuperCash(amount.ToString());
}

void Economy::SubtractFromSuperCash(std::string_view amount) {
    superCash.Set(CurrencyUtil::Subtract(superCash.Value(), amount));
}

bool Economy::CanPurchaseSuperCashAmount(std::string_view amount) const {
    return CurrencyUtil::GreaterThanEqualTo(superCash.Value(), amount);
}

}  // namespace mg
