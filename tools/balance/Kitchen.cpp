/*
 * Plays one game on live Economy records: it lists what can be bought, prices it, applies
 * purchases and measures income. Buy checks the offer and the cash, then goes through Apply; a
 * station with an unlock time only starts a timer there, and Settle opens it once the time has
 * come. Preview sends a bundle through the same Apply, reads the income and undoes everything from
 * a Snapshot, so Apply, Capture and Restore must agree on which fields change. Most queries look
 * at the world at worldIndex_, while timers run in all worlds. Free chefs are placed after each
 * purchase and each opening.
 */
#include "balance/Kitchen.h"

#include "balance/WalkingKitchenRate.h"
#include "chefs/WorldChefs.h"
#include "data/records/ChefType.h"
#include "economy/CrewRules.h"
#include "economy/CrewStation.h"
#include "economy/FeatureUnlocks.h"
#include "economy/IdleCashRate.h"
#include "economy/LevelPrices.h"
#include "economy/MultiplierUtil.h"
#include "economy/WorkerSpeeds.h"
#include "economy/WorkstationFormulas.h"
#include "economy/WorldFormulas.h"

#include <algorithm>
#include <string>

namespace mg::balance {
namespace {

constexpr double kSecondsPerMinute = 60.0;

// A station that is paid for but still waiting on its timer is not open yet.
bool IsOpen(const WorkstationData& station) {
    return station.isActive.Value();
}

// Prices the level the record holds at this moment, so a caller that stores the result must file
// it under that same level.
template <CrewStats Stats>
BigDouble CrewLevelPrice(const Stats& stats) {
    return OneLevelCost(LevelCurveOf(stats));
}

// Put back only what changed: a set tells every watcher.
void RestoreFlag(Observable<bool>& flag, bool value) {
    if (flag.Value() != value) {
        flag.Set(value);
    }
}

// Chefs are matched to stations by name, so names must be unique within a world: a second chef
// with the same name would count as placed and never get a station. HasAssignedChef is asked first
// so that a placeholder's name is not compared.
bool HoldsChefNamed(const WorldData& world, const std::string& name) {
    return std::any_of(world.workstationList.begin(), world.workstationList.end(),
                       [&](const auto& station) {
                           return station->HasAssignedChef() && station->chef->Name == name;
                       });
}

}  // namespace

// Every field a purchase can change in the world being played.
struct Kitchen::Snapshot {
    // A new field that Apply touches must be added here, in Capture and in Restore, or a preview
    // will leak into the game. Cash and unlock timers are absent because a preview neither pays
    // nor starts a timer.
    struct Station {
        std::int32_t level;
        bool open;
        // Shares ownership, so the earlier chef record stays alive while a preview puts another in
        // its place.
        std::shared_ptr<ChefData> chef;
    };
    // In the order of workstationList; Restore matches the entries by index.
    std::vector<Station> stations;
    // Level, workers, the four speed figures and the manager of a crew.
    struct Crew {
        std::int32_t level;
        std::int32_t workers;
        float moveSpeed;
        float workDuration;
        float handOver;
        float animationSpeed;
        bool idle;

        template <CrewStats Stats>
        static Crew Of(const Stats& stats) {
            // Filled by position: the order must follow the fields above, and two of the four
            // floats swapped would compile without complaint.
            return {stats.level,
                    stats.workerCount,
                    stats.workerMoveSpeed,
                    stats.workerWorkDuration,
                    CrewStation<Stats>::HandOverDuration(stats),
                    stats.workerAnimationSpeed,
                    stats.idleEnabled.Value()};
        }
        template <CrewStats Stats>
        void RestoreInto(Stats& stats) const {
            stats.level = level;
            stats.workerCount = workers;
            stats.workerMoveSpeed = moveSpeed;
            stats.workerWorkDuration = workDuration;
            // The accessor gives a reference into the record, so one template can write the
            // hand-over time of either crew.
            CrewStation<Stats>::HandOverDuration(stats) = handOver;
            stats.workerAnimationSpeed = animationSpeed;
            if (stats.idleEnabled.Value() != idle) {
                stats.idleEnabled.Set(idle);
            }
        }
    };
    Crew market;
    Crew delivery;
    // The feature flags a station purchase can switch on.
    bool mapUnlocked;
    bool chefBookUnlocked;
    bool shopUnlocked;
    bool boostEnabled;
    std::size_t chefCount;
    // Runs parallel to the first chefCount entries of the world's chef list.
    std::vector<std::string> chefStations;
    BigDouble hiringLevel;
};

// The economy must hold at least one world, since everything here goes through World().
Kitchen::Kitchen(std::shared_ptr<Economy> economy, IncomeModel income)
    : economy_(std::move(economy)), income_(income) {
    cash_ = BigDouble::Parse(economy_->netWorth.Value());
    const auto& worlds = economy_->AllWorlds;
    const auto selected = std::find_if(worlds.begin(), worlds.end(), [&](const auto& world) {
        return world->WorldName == economy_->SelectedWorldName.Value();
    });
    // A selected name that matches no world falls back to the first one.
    Select(selected == worlds.end() ? 0 : static_cast<std::int32_t>(selected - worlds.begin()));
    // The game-wide flags in settings_ are not part of the economy, so they are rebuilt from the
    // stations already open. All worlds are visited because any of them may hold the station that
    // unlocks the map.
    for (const auto& world : worlds) {
        for (const auto& station : world->workstationList) {
            if (IsOpen(*station)) {
                CheckUnlockables(*world, *station);
            }
        }
    }
    AssignFreeChefs();
}

std::vector<Purchase> Kitchen::Offers() const {
    std::vector<Purchase> offers;
    const WorldData& world = World();
    const auto& stations = world.workstationList;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(stations.size()); ++i) {
        const Purchase level{PurchaseKind::StationLevel, i};
        if (IsOffered(level)) {
            offers.push_back(level);
        }
    }
    for (PurchaseKind kind : {PurchaseKind::MarketLevel, PurchaseKind::DeliveryLevel,
                              PurchaseKind::Chef, PurchaseKind::Manager}) {
        if (IsOffered({kind})) {
            offers.push_back({kind});
        }
    }
    // Both are already empty when nothing is on offer, so they need no separate IsOffered call.
    for (const auto& offer : {NextStationOffer(), NextWorldOffer()}) {
        if (offer) {
            offers.push_back(*offer);
        }
    }
    return offers;
}

std::optional<Purchase> Kitchen::NextStationOffer() const {
    const auto& stations = World().workstationList;
    const auto first = FirstInactiveWorksation(World());
    if (!first) {
        return std::nullopt;
    }
    // Turns the station pointer back into its list index, which is what purchases and timer keys
    // carry.
    const auto index = static_cast<std::int32_t>(
        std::find(stations.begin(), stations.end(), first) - stations.begin());
    // While its timer runs the station is still inactive and so still the first one found. The
    // offer is therefore withheld altogether, and a world can have just one station waiting at a
    // time.
    if (unlockEnds_.contains({worldIndex_, index})) {
        return std::nullopt;
    }
    return Purchase{PurchaseKind::NextStation, index};
}

std::optional<Purchase> Kitchen::NextWorldOffer() const {
    const auto next = NextLockedWorld();
    if (!next || !MapUnlocked()) {
        return std::nullopt;
    }
    return Purchase{PurchaseKind::World, *next};
}

bool Kitchen::IsOffered(const Purchase& purchase) const {
    const WorldData& world = World();
    const auto& market = *world.marketStatsData;
    const auto& delivery = *world.deliveryStatsData;
    switch (purchase.kind) {
        case PurchaseKind::StationLevel: {
            // The index comes from the caller and is used to subscript the list, so it is tested
            // first.
            if (purchase.index < 0 ||
                purchase.index >= static_cast<std::int32_t>(world.workstationList.size())) {
                return false;
            }
            const auto& station = *world.workstationList[purchase.index];
            return IsOpen(station) && station.level < MultiplierUtil::kMaxLevel &&
                   StationLevelsShown();
        }
        case PurchaseKind::MarketLevel:
            return ManagerHired() && market.level < MultiplierUtil::kMaxLevel;
        case PurchaseKind::DeliveryLevel:
            return ManagerHired() && delivery.level < MultiplierUtil::kMaxLevel;
        case PurchaseKind::Chef:
            // The limit is inclusive: with 100 chefs in the list one more is still offered, with
            // 101 it is not. NeedsChef keeps chefs from being hired with no station to fill.
            return NeedsChef() && world.chefDatas.size() <= kChefListLimit;
        case PurchaseKind::Manager:
            return !ManagerHired() && FirstWorkstationUnlocked(world);
        case PurchaseKind::NextStation:
            // An empty optional equals no purchase, so this is false when nothing is on sale and
            // also when the index names a later station.
            return NextStationOffer() == purchase;
        case PurchaseKind::World:
            return NextWorldOffer() == purchase;
    }
    return false;
}

// Does not ask whether the purchase is on offer, and trusts its index. Buy calls IsOffered first;
// other callers must pass an index that exists.
BigDouble Kitchen::Price(const Purchase& purchase) const {
    const WorldData& world = World();
    switch (purchase.kind) {
        case PurchaseKind::StationLevel: {
            const WorkstationData& station = *world.workstationList[purchase.index];
            return LevelPrice(&station, station.level,
                              [&] { return NextLevelCostBigDouble(station, Multiplier::ONE); });
        }
        case PurchaseKind::MarketLevel: {
            const MarketStatsData& market = *world.marketStatsData;
            return LevelPrice(&market, market.level, [&] { return CrewLevelPrice(market); });
        }
        case PurchaseKind::DeliveryLevel: {
            const DeliveryStatsData& delivery = *world.deliveryStatsData;
            return LevelPrice(&delivery, delivery.level, [&] { return CrewLevelPrice(delivery); });
        }
        case PurchaseKind::NextStation:
            return BigDouble::Parse(world.workstationList[purchase.index]->baseCost);
        case PurchaseKind::Chef:
            return HireCost(*world.hiringData);
        case PurchaseKind::Manager:
            return world.idleManagerData->ManagerCost;
        case PurchaseKind::World:
            return BigDouble::Parse(economy_->AllWorlds[purchase.index]->UnlockCost);
    }
    // A kind without a case costs more than any finite cash, so CanAfford turns it down.
    return BigDouble::PositiveInfinity();
}

template <class Formula>
BigDouble Kitchen::LevelPrice(const void* record, std::int32_t level, Formula formula) const {
    // Entries are never dropped, so a price may depend only on the record and its level. Code that
    // changed a base cost or growth rate during play would have to clear them. The key is the
    // record's address, which holds as long as the records stay where they are.
    auto& prices = levelPrices_[record];
    const auto at = static_cast<std::size_t>(std::max(level, 0));
    // Slots below the asked level stay empty until needed: a first request for level 3 makes four
    // slots and fills only the last.
    if (prices.size() <= at) {
        prices.resize(at + 1);
    }
    if (!prices[at]) {
        prices[at] = formula();
    }
    return *prices[at];
}

bool Kitchen::Buy(const Purchase& purchase, double now) {
    if (!IsOffered(purchase)) {
        return false;
    }
    const BigDouble price = Price(purchase);
    // Cash equal to the price is enough, in line with CanAfford.
    if (price > cash_) {
        return false;
    }
    // The price was taken before this point because Apply raises the level or hiring figure it is
    // computed from.
    cash_ -= price;
    Apply(purchase, now, false);
    // After a world purchase World() is already the new world, so this call staffs that one.
    AssignFreeChefs();
    return true;
}

// Changes the records without checking the offer or touching cash. With preview set it may change
// only what Snapshot holds, which is why Preview keeps world purchases away from it.
void Kitchen::Apply(const Purchase& purchase, double now, bool preview) {
    WorldData& world = World();
    switch (purchase.kind) {
        case PurchaseKind::StationLevel:
            ++world.workstationList[purchase.index]->level;
            break;
        case PurchaseKind::MarketLevel:
            LevelCrew<MarketStatsData>(world, preview);
            break;
        case PurchaseKind::DeliveryLevel:
            LevelCrew<DeliveryStatsData>(world, preview);
            break;
        case PurchaseKind::NextStation: {
            const float minutes = world.workstationList[purchase.index]->unlockWorkstationMinutes;
            // A preview opens the station at once so that its income shows in the outlook. In
            // play, a station with 2 minutes bought at second 100 gets its end at 100 + 2 * 60 =
            // 220.
            if (preview || minutes <= 0.0f) {
                OpenStation(world, purchase.index);
            } else {
                unlockEnds_[{worldIndex_, purchase.index}] = now + minutes * kSecondsPerMinute;
            }
            break;
        }
        case PurchaseKind::Chef:
            HireChef();
            AssignFreeChefs();
            break;
        case PurchaseKind::Manager:
            // One manager serves both crews, so both flags are set together.
            world.marketStatsData->idleEnabled.Set(true);
            world.deliveryStatsData->idleEnabled.Set(true);
            break;
        case PurchaseKind::World:
            economy_->AllWorlds[purchase.index]->UnlockedWorld.Set(true);
            Select(purchase.index);
            break;
    }
}

// A preview leaves out the stored load per worker: the rate does not read
// it, and the snapshot would have to put it back.
template <class Stats>
void Kitchen::LevelCrew(WorldData& world, bool preview) {
    if (!preview) {
        LevelUpCrew<Stats>(world, 1);
        return;
    }
    Stats& stats = CrewStation<Stats>::StatsOf(world);
    // The level goes up first, because the speed update below is given the new level.
    RaiseCrewLevel(stats, 1);
    UpdateWorkerSpeeds(world, stats.level, CrewStation<Stats>::kWorkerType);
}

void Kitchen::OpenStation(WorldData& world, std::int32_t index) {
    WorkstationData& station = *world.workstationList[index];
    station.isActive.Set(true);
    CheckUnlockables(world, station);
}

// The features a station switches on when it opens, by the game's own rule.
void Kitchen::CheckUnlockables(WorldData& world, const WorkstationData& station) {
    mg::CheckUnlockables(station, world, settings_);
}

void Kitchen::HireChef() {
    WorldData& world = World();
    auto chef = std::make_shared<ChefData>();
    // The counter makes each name different, which the matching by name depends on. Preview puts
    // the counter back, so trying out a hire uses up no number.
    chef->Name = "Hired chef " + std::to_string(++chefsHired_);
    chef->ChefType = ChefType::CookSpeed;
    chef->tier = 1;
    chef->FirstGeneratorReduceFactor = BigDouble::One();
    chef->SecondGeneratorIncreaseFactor = BigDouble::One();
    HireChefToWorld(world, std::move(chef));
}

void Kitchen::AssignFreeChefs() {
    AssignFreeChefs(World());
}

// Takes chefs in list order and gives each free one the first open station without a chef. Placed
// chefs are never moved, so repeated calls are harmless.
void Kitchen::AssignFreeChefs(WorldData& world) {
    for (const auto& chef : world.chefDatas) {
        if (HoldsChefNamed(world, chef->Name)) {
            continue;
        }
        const auto station = std::find_if(
            world.workstationList.begin(), world.workstationList.end(), [](const auto& candidate) {
                return IsOpen(*candidate) && !candidate->HasAssignedChef();
            });
        if (station == world.workstationList.end()) {
            // With no station left for this chef there is none for those after him either.
            return;
        }
        // The assignment is kept on both sides, on the station and on the chef, and the two must
        // be changed together.
        SetChefToWorkstation(**station, *chef);
        chef->AssignedStation = (*station)->stationName;
    }
}

bool Kitchen::Settle(double now) {
    bool changed = false;
    for (auto it = unlockEnds_.begin(); it != unlockEnds_.end();) {
        // A timer that ends exactly at now counts as run out.
        if (it->second <= now) {
            // A timer keeps running in a world the player has left.
            WorldData& world = *economy_->AllWorlds[it->first.world];
            OpenStation(world, it->first.station);
            AssignFreeChefs(world);
            // erase returns the next entry, so the loop advances here and must not step again.
            it = unlockEnds_.erase(it);
            changed = true;
        } else {
            ++it;
        }
    }
    return changed;
}

std::optional<double> Kitchen::NextUnlockEnd() const {
    std::optional<double> earliest;
    for (const auto& [station, end] : unlockEnds_) {
        // Timers of other worlds are left out, although Settle opens those stations too. An empty
        // result therefore means that nothing is pending in the world being played.
        if (station.world != worldIndex_) {
            continue;
        }
        if (!earliest || end < *earliest) {
            earliest = end;
        }
    }
    return earliest;
}

BigDouble Kitchen::IncomePerMinute() const {
    switch (income_) {
        case IncomeModel::Walking:
            return walking_.CashPerMinute(World());
        case IncomeModel::Idle:
            return ComputeIdleCashRate(World()).idleCashRate;
    }
    return {};
}

// Each price is read after the purchases before it have been applied, so the same station level
// listed twice adds two successive level prices. Income is measured once, after the whole bundle.
// Watchers of the flags see the changes and their undoing.
Kitchen::Outlook Kitchen::Preview(std::span<const Purchase> bundle) {
    const Snapshot before = Capture();
    const std::int32_t worldBefore = worldIndex_;
    const std::int32_t hiredBefore = chefsHired_;
    Outlook outlook;
    for (const Purchase& purchase : bundle) {
        if (purchase.kind == PurchaseKind::World) {
            // Moving changes whose income is measured; previews stay at home.
            outlook.price += Price(purchase);
            continue;
        }
        outlook.price += Price(purchase);
        Apply(purchase, 0.0, true);
        // Repeated after each step, so a station opened in the bundle gets a free chef before the
        // income is read.
        AssignFreeChefs();
    }
    outlook.incomePerMinute = IncomePerMinute();
    // Restore writes into World(), so it must run while the world that was captured is still the
    // current one.
    Restore(before);
    worldIndex_ = worldBefore;
    chefsHired_ = hiredBefore;
    return outlook;
}

// Covers only the world being played and the game-wide flags.
Kitchen::Snapshot Kitchen::Capture() const {
    const WorldData& world = World();
    Snapshot snapshot{};
    snapshot.stations.reserve(world.workstationList.size());
    snapshot.chefStations.reserve(world.chefDatas.size());
    for (const auto& station : world.workstationList) {
        snapshot.stations.push_back({station->level, IsOpen(*station), station->chef});
    }
    snapshot.market = Snapshot::Crew::Of(*world.marketStatsData);
    snapshot.delivery = Snapshot::Crew::Of(*world.deliveryStatsData);
    snapshot.mapUnlocked = settings_.MapUnlocked.Value();
    snapshot.chefBookUnlocked = settings_.ChefBookUnlocked.Value();
    snapshot.shopUnlocked = settings_.ShopUnlocked.Value();
    snapshot.boostEnabled = world.boostData->BoostButtonEnabled.Value();
    snapshot.chefCount = world.chefDatas.size();
    for (const auto& chef : world.chefDatas) {
        snapshot.chefStations.push_back(chef->AssignedStation);
    }
    snapshot.hiringLevel = world.hiringData->level;
    return snapshot;
}

void Kitchen::Restore(const Snapshot& snapshot) {
    WorldData& world = World();
    for (std::size_t i = 0; i < snapshot.stations.size(); ++i) {
        WorkstationData& station = *world.workstationList[i];
        station.level = snapshot.stations[i].level;
        if (IsOpen(station) != snapshot.stations[i].open) {
            station.isActive.Set(snapshot.stations[i].open);
        }
        // Put back whether or not it changed, which also removes a chef who was placed during the
        // preview.
        station.chef = snapshot.stations[i].chef;
    }
    snapshot.market.RestoreInto(*world.marketStatsData);
    snapshot.delivery.RestoreInto(*world.deliveryStatsData);
    RestoreFlag(settings_.MapUnlocked, snapshot.mapUnlocked);
    RestoreFlag(settings_.ChefBookUnlocked, snapshot.chefBookUnlocked);
    RestoreFlag(settings_.ShopUnlocked, snapshot.shopUnlocked);
    RestoreFlag(world.boostData->BoostButtonEnabled, snapshot.boostEnabled);
    // Cuts off the chefs hired since the capture, which relies on new hires being added at the end
    // of the list.
    world.chefDatas.resize(snapshot.chefCount);
    for (std::size_t i = 0; i < snapshot.chefCount; ++i) {
        world.chefDatas[i]->AssignedStation = snapshot.chefStations[i];
    }
    world.hiringData->level = snapshot.hiringLevel;
}

std::int32_t Kitchen::OpenStations() const {
    return HighestWorkstationIndex(World());
}

std::int32_t Kitchen::StationsStaffed() const {
    const auto& stations = World().workstationList;
    return static_cast<std::int32_t>(
        std::count_if(stations.begin(), stations.end(),
                      [](const auto& s) { return IsOpen(*s) && s->HasAssignedChef(); }));
}

// Looks at all worlds, unlike the station counts above, so moving to a new world does not lower
// it. The result is 0 when no station is open.
std::int32_t Kitchen::HighestStationLevel() const {
    std::int32_t highest = 0;
    for (const auto& world : economy_->AllWorlds) {
        for (const auto& station : world->workstationList) {
            if (IsOpen(*station)) {
                highest = std::max(highest, station->level);
            }
        }
    }
    return highest;
}

bool Kitchen::StationLevelsShown() const {
    return WorkstationLevelUpShown(World());
}

bool Kitchen::ManagerHired() const {
    return IdleManagerEnabled(World());
}

bool Kitchen::BoostUnlocked() const {
    return World().boostData->BoostButtonEnabled.Value();
}

bool Kitchen::NeedsChef() const {
    // Compares counts because a free chef may not be placed yet: two stations without a chef and
    // one free chef still call for a hire, one of each does not.
    return UnstaffedStations() > FreeChefs();
}

std::int32_t Kitchen::UnstaffedStations() const {
    const auto& stations = World().workstationList;
    return static_cast<std::int32_t>(
        std::count_if(stations.begin(), stations.end(),
                      [](const auto& s) { return IsOpen(*s) && !s->HasAssignedChef(); }));
}

std::int32_t Kitchen::FreeChefs() const {
    const WorldData& world = World();
    return static_cast<std::int32_t>(
        std::count_if(world.chefDatas.begin(), world.chefDatas.end(),
                      [&](const auto& chef) { return !HoldsChefNamed(world, chef->Name); }));
}

// Works for a world that has not been entered. With a first station at 500 and a first hire at 100
// it gives 600, or 500 when the world already has a chef.
BigDouble Kitchen::EntryPrice(std::int32_t worldIndex) const {
    const WorldData& world = *economy_->AllWorlds[worldIndex];
    if (HighestWorkstationIndex(world) > 0) {
        return {};
    }
    // Reached only when no station is open, so there is a locked one to read as long as the world
    // has any stations, which the template check demands.
    BigDouble price = BigDouble::Parse(FirstInactiveWorksation(world)->baseCost);
    if (world.chefDatas.empty()) {
        price += HireCost(*world.hiringData);
    }
    return price;
}

std::optional<std::int32_t> Kitchen::NextLockedWorld() const {
    const auto& worlds = economy_->AllWorlds;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(worlds.size()); ++i) {
        if (!worlds[i]->UnlockedWorld.Value()) {
            return i;
        }
    }
    return std::nullopt;
}

// The index and the name in the records describe the same choice, so the world should be changed
// only through here.
void Kitchen::Select(std::int32_t worldIndex) {
    worldIndex_ = worldIndex;
    economy_->SelectedWorldName.Set(World().WorldName);
}

}  // namespace mg::balance
