/*
 * Turns a world's records into cash per minute by finding the tightest point of a chain: what the
 * market crew brings each station, what the staffed stations cook from it, and what the delivery
 * crew can carry away. CashPerMinute drives the chain, and the formula results it needs are
 * remembered per record, so repeated what-if calls mostly do plain arithmetic. Those memories hold
 * record addresses, so the records must outlive the object and keep their other figures unchanged.
 */
#include "balance/WalkingKitchenRate.h"

#include "economy/KitchenLayout.h"
#include "economy/StationStatsFormulas.h"
#include "economy/WorkstationFormulas.h"
#include "economy/WorldFormulas.h"

#include <algorithm>
#include <cmath>

namespace mg::balance {
namespace {

constexpr double kSecondsPerMinute = 60.0;
// Amounts within this many powers of ten of 1 are summed as doubles: far
// from overflow even for a sum over every station of a world.
constexpr std::int64_t kPlainExponent = 250;

bool Fits(const BigDouble& value) {
    return value.IsFinite() && (value.IsZero() || (value.Exponent() < kPlainExponent &&
                                                   value.Exponent() > -kPlainExponent));
}

// Seconds for one round trip of a crew to the last of `openStations`.
template <class Stats>
double TripSeconds(const Stats& stats, std::int32_t openStations) {
    // With 3 open stations the crew walks to index 2 and stops 4 times: 28 units at speed 2 and
    // 0.5 s per stop give 14 + 2 = 16 s. The subtraction needs at least one open station, or the
    // index would wrap around.
    const double distance = kitchen::RoundTripTo(static_cast<std::size_t>(openStations - 1));
    return distance / stats.workerMoveSpeed +
           static_cast<double>(openStations + 1) * stats.workerWorkDuration;
}

}  // namespace

const WalkingKitchenRate::Station& WalkingKitchenRate::StationAt(const WorkstationData& station) {
    StationMemo& memo = stations_[&station];
    // A new chef drops the figures of every level, since each was computed with the old cook time.
    if (memo.chef != station.chef.get()) {
        memo = StationMemo{station.chef.get(), {}};
    }
    const auto level = static_cast<std::size_t>(std::max(station.level, 0));
    if (memo.byLevel.size() <= level) {
        memo.byLevel.resize(level + 1);
    }
    std::optional<Station>& figures = memo.byLevel[level];
    if (!figures) {
        // Demand 10, cook time 5 s and output 40 give a capacity of 2 ingredients per second worth
        // 4 cash each.
        const BigDouble demand = FirstProductionAmountDemand(station);
        Station made{demand / BigDouble(CookTime(station)),
                     SecondProductionAmount(station) / demand};
        made.plain = Fits(made.capacity) && Fits(made.cashPerIngredient);
        made.capacityValue = made.capacity.ToDouble();
        made.cashValue = made.cashPerIngredient.ToDouble();
        figures = made;
    }
    return *figures;
}

template <class Stats, class Rate>
const BigDouble& WalkingKitchenRate::CrewRate(const Stats& stats, Rate rate) {
    constexpr std::int64_t kLevels = 1'000'000;
    // Count and level share one number: 3 workers at level 25 make 3,000,025, distinct while
    // levels stay below a million.
    const auto key =
        std::make_pair(static_cast<const void*>(&stats), stats.workerCount * kLevels + stats.level);
    auto found = crews_.find(key);
    if (found == crews_.end()) {
        found = crews_.emplace(key, rate(stats)).first;
    }
    return found->second;
}

// The sum in plain doubles while every figure fits one, which it does for
// the first days of play by a wide margin; in amounts otherwise.
BigDouble WalkingKitchenRate::Cooked(const WorldData& world, const BigDouble& supplyPerStation) {
    const double supply = supplyPerStation.ToDouble();
    bool plain = Fits(supplyPerStation);
    double sum = 0.0;
    for (const auto& station : world.workstationList) {
        if (!plain) {
            break;
        }
        if (station->isActive.Value() && station->HasAssignedChef()) {
            const Station& figures = StationAt(*station);
            // One station that does not fit abandons the whole plain sum, so the value added just
            // below is then discarded.
            plain = figures.plain;
            sum += std::min(supply, figures.capacityValue) * figures.cashValue;
        }
    }
    // Two factors can each fit and still overflow when multiplied, as 1e200 times 1e200 does, so
    // the sum itself is checked too.
    if (plain && std::isfinite(sum)) {
        return BigDouble(sum);
    }
    BigDouble cooked;
    for (const auto& station : world.workstationList) {
        if (station->isActive.Value() && station->HasAssignedChef()) {
            const Station& figures = StationAt(*station);
            if (figures.cashPerIngredient.IsFinite()) {
                cooked +=
                    BigDouble::Min(supplyPerStation, figures.capacity) * figures.cashPerIngredient;
            }
        }
    }
    return cooked;
}

BigDouble WalkingKitchenRate::CashPerMinute(const WorldData& world) {
    if (!world.marketStatsData || !world.deliveryStatsData) {
        return {};
    }
    const std::int32_t open = HighestWorkstationIndex(world);
    const auto& market = *world.marketStatsData;
    const auto& delivery = *world.deliveryStatsData;
    // Returning here also protects the divisions by station count and walk speed below.
    if (open == 0 || market.workerMoveSpeed <= 0.0f || delivery.workerMoveSpeed <= 0.0f) {
        return {};
    }
    const BigDouble supplyPerStation =
        CrewRate(market, [](const MarketStatsData& m) { return IngredientProductionRate(m); }) /
        BigDouble(TripSeconds(market, open) * open);
    const BigDouble cooked = Cooked(world, supplyPerStation);
    const BigDouble carried =
        CrewRate(delivery, [](const DeliveryStatsData& d) { return DeliveriesAmountRate(d); }) /
        BigDouble(TripSeconds(delivery, open));
    // Cooking 10 per second with a crew that carries 8 earns 480 per minute, or 384 without the
    // manager.
    BigDouble perMinute = BigDouble::Min(cooked, carried) * BigDouble(kSecondsPerMinute);
    if (!IdleManagerEnabled(world)) {
        perMinute *= BigDouble(kTappedShare);
    }
    return perMinute.IsFinite() ? perMinute : BigDouble();
}

}  // namespace mg::balance
