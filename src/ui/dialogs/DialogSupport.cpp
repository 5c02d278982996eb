/*
 * Small helpers that a dialog calls with its own component, which gives them access to the app's
 * ports.
 */
#include "ui/dialogs/DialogSupport.h"

#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "game/ports/DialogPort.h"
#include "game/ports/PortCalls.h"
#include "game/ports/SoundPort.h"
#include "game/ports/ToastPort.h"

#include <spdlog/spdlog.h>

namespace mg {

void PlayDialogSound(const engine::Component& from, std::string_view sound) {
    PlaySound(from, sound);
}

void CloseOwnDialog(const engine::Component& from, std::string_view dialogName,
                    engine::Node& root) {
    if (from.HasApp()) {
        // Closing goes by name here and leaves root unused; a dialog the port does not list as
        // open falls through to the direct Destroy.
        if (auto* dialogs = from.GetApp().Services().Find<DialogPort>();
            dialogs != nullptr && dialogs->IsOpen(dialogName)) {
            dialogs->CloseDialog(dialogName);
            return;
        }
    }
    root.Destroy();
}

}  // namespace mg
