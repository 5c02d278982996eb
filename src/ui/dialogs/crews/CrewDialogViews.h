// The market and delivery level dialogs' looks: one card layout for both,
// named as scripts find the nodes (MainCanvas/SuperMarketDialog/LevelUpButton,
// .../UnlockedWorkerIcons/Icon3). Built hidden; the caller couples the
// dialog to its crew station (ActivateNewWorker) and to the dialog stack.
#pragma once

namespace mg {

struct Economy;
struct GameSettings;
class SuperMarketDialog;
class DeliveryStationDialog;
namespace engine {
class Node;
}

SuperMarketDialog& BuildSuperMarketDialog(engine::Node& canvas, Economy& economy,
                                          GameSettings& settings);
DeliveryStationDialog& BuildDeliveryStationDialog(engine::Node& canvas, Economy& economy,
                                                  GameSettings& settings);

}  // namespace mg
