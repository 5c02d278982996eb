// The kitchen as the Main scene first shows it, in world space under the
// world camera: the selected world's top map with the market's green door
// and the delivery station's red door, the floor that follows the camera, and
// the column of workstations below (each from the station template).
//
// World layout, in world units (the camera shows 9 across and 16 down):
//   top map      y  0 … 9, the city above the kitchen's back wall;
//   doors        y  0 … 3, market on the left lane, delivery on the right;
//   workstations centred at y = −4 − 5i (WorkstationColumn).
// The camera starts at height 0, the top of its travel, and MainCamera moves
// it down the column (drag, fling, wheel) as far as the last station.
#pragma once

namespace mg {

class Economy;

namespace engine {
class Scene;
}

void BuildKitchenBackdrop(engine::Scene& scene, Economy& economy);

}  // namespace mg
