// WalkingKitchenRate: what a world's kitchen earns per minute while it is
// played, with the crews walking the column.
//
// The offline rate (ComputeIdleCashRate) counts what one trip moves and pays
// a fifteenth of it per minute; it ignores how long a trip takes, so it pays
// a small share of what the crews really earn (2 to 5 % with the authored
// numbers). Pacing is about the played game, so the simulator's default
// income is this steady state of the walking crews instead:
//
//   round trip to the last of n open stations   = 2 x (4 + 5 (n - 1)) units
//                                                  (KitchenLayout's RoundTripTo)
//   trip time T                                  = round trip / walk speed
//                                                  + (n + 1) x work time per stop
//   ingredients left at each open station per s  = market workers x load / T / n
//   station i cooks per s                        = min(that, demand_i / cook time_i)
//   cash per s                                   = min(sum of cooked x output_i / demand_i,
//                                                      delivery workers x capacity / T)
//
// The walk speeds, work times, loads and capacities are the ones the crews
// read from their station records (set from the speed table at each level),
// cook times and demand and output per cook the workstation formulas'. Only
// staffed stations cook; an open station without a chef still takes its
// share of the load. Chefs' ingredient and output factors are left out (the
// hired chef is drawn at random); their cook-time bonus counts.
//
// Before the idle manager is hired the crews walk only when the player taps
// them; a steady player is counted as sending each worker off again as it
// comes back, at 80 % of the walking rate.
#pragma once

#include "data/amounts/BigDouble.h"
#include "data/records/WorldData.h"

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace mg::balance {

// The share of the walking rate a tapping player keeps before the manager.
inline constexpr double kTappedShare = 0.8;

// Evaluates the rate, remembering what the formulas gave for each station at
// each level and each crew at each level: the simulator weighs hundreds of
// what-ifs per purchase, and the amount texts need not be parsed again for a
// level already seen. The records stay the source; the memory is keyed by
// record and level, so a changed template means a new WalkingKitchenRate.
class WalkingKitchenRate {
  public:
    BigDouble CashPerMinute(const WorldData& world);

  private:
    // Ingredients a station can cook per second, and cash per ingredient.
    struct Station {
        BigDouble capacity;
        BigDouble cashPerIngredient;
        // The same as doubles, when both fit one comfortably.
        bool plain = false;
        double capacityValue = 0.0;
        double cashValue = 0.0;
    };
    BigDouble Cooked(const WorldData& world, const BigDouble& supplyPerStation);
    const Station& StationAt(const WorkstationData& station);
    template <class Stats, class Rate>
    const BigDouble& CrewRate(const Stats& stats, Rate rate);

    // Per station record, by level; forgotten when its chef changes (the
    // chef sets the cook time).
    struct StationMemo {
        const void* chef = nullptr;
        std::vector<std::optional<Station>> byLevel;
    };
    std::unordered_map<const void*, StationMemo> stations_;
    // Keyed by record, level and worker count.
    std::map<std::pair<const void*, std::int64_t>, BigDouble> crews_;
};

}  // namespace mg::balance
