// DialogSupport: what every dialog of the game does the same way: play one of
// the named sounds, close itself, and say that the cash or super cash is short.
//
// A dialog closes through the dialog stack when the app has one (the stack
// owns the backdrop and the screen's tap switch); a dialog built on its own,
// as in a test, simply goes away.
#pragma once

#include "engine/scene/Component.h"
#include "game/ports/PortCalls.h"

#include <string_view>

namespace mg {

void PlayDialogSound(const engine::Component& from, std::string_view sound);

// Closes the dialog named `dialogName` whose root is `root`.
void CloseOwnDialog(const engine::Component& from, std::string_view dialogName, engine::Node& root);

}  // namespace mg
