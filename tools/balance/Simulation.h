// Simulation: a player's game played forward over hours of game time.
//
// Time advances in a fixed step. In each step the simulator opens stations
// whose unlock timers have ended, buys the policy's target while the cash
// covers it (asking the policy again after every purchase, and once more just
// before paying, as the cash it holds then changes what is worth doing), and
// then earns the step's share of the income per minute. The income is the
// played world's walking-crew rate (or its offline rate, on request), doubled
// while a cash boost runs (only with ads: one boost ad per boost window, see
// BoostPlan in the .cpp).
//
// Income is recomputed only when a purchase, an unlock or a boost changes it,
// and the policy is asked only when something changed, so a step costs a
// handful of additions and a 72-hour run of one-second steps takes a small
// fraction of a second.
//
// A run whose income stays zero for an hour of game time, with no unlock
// timer to wait for, stops: `blocked` then says which station or crew holds
// the kitchen up.
#pragma once

#include "balance/Kitchen.h"
#include "balance/Policy.h"
#include "balance/Purchase.h"
#include "data/amounts/BigDouble.h"
#include "data/records/Economy.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mg::balance {

struct SimulationOptions {
    double hours = 72.0;
    double stepSeconds = 1.0;
    PolicyKind policy = PolicyKind::Greedy;
    IncomeModel income = IncomeModel::Walking;
    bool ads = false;
    // Zero income for this long, with nothing to wait for, stops the run.
    double blockedAfterSeconds = 3600.0;
};

struct Milestone {
    std::string name;
    double seconds = 0.0;
    // Income per minute just after it.
    BigDouble incomePerMinute;
};

// The state at the start of each simulated minute.
struct MinuteSample {
    double seconds = 0.0;
    BigDouble cash;
    BigDouble incomePerMinute;
    std::string world;
    std::int32_t openStations = 0;
    std::int32_t stationLevels = 0;
    std::int32_t marketLevel = 0;
    std::int32_t deliveryLevel = 0;
};

struct PurchaseRecord {
    double seconds = 0.0;
    Purchase purchase;
    BigDouble price;
    BigDouble cashBefore;
};

struct SimulationResult {
    std::vector<Milestone> milestones;
    // The fixed milestones the run did not reach (the first chef, each
    // world's unlock and manager, the first levels 100 and 500).
    std::vector<std::string> unreached;
    std::vector<MinuteSample> samples;
    std::vector<PurchaseRecord> purchases;
    // Why income stayed at zero; empty when the run went its full length.
    std::optional<std::string> blocked;
    double endSeconds = 0.0;
    BigDouble cash;
    BigDouble incomePerMinute;
    std::string world;
};

// Plays the template `economy` (as read by ReadEconomyTemplate); the records
// are changed as the game would change them.
SimulationResult Simulate(std::shared_ptr<Economy> economy, const SimulationOptions& options);

}  // namespace mg::balance
