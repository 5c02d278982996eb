// CrewStation: the market and the delivery station seen as one kind of thing.
//
// The two stations are twins: the same level, price, crew and speed rules,
// told once for both. Their records stay two types (the hand-over field has a
// different name in each save), so code written for "a crew station" is a
// template over the stats record, and everything that differs between the two
// is looked up here, in one traits type per record:
//
//   CrewStation<MarketStatsData>::kWorkerType   WorkerType::Market
//   CrewStation<S>::StatsOf(world)              the world's stats record
//   CrewStation<S>::WorkersOf(world)            the crew's worker records
//   CrewStation<S>::StoredPickup(world)         the per-worker load the workers read
//   CrewStation<S>::HandOverDuration(stats)     seconds at the station's own stop
//   CrewStation<S>::PickupAmountPerWorker(stats)
//
// A new field the two records share belongs in both records and, when it is
// named differently, here; the static_asserts below keep the shared fields of
// the two records the same type, so the twins cannot drift apart unseen.
#pragma once

#include "data/records/DeliveryStatsData.h"
#include "data/records/MarketStatsData.h"
#include "data/records/WorkerData.h"
#include "data/records/WorkerType.h"
#include "data/records/WorldData.h"
#include "economy/StationStatsFormulas.h"

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace mg {

template <class Stats>
struct CrewStation;

template <>
struct CrewStation<MarketStatsData> {
    static constexpr WorkerType kWorkerType = WorkerType::Market;

    static MarketStatsData& StatsOf(WorldData& world) { return *world.marketStatsData; }
    static const MarketStatsData& StatsOf(const WorldData& world) { return *world.marketStatsData; }
    static std::vector<std::shared_ptr<WorkerData>>& WorkersOf(WorldData& world) {
        return world.marketWorkerList;
    }
    static std::string& StoredPickup(WorldData& world) { return world.marketWorkerAmountToPickup; }
    static float& HandOverDuration(MarketStatsData& stats) { return stats.workerPickupDuration; }
    static float HandOverDuration(const MarketStatsData& stats) {
        return stats.workerPickupDuration;
    }
    static std::string PickupAmountPerWorker(const MarketStatsData& stats) {
        return MarketPickupAmountPerWorker(stats);
    }
};

template <>
struct CrewStation<DeliveryStatsData> {
    static constexpr WorkerType kWorkerType = WorkerType::Delivery;

    static DeliveryStatsData& StatsOf(WorldData& world) { return *world.deliveryStatsData; }
    static const DeliveryStatsData& StatsOf(const WorldData& world) {
        return *world.deliveryStatsData;
    }
    static std::vector<std::shared_ptr<WorkerData>>& WorkersOf(WorldData& world) {
        return world.deliveryWorkerList;
    }
    static std::string& StoredPickup(WorldData& world) { return world.deliveryWorkerMaxPickup; }
    static float& HandOverDuration(DeliveryStatsData& stats) { return stats.workerDeliverDuration; }
    static float HandOverDuration(const DeliveryStatsData& stats) {
        return stats.workerDeliverDuration;
    }
    static std::string PickupAmountPerWorker(const DeliveryStatsData& stats) {
        return DeliveryPickupAmountPerWorker(stats);
    }
};

// Either stats record: what a crew-station template is written over.
template <class Stats>
concept CrewStats = std::same_as<Stats, MarketStatsData> || std::same_as<Stats, DeliveryStatsData>;

namespace crew_detail {

// The fields both records carry under one name, with one type each.
#define MG_SAME_CREW_FIELD(field)                                                             \
    static_assert(                                                                            \
        std::is_same_v<decltype(MarketStatsData::field), decltype(DeliveryStatsData::field)>, \
        "MarketStatsData and DeliveryStatsData disagree on " #field)
MG_SAME_CREW_FIELD(level);
MG_SAME_CREW_FIELD(baseCost);
MG_SAME_CREW_FIELD(growthRate);
MG_SAME_CREW_FIELD(baseProductionValue);
MG_SAME_CREW_FIELD(productionMultiplier);
MG_SAME_CREW_FIELD(workerMoveSpeed);
MG_SAME_CREW_FIELD(workerWorkDuration);
MG_SAME_CREW_FIELD(workerAnimationSpeed);
MG_SAME_CREW_FIELD(workerCount);
MG_SAME_CREW_FIELD(workersUnlockCurve);
MG_SAME_CREW_FIELD(idleEnabled);
#undef MG_SAME_CREW_FIELD
static_assert(std::is_same_v<decltype(MarketStatsData::workerPickupDuration),
                             decltype(DeliveryStatsData::workerDeliverDuration)>);

}  // namespace crew_detail

}  // namespace mg
