// Kitchen: a player's game as the balance simulator plays it.
//
// The state is the game's own records (the economy template read into an
// Economy) plus the little the records keep elsewhere in the real game: the
// cash as a number, which world is being played, the unlock timers that run,
// and how many chefs were hired. Every price and every income figure comes
// from the economy formulas on those records, never from a copy of them:
//   - a workstation level costs NextLevelCostBigDouble, a station purchase its
//     baseCost, a market or delivery level MultiplierUtil's one-level price on
//     the station's baseCost and growthRate, a chef HireCost, the manager
//     ManagerCost, a world its UnlockCost;
//   - income is the played world's walking-crew rate (WalkingKitchenRate.h),
//     or, for comparison, its offline rate (ComputeIdleCashRate).
//
// What is on offer follows the game's buttons: only the first locked station
// can be bought; crew levels need the idle manager; station levels show once
// both crews are past level 1; the map (and so the next world) needs the
// station that unlocks it; a chef is hired only for a station without one.
// A chef who is free is put to work at once, as the tutorial does. Those
// rules are the game's own functions (economy/CrewRules.h, FeatureUnlocks.h,
// LevelPrices.h), called here as the kitchen's components call them, so the
// simulator cannot drift from the game.
//
// Preview answers "what would the income be after these purchases" by
// applying them to the live records and putting every touched field back, so
// the policies can weigh options with the real formulas at no copying cost.
#pragma once

#include "balance/Purchase.h"
#include "balance/WalkingKitchenRate.h"
#include "data/amounts/BigDouble.h"
#include "data/records/Economy.h"
#include "data/records/GameSettings.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace mg::balance {

enum class IncomeModel {
    Walking,  // the crews walking the column while the game is played
    Idle,     // the offline rate the idle manager pays while away
};

class Kitchen {
  public:
    // A new game from the template: the selected world, the template's cash.
    explicit Kitchen(std::shared_ptr<Economy> economy, IncomeModel income = IncomeModel::Walking);

    const Economy& Records() const noexcept { return *economy_; }
    WorldData& World() const { return *economy_->AllWorlds[worldIndex_]; }
    std::int32_t WorldIndex() const noexcept { return worldIndex_; }

    const BigDouble& Cash() const noexcept { return cash_; }
    void Earn(const BigDouble& amount) { cash_ += amount; }

    // Everything a button offers right now, affordable or not.
    std::vector<Purchase> Offers() const;
    bool IsOffered(const Purchase& purchase) const;
    // The first locked station, unless its timer runs; the next world, once
    // the map is there.
    std::optional<Purchase> NextStationOffer() const;
    std::optional<Purchase> NextWorldOffer() const;
    // The price in the present state.
    BigDouble Price(const Purchase& purchase) const;
    bool CanAfford(const Purchase& purchase) const { return Price(purchase) <= cash_; }

    // Pays and applies an offered, affordable purchase; returns false (and
    // changes nothing) otherwise. `now` is game time in seconds.
    bool Buy(const Purchase& purchase, double now);

    // Opens the stations whose timers have run out by `now` and puts free
    // chefs to work; true when a station opened.
    bool Settle(double now);
    // When the earliest running unlock timer ends; none when none runs.
    std::optional<double> NextUnlockEnd() const;

    // Cash per minute of the world being played, by the income model.
    BigDouble IncomePerMinute() const;

    struct Outlook {
        BigDouble price;
        BigDouble incomePerMinute;
    };
    // Price and income after the purchases in order (a station opens at once,
    // prerequisites are not checked); the records are left as they were.
    Outlook Preview(std::span<const Purchase> bundle);

    // Progress queries for milestones and policies.
    std::int32_t OpenStations() const;
    std::int32_t StationsStaffed() const;
    std::int32_t HighestStationLevel() const;
    std::int32_t ChefsHired() const noexcept { return chefsHired_; }
    bool ManagerHired() const;
    // Station level buttons show once both crews are past level 1.
    bool StationLevelsShown() const;
    bool MapUnlocked() const noexcept { return settings_.MapUnlocked.Value(); }
    bool BoostUnlocked() const;
    // A station is open and has no chef, and no chef is free for it.
    bool NeedsChef() const;
    std::int32_t UnstaffedStations() const;
    // Hired chefs of the world who work at no station.
    std::int32_t FreeChefs() const;
    // What opening a world's kitchen costs on arrival: its first locked
    // station and, as new worlds come without chefs, a chef for it.
    BigDouble EntryPrice(std::int32_t worldIndex) const;
    // The next locked world in map order; none when all are unlocked.
    std::optional<std::int32_t> NextLockedWorld() const;

    // More than this many chefs in a world and the hire dialog refuses.
    static constexpr std::size_t kChefListLimit = 100;

  private:
    struct Snapshot;
    Snapshot Capture() const;
    void Restore(const Snapshot& snapshot);

    // One level's price of a station or crew record, remembered by level:
    // previews ask for the same few prices again and again.
    template <class Formula>
    BigDouble LevelPrice(const void* record, std::int32_t level, Formula formula) const;

    void Apply(const Purchase& purchase, double now, bool preview);
    template <class Stats>
    void LevelCrew(WorldData& world, bool preview);
    void OpenStation(WorldData& world, std::int32_t index);
    void CheckUnlockables(WorldData& world, const WorkstationData& station);
    void HireChef();
    void AssignFreeChefs();
    void AssignFreeChefs(WorldData& world);
    void Select(std::int32_t worldIndex);

    std::shared_ptr<Economy> economy_;
    IncomeModel income_;
    mutable WalkingKitchenRate walking_;
    mutable std::unordered_map<const void*, std::vector<std::optional<BigDouble>>> levelPrices_;
    std::int32_t worldIndex_ = 0;
    BigDouble cash_;
    struct StationKey {
        std::int32_t world;
        std::int32_t station;
        auto operator<=>(const StationKey&) const = default;
    };
    // Bought stations waiting for their unlock timer, in any world -> the
    // timer's end.
    std::map<StationKey, double> unlockEnds_;
    std::int32_t chefsHired_ = 0;
    // The game-wide feature flags (the map, the chef booklet, the shop).
    GameSettings settings_;
};

}  // namespace mg::balance
