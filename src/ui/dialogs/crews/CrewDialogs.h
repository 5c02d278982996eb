// Registers the market and delivery level dialogs on the main scene's dialog
// stack. Each is built when it opens (SwitchOnDialog: x1 chosen, figures
// fresh) and destroyed when it closes. `activateNewWorker` couples a dialog
// to its crew station: it adds one worker (record and figure) to the crew of
// the given kind; without it a level-up charges nothing and is logged.
#pragma once

#include "data/records/WorkerType.h"

#include <functional>

namespace mg {

struct Economy;
struct GameSettings;
class DialogStack;

using ActivateNewWorkerOf = std::function<void(WorkerType crew)>;

void RegisterCrewDialogs(DialogStack& stack, Economy& economy, GameSettings& settings,
                         ActivateNewWorkerOf activateNewWorker);

}  // namespace mg
