// IdleCashRate: the cash a world earns per minute while its crews work alone.
//
// The rate is the steady state of a fully staffed kitchen, evaluated without
// the walk: the market crew's supply, the stations' ingredient demand, their
// food output and the delivery crew's capacity, each per cook or per trip,
// reduced to three bottlenecks:
//
//   supply per station   = market crew rate / active stations
//   demand per station   = 3 x (ingredient demand of staffed stations) / staffed stations
//   market efficiency    = supply per station / demand per station
//   food capacity        = 5 x (food of staffed stations) x min(market efficiency, 1)
//   delivery efficiency  = delivery crew rate / food capacity
//   cash per minute      = min(delivery crew rate, food capacity) / idleFactor (15)
//
// Two choices keep the figure honest as a kitchen grows:
//  - Supply is compared with the demand of one station, not with the whole
//    column's. A market worker leaves an equal share at every bought station,
//    so each station sees its share against its own demand; comparing one
//    share with the sum of all demands would make every station bought cut
//    the rate, punishing the player for expanding.
//  - Stations never cook more than their level allows: a market that over-
//    supplies (efficiency above 1) fills the stations, it does not multiply
//    their output. Without this limit station levels would not count at all.
// The efficiency figures themselves are reported uncapped, as the crew
// dialogs show how far supply runs ahead of or behind demand.
//
// A world with no active or no staffed station has nothing to divide by; the
// efficiencies are then not finite and the rate passes through
// CurrencyUtil::VerifyCurrency, which turns a non-finite rate into zero.
//
// The function only reads the world; the idle manager writes the figures into
// the world's observables, and the balance simulator plays them forward.
#pragma once

#include "data/amounts/BigDouble.h"
#include "data/records/WorldData.h"

namespace mg {

struct IdleCashFigures {
    // Idle cash per minute; zero, never NaN or infinite.
    BigDouble idleCashRate;
    float marketWorkerEfficiency = 0.0f;
    float deliveryWorkerEfficiency = 0.0f;
};

// A world without market or delivery records earns nothing: zero rate, and
// both efficiencies 0.
IdleCashFigures ComputeIdleCashRate(const WorldData& world);

}  // namespace mg
