// The market and delivery station templates: "Market" on the market lane and
// "Delivery" on the delivery lane, their door ("DoorFrame") standing on
// y = 0. Each holds its crew ("Worker<k>"), its "Level N" label, the level
// button shown once the idle manager is hired (with its tutorial arrow and
// the three level arrows), and its trigger box, the area workers enter to
// load or to cash in. The delivery door also floats its cash-ins up.
#pragma once

namespace mg {

class Economy;

namespace engine {
class Scene;
}

void BuildMarket(engine::Scene& scene, Economy& economy);
void BuildDelivery(engine::Scene& scene, Economy& economy);

}  // namespace mg
