// Policy: how the simulated player decides what to save for next.
//
// A policy names a target; the simulator buys it the moment the cash covers
// it and asks again. Options are weighed as bundles, so that a purchase which
// only opens the way is judged by what it opens: the idle manager with the
// crew level it unlocks, the first crew levels with the station level they
// reveal, a new station with its chef and the few levels that let the crews
// keep up with a longer column. When two bottlenecks are level no single
// level gains, so pairs of levels (a crew with the other crew, or with a
// station) are weighed too. Every bundle is priced and its income measured on
// the real records (Kitchen::Preview).
//
//   greedy    the bundle with the most income gained per cash spent;
//   cheapest  the cheapest bundle or the next world, whatever it gains;
//   ladder    a new player following the tutorial's arrows: the first
//             station and its chef, then the manager or a next station,
//             whichever is affordable first, a first market and delivery
//             level, then each next station as soon as it is affordable,
//             levelling in between whatever gains the most per cash.
//
// Goals: some purchases are worth saving for rather than weighing against a
// level. A purchase is made first only if its extra income pays back its
// price before the goal is affordable (DelaysGoal). greedy's goal is the next
// station or the next world, whichever is cheaper (the manager is never put
// off for a station); cheapest has none; the ladder's is its next station,
// and it buys the world as soon as it can. A world is bought only
// with the cash for its first station and chef in hand as well.
#pragma once

#include "balance/Kitchen.h"
#include "balance/Purchase.h"

#include <optional>
#include <string_view>

namespace mg::balance {

enum class PolicyKind { Greedy, Cheapest, Ladder };

// "greedy", "cheapest" or "ladder"; none for anything else.
std::optional<PolicyKind> ParsePolicy(std::string_view name);
std::string_view PolicyName(PolicyKind policy);

struct Target {
    Purchase purchase;
    // Cash to hold before buying: the purchase's own price, or its whole
    // bundle's when the first step alone would cut income (a station opened
    // before its chef can be paid takes a share of supply and cooks nothing).
    BigDouble reserve;
};

// What to buy next; none when nothing is left to buy.
std::optional<Target> ChooseTarget(PolicyKind policy, Kitchen& kitchen);

// True when buying `price` for `gain` more income per minute now would make
// `goalPrice` affordable later than saving for it straight away.
bool DelaysGoal(const BigDouble& cash, const BigDouble& incomePerMinute, const BigDouble& price,
                const BigDouble& gain, const BigDouble& goalPrice);

}  // namespace mg::balance
