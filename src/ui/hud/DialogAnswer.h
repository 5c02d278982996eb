// How the two confirmation dialogs close and answer.
//
// RemoveDialogNode closes a dialog through the dialog stack when the stack
// holds it (so the stack drops its backdrop and gives taps back to the game),
// else destroys the dialog's node.
//
// AnswerOnce is a button tap: the first one removes the dialog and then runs
// the callback (a missing one is skipped); any later one does nothing, even
// in the same frame, before the node is gone.
#pragma once

#include <functional>
#include <string_view>

namespace mg::engine {
class Component;
}

namespace mg::hud {

void RemoveDialogNode(engine::Component& dialog, std::string_view name);

void AnswerOnce(engine::Component& dialog, std::string_view name, bool& answered,
                std::function<void()>& callback);

}  // namespace mg::hud
