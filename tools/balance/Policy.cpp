#include "balance/Policy.h"

#include <algorithm>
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
    // Hold the whole price before the first step (a world is entered with
    // the cash for its first station and chef in hand).
    bool holdWhole = false;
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
    if (!kitchen.StationLevelsShown()) {
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(world.workstationList.size()); ++i) {
            if (world.workstationList[i]->isActive.Value()) {
                wishes.push_back({PurchaseKind::StationLevel, i});
            }
        }
    }
    return wishes;
}

// A new station lengthens every trip, so on its own it can lower income
// until the crews catch up: it is weighed together with the few crew levels
// (or its own) that make the most of it, each chosen as the best gain per
// cash after the ones before, for at most as much again as its price.
constexpr int kMaxFollowUpLevels = 4;

void AddFollowUpLevels(Kitchen& kitchen, Option& option, const BigDouble& income) {
    const BigDouble stationPrice = option.price;
    const std::int32_t newStation = option.bundle.front().index;
    for (int step = 0; step < kMaxFollowUpLevels; ++step) {
        // The crews, and the new station itself, as far as their buttons show.
        std::vector<Purchase> levels;
        for (const PurchaseKind crew : {PurchaseKind::MarketLevel, PurchaseKind::DeliveryLevel}) {
            if (kitchen.IsOffered({crew})) {
                levels.push_back({crew});
            }
        }
        if (kitchen.StationLevelsShown()) {
            levels.push_back({PurchaseKind::StationLevel, newStation});
        }
        std::optional<Option> best;
        BigDouble bestScore;
        for (const Purchase& level : levels) {
            Option extended = option;
            extended.bundle.push_back(level);
            const Kitchen::Outlook outlook = kitchen.Preview(extended.bundle);
            extended.price = outlook.price;
            extended.gain = outlook.incomePerMinute - income;
            const BigDouble score = (extended.gain - option.gain) / (extended.price - option.price);
            if (score > BigDouble::Zero() && (!best || score > bestScore)) {
                best = std::move(extended);
                bestScore = score;
            }
        }
        if (!best || best->price > stationPrice * BigDouble(2)) {
            return;
        }
        option = std::move(*best);
    }
}

// When two bottlenecks are level, no single level raises income; a pair of
// levels, one on each, does. Pairs are a crew level with the other crew's or
// with a station's.
std::vector<std::vector<Purchase>> LevelPairs(const Kitchen& kitchen) {
    std::vector<std::vector<Purchase>> pairs;
    if (!kitchen.IsOffered({PurchaseKind::MarketLevel}) ||
        !kitchen.IsOffered({PurchaseKind::DeliveryLevel})) {
        return pairs;
    }
    pairs.push_back({{PurchaseKind::MarketLevel}, {PurchaseKind::DeliveryLevel}});
    const auto stations = static_cast<std::int32_t>(kitchen.World().workstationList.size());
    for (std::int32_t i = 0; i < stations; ++i) {
        const Purchase level{PurchaseKind::StationLevel, i};
        if (kitchen.IsOffered(level)) {
            pairs.push_back({{PurchaseKind::MarketLevel}, level});
            pairs.push_back({{PurchaseKind::DeliveryLevel}, level});
        }
    }
    return pairs;
}

std::vector<Option> WeighOptions(Kitchen& kitchen) {
    const BigDouble income = kitchen.IncomePerMinute();
    std::vector<Option> options;
    for (const Purchase& wish : Wishes(kitchen)) {
        Option option{BundleFor(kitchen, wish), {}, {}};
        const Kitchen::Outlook outlook = kitchen.Preview(option.bundle);
        option.price = outlook.price;
        option.gain = outlook.incomePerMinute - income;
        if (wish.kind == PurchaseKind::NextStation) {
            AddFollowUpLevels(kitchen, option, income);
        }
        options.push_back(std::move(option));
    }
    for (std::vector<Purchase>& pair : LevelPairs(kitchen)) {
        const Kitchen::Outlook outlook = kitchen.Preview(pair);
        options.push_back({std::move(pair), outlook.price, outlook.incomePerMinute - income});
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

Target Plain(const Kitchen& kitchen, const Purchase& purchase) {
    return {purchase, kitchen.Price(purchase)};
}

// The option's first step, holding cash for the whole bundle when that step
// alone would lower income.
Target FirstStep(Kitchen& kitchen, const Option& option) {
    const Purchase& first = option.bundle.front();
    if (option.holdWhole) {
        return {first, option.price};
    }
    if (option.bundle.size() > 1) {
        const std::vector<Purchase> alone{first};
        if (kitchen.Preview(alone).incomePerMinute < kitchen.IncomePerMinute()) {
            return {first, option.price};
        }
    }
    return Plain(kitchen, first);
}

// The option's first step, unless saving straight for the goal is quicker.
std::optional<Target> TowardsGoal(Kitchen& kitchen, const Option* option,
                                  const std::optional<Option>& goal) {
    if (goal && (option == nullptr || DelaysGoal(kitchen.Cash(), kitchen.IncomePerMinute(),
                                                 option->price, option->gain, goal->price))) {
        return FirstStep(kitchen, *goal);
    }
    if (option == nullptr) {
        return std::nullopt;
    }
    return FirstStep(kitchen, *option);
}

// A goal with what it takes (a station with its chef), priced as a whole.
std::optional<Option> GoalFor(Kitchen& kitchen, const std::optional<Purchase>& purchase) {
    if (!purchase) {
        return std::nullopt;
    }
    Option goal{BundleFor(kitchen, *purchase), {}, {}};
    goal.price = kitchen.Preview(goal.bundle).price;
    if (purchase->kind == PurchaseKind::World) {
        goal.price += kitchen.EntryPrice(purchase->index);
        goal.holdWhole = true;
    }
    return goal;
}

std::optional<Target> Greedy(Kitchen& kitchen) {
    std::vector<Option> options = WeighOptions(kitchen);
    const Option* best = MostGainPerCash(options);
    if (best == nullptr) {
        // Nothing raises income by itself: take the cheapest step forward.
        best = Cheapest(options, false);
    }
    // Levels pay less and less, so the next station (or world, whichever is
    // nearer) is saved for once no level would bring it closer. The manager
    // is never put off for a station: it is what lets the crews grow.
    std::optional<Option> goal = GoalFor(kitchen, kitchen.NextWorldOffer());
    const bool hiresManager =
        best != nullptr && std::find(best->bundle.begin(), best->bundle.end(),
                                     Purchase{PurchaseKind::Manager}) != best->bundle.end();
    const std::optional<Option> station = GoalFor(kitchen, kitchen.NextStationOffer());
    if (station && !hiresManager && (!goal || station->price < goal->price)) {
        goal = station;
    }
    return TowardsGoal(kitchen, best, goal);
}

std::optional<Target> CheapestFirst(Kitchen& kitchen) {
    // Never saves for anything dearer: the cheapest step, whatever it gains,
    // the next world counted among them. (Weighed against saving for the
    // world, a step that gains nothing would always lose and stop all buying.)
    const std::vector<Option> options = WeighOptions(kitchen);
    const Option* cheapest = Cheapest(options, false);
    const std::optional<Option> world = GoalFor(kitchen, kitchen.NextWorldOffer());
    if (world && (cheapest == nullptr || !(cheapest->price < world->price))) {
        return FirstStep(kitchen, *world);
    }
    if (cheapest == nullptr) {
        return std::nullopt;
    }
    return FirstStep(kitchen, *cheapest);
}

std::optional<Target> Ladder(Kitchen& kitchen) {
    const WorldData& world = kitchen.World();
    const std::optional<Purchase> nextStation = kitchen.NextStationOffer();
    if (kitchen.OpenStations() == 0 && nextStation) {
        return Plain(kitchen, *nextStation);
    }
    if (kitchen.NeedsChef()) {
        return Plain(kitchen, {PurchaseKind::Chef});
    }
    const std::optional<Purchase> nextWorld = kitchen.NextWorldOffer();
    if (kitchen.IsOffered({PurchaseKind::Manager})) {
        // The tutorial's arrows show each as soon as it is affordable, so
        // whichever of the manager, the next station and the next world costs
        // least is taken first.
        const Target manager = Plain(kitchen, {PurchaseKind::Manager});
        std::optional<Option> cheaper;
        for (const auto& goal : {GoalFor(kitchen, nextStation), GoalFor(kitchen, nextWorld)}) {
            if (goal && goal->price < (cheaper ? cheaper->price : manager.reserve)) {
                cheaper = goal;
            }
        }
        return cheaper ? FirstStep(kitchen, *cheaper) : manager;
    }
    if (world.marketStatsData->level < kCrewLevelForStationLevels) {
        return Plain(kitchen, {PurchaseKind::MarketLevel});
    }
    if (world.deliveryStatsData->level < kCrewLevelForStationLevels) {
        return Plain(kitchen, {PurchaseKind::DeliveryLevel});
    }
    if (const auto worldGoal = GoalFor(kitchen, nextWorld);
        worldGoal && !(kitchen.Cash() < worldGoal->price)) {
        return FirstStep(kitchen, *worldGoal);
    }
    if (nextStation && kitchen.CanAfford(*nextStation)) {
        return Plain(kitchen, *nextStation);
    }
    std::vector<Option> levels;
    for (const Option& option : WeighOptions(kitchen)) {
        const PurchaseKind kind = option.bundle.front().kind;
        if (kind == PurchaseKind::StationLevel || kind == PurchaseKind::MarketLevel ||
            kind == PurchaseKind::DeliveryLevel) {
            levels.push_back(option);
        }
    }
    return TowardsGoal(kitchen, MostGainPerCash(levels),
                       GoalFor(kitchen, nextStation ? nextStation : nextWorld));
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

std::optional<Target> ChooseTarget(PolicyKind policy, Kitchen& kitchen) {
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
