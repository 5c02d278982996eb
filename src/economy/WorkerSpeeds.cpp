/*
 * Chooses walking, animation and work figures for the crews from a station's level, and answers
 * what a given worker uses right now. The update functions pick a row by level and write it into
 * the station records; the query functions later read those records, so a level change shows only
 * after an update has run. An active speed boost replaces the answer of a query without touching
 * the records, so the stored figures apply again as soon as it ends.
 */
#include "economy/WorkerSpeeds.h"

namespace mg {
namespace {

// Below the first speed-table row the crews stroll at this pace.
constexpr float kStartingMoveSpeed = 1.5f;
// Also holds for levels 10 to 29, where only the move speed changes.
constexpr float kStartingAnimationSpeed = 1.0f;
// What a worker of neither crew gets from every query.
constexpr float kNeutralFigure = 1.0f;

bool BoostActive(const WorldData& world, const WallClock& clock) {
    // A world without idle manager data counts as not boosted.
    return world.idleManagerData && world.idleManagerData->AllSpeedBoostIsActive(clock);
}

// The figure of the worker's own station, read by `figure`.
template <class Figure>
float CrewFigure(const WorldData& world, const WorkerData& worker, Figure figure) {
    switch (worker.workerType) {
        case WorkerType::Market:
            return world.marketStatsData ? figure(*world.marketStatsData) : kNeutralFigure;
        case WorkerType::Delivery:
            return world.deliveryStatsData ? figure(*world.deliveryStatsData) : kNeutralFigure;
        case WorkerType::Unassigned:
            break;
    }
    return kNeutralFigure;
}

// The levels at which the work duration leaves the table's base figure.
bool InMarketWorkRows(std::int32_t level) {
    // These bounds span the two rows of SpeedRowForLevel that carry their own work duration, 30 to
    // 69 and 70 to 149; if those rows move, this range has to move with them.
    return level >= 30 && level < 150;
}

// The two records name their hand-over field differently; this pair of overloads lets
// WriteWalkFigures stay one template for both.
void SetHandOverDuration(MarketStatsData& market, float seconds) {
    market.workerPickupDuration = seconds;
}
void SetHandOverDuration(DeliveryStatsData& delivery, float seconds) {
    delivery.workerDeliverDuration = seconds;
}

// Move speed, animation speed and hand-over time, in that order.
template <class Stats>
void WriteWalkFigures(Stats& stats, const WorkerSpeedRow& row, const WorkerSpeedCurveData& curve) {
    stats.workerMoveSpeed = row.moveSpeed;
    stats.workerAnimationSpeed = row.animationSpeed;
    // Comes from the curve and not from the row, so it is the same at every level.
    SetHandOverDuration(stats, curve.baseManagerWorkDuration);
}

}  // namespace

WorkerSpeedRow SpeedRowForLevel(const WorkerSpeedCurveData& curve, std::int32_t stationLevel) {
    // The first bound above the level wins, so the tests must stay in ascending order. Level 29
    // still gets worker1Speed, and level 30 moves on to worker2Speed with its own animation and
    // work figures.
    if (stationLevel < 10) {
        return {kStartingMoveSpeed, kStartingAnimationSpeed, curve.baseWorkSpeed};
    }
    if (stationLevel < 30) {
        return {curve.worker1Speed, kStartingAnimationSpeed, curve.baseWorkSpeed};
    }
    if (stationLevel < 70) {
        return {curve.worker2Speed, curve.animation3Speed, curve.marketWork3Speed};
    }
    if (stationLevel < 150) {
        return {curve.worker3Speed, curve.animation5Speed, curve.marketWork5Speed};
    }
    if (stationLevel < 250) {
        return {curve.worker4Speed, curve.animation7Speed, curve.baseWorkSpeed};
    }
    if (stationLevel < 300) {
        return {curve.worker5Speed, curve.animation9Speed, curve.baseWorkSpeed};
    }
    return {curve.worker6Speed, curve.animation10Speed, curve.baseWorkSpeed};
}

float WorkDuration(const WorldData& world, const WorkerData& worker, const WallClock& clock) {
    // The boost is tested before the worker's type, so even an unassigned worker gets the boosted
    // figure.
    if (BoostActive(world, clock)) {
        return kBoostWorkDuration;
    }
    return CrewFigure(world, worker, [](const auto& stats) { return stats.workerWorkDuration; });
}

float WorkerSpeed(const WorldData& world, const WorkerData& worker, const WallClock& clock) {
    if (BoostActive(world, clock)) {
        return kBoostWorkerSpeed;
    }
    return CrewFigure(world, worker, [](const auto& stats) { return stats.workerMoveSpeed; });
}

float WorkerWalkAnimationSpeed(const WorldData& world, const WorkerData& worker,
                               const WallClock& clock) {
    if (BoostActive(world, clock)) {
        return kBoostWalkAnimationSpeed;
    }
    return CrewFigure(world, worker, [](const auto& stats) { return stats.workerAnimationSpeed; });
}

void UpdateWorkerSpeeds(WorldData& world, std::int32_t workerLevel, WorkerType workerType) {
    // Without a curve the records keep the figures they already hold.
    if (!world.workerSpeedCurveData) {
        return;
    }
    const WorkerSpeedCurveData& curve = *world.workerSpeedCurveData;
    const WorkerSpeedRow row = SpeedRowForLevel(curve, workerLevel);
    auto update = [&](auto& stats) {
        WriteWalkFigures(stats, row, curve);
        // Here the work duration follows the row at every level and for either crew, unlike in the
        // Economy overload.
        stats.workerWorkDuration = row.workDuration;
    };
    if (workerType == WorkerType::Market && world.marketStatsData) {
        update(*world.marketStatsData);
    } else if (workerType == WorkerType::Delivery && world.deliveryStatsData) {
        update(*world.deliveryStatsData);
    }
}

void UpdateWorkerSpeeds(Economy& economy, std::int32_t workerLevel, WorkerType workerType) {
    if (!economy.workerSpeedCurveData) {
        return;
    }
    const WorkerSpeedCurveData& curve = *economy.workerSpeedCurveData;
    const WorkerSpeedRow row = SpeedRowForLevel(curve, workerLevel);
    if (workerType == WorkerType::Market && economy.marketStatsData) {
        WriteWalkFigures(*economy.marketStatsData, row, curve);
    } else if (workerType == WorkerType::Delivery && economy.deliveryStatsData) {
        WriteWalkFigures(*economy.deliveryStatsData, row, curve);
    }
    // The work duration is written to the market record alone, whichever workerType came in, and
    // only at levels 30 to 149. At level 29 or 150 the value already stored stays as it is.
    if (InMarketWorkRows(workerLevel) && economy.marketStatsData) {
        economy.marketStatsData->workerWorkDuration = row.workDuration;
    }
}

}  // namespace mg
