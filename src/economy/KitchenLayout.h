// KitchenLayout: where everything of a city's kitchen stands, in world units
// (y up, x across; the world camera moves only vertically). The one place
// these numbers live: the scene builders, the stations, the workers, the
// camera's bounds and the balance simulator's walking model all read them.
//
//            x = -kLaneX          0           x = +kLaneX
//   y = 2.0  ─ ─ ─ ─ ─ ─ turn-down height ─ ─ ─ ─ ─ ─ ─
//            [ market door ]            [ delivery door ]   doors stand on y = 0
//   y = -4   │ market box │  Workstation0  │ delivery box │
//   y = -9   │ market box │  Workstation1  │ delivery box │   ... 5 apart
//
// Market workers walk the left lane through every station's market box, the
// delivery crew the right lane through the delivery boxes.
#pragma once

#include <cstddef>

namespace mg::kitchen {

// The station column: station i stands at (0, StationY(i)).
inline constexpr float kFirstStationY = -4.0f;
inline constexpr float kStationSpacing = 5.0f;
// A station's plate, wide enough for both boxes and the counter between them.
inline constexpr float kStationWidth = 8.6f;
inline constexpr float kStationHeight = 4.3f;

// The two lanes the crews walk, left and right of the counters; the market
// and delivery doors stand at their heads.
inline constexpr float kLaneX = 2.9f;
inline constexpr float kMarketLaneX = -kLaneX;
inline constexpr float kDeliveryLaneX = kLaneX;

// The market and delivery doors: their bottom edge sits on y = 0.
inline constexpr float kDoorWidth = 2.3f;
inline constexpr float kDoorHeight = 3.0f;
inline constexpr float kDoorCentreY = kDoorHeight * 0.5f;
// New workers appear this far under their station's centre.
inline constexpr float kWorkerSpawnDrop = 2.0f;

// A worker walking up turns down again once it is higher than this; the
// market and delivery triggers lie under it and above the first station.
inline constexpr float kTurnDownHeight = 2.0f;
// The gap between two workers waiting at one box.
inline constexpr float kQueueSpacing = 0.3f;

// The view: half its height in world units and the world's width.
inline constexpr float kViewHalfHeight = 8.0f;
inline constexpr float kWorldWidth = 9.0f;
// The city's top map stands on y = 0, over the doors; a little taller than
// the view's upper half, so a camera at its highest (y = 0) shows no gap.
inline constexpr float kTopMapHeight = 9.0f;

constexpr float StationY(std::size_t index) {
    return kFirstStationY - static_cast<float>(index) * kStationSpacing;
}

// The column's lower edge for `count` stations: half a spacing under the last
// one, so a camera whose view ends here shows the last station whole.
constexpr float ColumnBottom(std::size_t count) {
    return count == 0 ? kFirstStationY + kStationSpacing * 0.5f
                      : StationY(count - 1) - kStationSpacing * 0.5f;
}

// How far a crew walks from its stop to the box of station `index` and back
// up: the walking model of the balance simulator uses the same column.
constexpr double RoundTripTo(std::size_t index) {
    return 2.0 * (-static_cast<double>(StationY(index)));
}

}  // namespace mg::kitchen
