// The two confirmation dialogs' scene pieces, and the factories the dialog
// stack opens them with: a cream card in the middle of the screen that pops
// in, the question, and a red "No" beside a green "Yes". The super-cash
// dialog adds the cost beside a gem.
//
//   <parent>/ConfirmationDialog/{Card, ConfirmText, ConfirmButton, NoButton}
//   <parent>/SuperCashConfirmPurchaseDialog/{Card, CostIcon, CostAmount,
//     ConfirmText, ConfirmButton, NoButton}
//
// From the context: `text` is the question, `amount` the cost as an amount
// text (shown in the short form; a text that is not an amount is shown as
// given), `onConfirm` and `onNo` the answers. The dialog fills its parent;
// the stack puts the backdrop under it.
#pragma once

#include "game/ports/DialogPort.h"

namespace mg {

namespace engine {
class Node;
}

engine::Node& BuildConfirmationDialog(engine::Node& parent, DialogContext context);
engine::Node& BuildSuperCashConfirmPurchaseDialog(engine::Node& parent, DialogContext context);

}  // namespace mg
