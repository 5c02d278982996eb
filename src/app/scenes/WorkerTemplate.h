// The worker object template: one "Worker<k>" under the market or the
// delivery door, in the worker's local world units (the figure is about 1.3
// tall, centred on the node).
//
//   MarketWorker, DeliveryWorker   the two figures; the worker shows its own
//   Shadow                         a soft ellipse under the feet
//   CarriedGoods                   the crate or take-out box held while loaded
//   AmountHoldContainer/{AmountHoldText, CoinImage}  what the load is worth
//   FillBar                        the bar of the work at a stop
//   TutorialArrow                  "tap me", bouncing over the head
//   Collectible0, Collectible1     the goods that fly at each stop
//
// The node itself carries the worker's collider (trigger contacts with the
// boxes and doors, and the tap), a kinematic body and the tap area.
#pragma once

#include <string>

namespace mg {

class Economy;
class Worker;

namespace engine {
class Node;
}

// Makes the worker node as a child of `crew` (the market or delivery node).
Worker& BuildWorker(engine::Node& crew, const std::string& name, const Economy& economy);

}  // namespace mg
