#include "balance/Policy.h"

#include <vector>

namespace mg::balance {
namespace {

constexpr std::int32_t kCrewLevelForStationLevels = 2;

// Minutes until `amount` more cash is earned: none when nothing is missing,
// for ever without income.
BigDouble MinutesToEarn(const BigDouble& amount, const BigDouble& incomePerMinute) {
    if (!(amount > BigDouble::Zero())) {
        return BigDouble::Zero();
    }
    if (!(incomePerMinute > BigDouble::Zero())) {
        return BigDouble::PositiveInfinity();
    }
    return amount / incomePerMinute;
}

struct Option {
    std::vector<Purchase> bundle;
    BigDouble price;
    BigDouble gain;  // income per minute
};

// The purchases needed before `wish` can be bought, then `wish`, then what it
// needs to earn (a chef for a new station).
std::vector<Purchase> BundleFor(const Kitchen& kitchen, const Purchase& wish) {
    std::vector<Purchase> bundle;
    const WorldData& world = kitchen.World();
    const bool isCrewLevel =
        wish.kind == PurchaseKind::MarketLevel || wish.kind == PurchaseKind::DeliveryLevel;
    if ((isCrewLevel || wish.kind == PurchaseKind::StationLevel) && !kitchen.ManagerHired()) {
        bundle.push_back({PurchaseKind::Manager});
    }
    if (wish.kind == PurchaseKind::StationLevel) {
        for (std::int32_t l = world.marketStatsData->level; l < kCrewLevelForStationLevels; ++l) {
            bundle.push_back({PurchaseKind::MarketLevel});
        }
        for (std::int32_t l = world.deliveryStatsData->level; l < kCrewLevelForStationLevels; ++l) {
            bundle.push_back({PurchaseKind::DeliveryLevel});
        }
    }
    bundle.push_back(wish);
    if (wish.kind == PurchaseKind::NextStation &&
        kitchen.UnstaffedStations() + 1 > kitchen.FreeChefs()) {
        bundle.push_back({PurchaseKind::Chef});
    }
    return bundle;
}

// Everything the player could want next in this world, reachable through its
// prerequisites; the next world is the goal and is left out.
std::vector<Purchase> Wishes(const Kitchen& kitchen) {
    std::vector<Purchase> wishes;
    const WorldData& world = kitchen.World();
    if (!kitchen.ManagerHired() && kitchen.OpenStations() > 0) {
        wishes.push_back({PurchaseKind::MarketLevel});
        wishes.push_back({PurchaseKind::DeliveryLevel});
    }
    for (const Purchase& offer : kitchen.Offers()) {
        if (offer.kind != PurchaseKind::World && offer.kind != PurchaseKind::Manager) {
            wishes.push_back(offer);
        }
    }
    const bool stationLevelsHidden = world.marketStatsData->level < kCrewLevelForStationLevels ||
                                     world.deliveryStatsData->level < kCrewLevelForStationLevels;
    if (stationLevelsHidden) {
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(world.workstationList.size()); ++i) {
            if (world.workstationList[i]->isActive.Value()) {
                wishes.push_back({PurchaseKind::StationLevel, i});
            }
        }
    }
    return wishes;
}

std::vector<Option> WeighOptions(Kitchen& kitchen) {
    const BigDouble income = kitchen.IncomePerMinute();
    std::vector<Option> options;
    for (const Purchase& wish : Wishes(kitchen)) {
        Option option{BundleFor(kitchen, wish), {}, {}};
        const Kitchen::Outlook outlook = kitchen.Preview(option.bundle);
        option.price = outlook.price;
        option.gain = outlook.incomePerMinute - income;
        options.push_back(std::move(option));
    }
    return options;
}

const Option* MostGainPerCash(const std::vector<Option>& options) {
    const Option* best = nullptr;
    BigDouble bestScore;
    for (const Option& option : options) {
        if (!(option.gain > BigDouble::Zero())) {
            continue;
        }
        const BigDouble score = option.gain / option.price;
        if (best == nullptr || score > bestScore) {
            best = &option;
            bestScore = score;
        }
    }
    return best;
}

const Option* Cheapest(const std::vector<Option>& options, bool mustGain) {
    const Option* best = nullptr;
    for (const Option& option : options) {
        if (mustGain && !(option.gain > BigDouble::Zero())) {
            continue;
        }
        if (best == nullptr || option.price < best->price) {
            best = &option;
        }
    }
    return best;
}

std::optional<Purchase> NextWorld(const Kitchen& kitchen) {
    for (const Purchase& offer : kitchen.Offers()) {
        if (offer.kind == PurchaseKind::World) {
            return offer;
        }
    }
    return std::nullopt;
}

// The option's first step, unless saving straight for the goal is quicker.
std::optional<Purchase> TowardsGoal(const Kitchen& kitchen, const Option* option,
                                    const std::optional<Purchase>& goal) {
    if (goal &&
        (option == nullptr || DelaysGoal(kitchen.Cash(), kitchen.IncomePerMinute(), option->price,
                                         option->gain, kitchen.Price(*goal)))) {
        return goal;
    }
    if (option == nullptr) {
        return std::nullopt;
    }
    return option->bundle.front();
}

std::optional<Purchase> Greedy(Kitchen& kitchen) {
    const std::vector<Option> options = WeighOptions(kitchen);
    const Option* best = MostGainPerCash(options);
    if (best == nullptr) {
        // Nothing raises income by itself: take the cheapest step forward.
        best = Cheapest(options, false);
    }
    return TowardsGoal(kitchen, best, NextWorld(kitchen));
}

std::optional<Purchase> CheapestFirst(Kitchen& kitchen) {
    const std::vector<Option> options = WeighOptions(kitchen);
    return TowardsGoal(kitchen, Cheapest(options, false), NextWorld(kitchen));
}

std::optional<Purchase> Ladder(Kitchen& kitchen) {
    const WorldData& world = kitchen.World();
    std::optional<Purchase> nextStation;
    for (const Purchase& offer : kitchen.Offers()) {
        if (offer.kind == PurchaseKind::NextStation) {
            nextStation = offer;
        }
    }
    if (kitchen.OpenStations() == 0 && nextStation) {
        return nextStation;
    }
    if (kitchen.NeedsChef()) {
        return Purchase{PurchaseKind::Chef};
    }
    if (kitchen.IsOffered({PurchaseKind::Manager})) {
        return Purchase{PurchaseKind::Manager};
    }
    if (world.marketStatsData->level < kCrewLevelForStationLevels) {
        return Purchase{PurchaseKind::MarketLevel};
    }
    if (world.deliveryStatsData->level < kCrewLevelForStationLevels) {
        return Purchase{PurchaseKind::DeliveryLevel};
    }
    const std::optional<Purchase> nextWorld = NextWorld(kitchen);
    if (nextWorld && kitchen.CanAfford(*nextWorld)) {
        return nextWorld;
    }
    if (nextStation && kitchen.CanAfford(*nextStation)) {
        return nextStation;
    }
    std::vector<Option> levels;
    for (const Option& option : WeighOptions(kitchen)) {
        const PurchaseKind kind = option.bundle.front().kind;
        if (kind == PurchaseKind::StationLevel || kind == PurchaseKind::MarketLevel ||
            kind == PurchaseKind::DeliveryLevel) {
            levels.push_back(option);
        }
    }
    return TowardsGoal(kitchen, Cheapest(levels, true), nextStation ? nextStation : nextWorld);
}

}  // namespace

std::optional<PolicyKind> ParsePolicy(std::string_view name) {
    if (name == "greedy") {
        return PolicyKind::Greedy;
    }
    if (name == "cheapest") {
        return PolicyKind::Cheapest;
    }
    if (name == "ladder") {
        return PolicyKind::Ladder;
    }
    return std::nullopt;
}

std::string_view PolicyName(PolicyKind policy) {
    switch (policy) {
        case PolicyKind::Greedy:
            return "greedy";
        case PolicyKind::Cheapest:
            return "cheapest";
        case PolicyKind::Ladder:
            return "ladder";
    }
    return "?";
}

std::optional<Purchase> ChooseTarget(PolicyKind policy, Kitchen& kitchen) {
    switch (policy) {
        case PolicyKind::Greedy:
            return Greedy(kitchen);
        case PolicyKind::Cheapest:
            return CheapestFirst(kitchen);
        case PolicyKind::Ladder:
            return Ladder(kitchen);
    }
    return std::nullopt;
}

bool DelaysGoal(const BigDouble& cash, const BigDouble& incomePerMinute, const BigDouble& price,
                const BigDouble& gain, const BigDouble& goalPrice) {
    const BigDouble straight = MinutesToEarn(goalPrice - cash, incomePerMinute);
    const BigDouble wait = MinutesToEarn(price - cash, incomePerMinute);
    const BigDouble left = BigDouble::Max(cash, price) - price;
    const BigDouble after = wait + MinutesToEarn(goalPrice - left, incomePerMinute + gain);
    return !(after < straight);
}

}  // namespace mg::balance
