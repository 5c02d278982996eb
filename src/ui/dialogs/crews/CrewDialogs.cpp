/*
 * Builds one of the two crew dialogs on demand and wires it to its surroundings.
 * RegisterCrewDialogs hands the stack a factory under each name; when run, the factory builds the
 * hidden dialog under the given parent and passes it to Open, which sets the callbacks and then
 * shows it.
 */
#include "ui/dialogs/crews/CrewDialogs.h"

#include "engine/scene/Node.h"
#include "ui/dialogs/DialogStack.h"
#include "ui/dialogs/crews/CrewDialogViews.h"
#include "ui/dialogs/crews/CrewLevelDialog.h"

#include <string>

namespace mg {
namespace {

template <class Dialog>
engine::Node& Open(Dialog& dialog, WorkerType crew, const ActivateNewWorkerOf& activate) {
    // Both callbacks are in place before SwitchOnDialog makes the node active, so a tap finds them
    // set.
    engine::Node& node = dialog.GetNode();
    dialog.OnClosed = [&node] { node.Destroy(); };
    // Wrapping an empty function would make ActivateNewWorker look set, get past the dialog's
    // coupling check and throw when called.
    if (activate) {
        dialog.ActivateNewWorker = [activate, crew] { activate(crew); };
    }
    dialog.SwitchOnDialog();
    return node;
}

}  // namespace

void RegisterCrewDialogs(DialogStack& stack, Economy& economy, GameSettings& settings,
                         ActivateNewWorkerOf activateNewWorker) {
    // The factory keeps references to economy and settings, so both must outlive the registration;
    // activateNewWorker is captured by copy.
    stack.Register("SuperMarketDialog",
                   [&economy, &settings, activateNewWorker](engine::Node& parent,
                                                            DialogContext) -> engine::Node& {
                       return Open(BuildSuperMarketDialog(parent, economy, settings),
                                   WorkerType::Market, activateNewWorker);
                   });
    stack.Register("DeliveryStationDialog",
                   [&economy, &settings, activateNewWorker](engine::Node& parent,
                                                            DialogContext) -> engine::Node& {
                       return Open(BuildDeliveryStationDialog(parent, economy, settings),
                                   WorkerType::Delivery, activateNewWorker);
                   });
}

}  // namespace mg
