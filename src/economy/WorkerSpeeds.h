// WorkerSpeeds: how fast the market and delivery crews walk, animate and work.
//
// A station's level picks one row of its world's speed table; the row's
// figures are written into the station record after each level-up, and the
// workers read them from there every frame. While the world's all-speed
// boost runs, every crew member uses the same fixed boost figures instead,
// whatever the levels; the stored figures apply again the moment it ends,
// with nothing to recompute.
//
// The economy's pre-world single-station copy has its own update with two
// long-standing differences (kept because validation repairs old saves with
// it): it leaves the work duration alone below level 30 and from level 150
// on, and from 30 to 149 writes the work duration to the market whichever
// station levelled.
#pragma once

#include "base/WallClock.h"
#include "data/records/Economy.h"
#include "data/records/WorkerData.h"
#include "data/records/WorkerSpeedCurveData.h"
#include "data/records/WorkerType.h"
#include "data/records/WorldData.h"

#include <cstdint>

namespace mg {

// The boost's fixed figures.
inline constexpr float kBoostWorkDuration = 0.25f;
inline constexpr float kBoostWorkerSpeed = 9.0f;
inline constexpr float kBoostWalkAnimationSpeed = 3.0f;

// One row of the speed table, chosen by station level.
struct WorkerSpeedRow {
    float moveSpeed = 0.0f;
    float animationSpeed = 0.0f;
    float workDuration = 0.0f;
};
WorkerSpeedRow SpeedRowForLevel(const WorkerSpeedCurveData& curve, std::int32_t stationLevel);

// Seconds at a stop, walking speed and walk animation speed of one worker;
// 1 for a worker of neither crew.
float WorkDuration(const WorldData& world, const WorkerData& worker, const WallClock& clock);
float WorkerSpeed(const WorldData& world, const WorkerData& worker, const WallClock& clock);
float WorkerWalkAnimationSpeed(const WorldData& world, const WorkerData& worker,
                               const WallClock& clock);

// Writes the row for `workerLevel` into the market (Market) or delivery
// (Delivery) station; any other type changes nothing.
void UpdateWorkerSpeeds(WorldData& world, std::int32_t workerLevel, WorkerType workerType);
// The same on the economy's single-world stations, with the differences above.
void UpdateWorkerSpeeds(Economy& economy, std::int32_t workerLevel, WorkerType workerType);

}  // namespace mg
