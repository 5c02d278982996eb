#include "ui/hud/DialogAnswer.h"

#include "engine/app/App.h"
#include "engine/scene/Component.h"
#include "game/ports/DialogPort.h"

#include <utility>

namespace mg::hud {

void RemoveDialogNode(engine::Component& dialog, std::string_view name) {
    if (dialog.HasApp()) {
        auto* stack = dialog.GetApp().Services().Find<DialogPort>();
        if (stack != nullptr && stack->IsOpen(name)) {
            stack->CloseDialog(name);
            return;
        }
    }
    dialog.GetNode().Destroy();
}

void AnswerOnce(engine::Component& dialog, std::string_view name, bool& answered,
                std::function<void()>& callback) {
    if (answered) {
        return;
    }
    answered = true;
    // Removed first: a callback that opens the next dialog of this kind must
    // not see that one closed by name.
    auto answer = std::move(callback);
    RemoveDialogNode(dialog, name);
    if (answer) {
        answer();
    }
}

}  // namespace mg::hud
