#include "ui/dialogs/DialogSupport.h"

#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "game/ports/DialogPort.h"
#include "game/ports/SoundPort.h"

#include <spdlog/spdlog.h>

namespace mg {

void PlayDialogSound(const engine::Component& from, std::string_view sound) {
    if (!from.HasApp()) {
        return;
    }
    if (auto* sounds = from.GetApp().Services().Find<SoundPort>()) {
        sounds->Play(sound);
    }
}

void CloseOwnDialog(const engine::Component& from, std::string_view dialogName,
                    engine::Node& root) {
    if (from.HasApp()) {
        if (auto* dialogs = from.GetApp().Services().Find<DialogPort>();
            dialogs != nullptr && dialogs->IsOpen(dialogName)) {
            dialogs->CloseDialog(dialogName);
            return;
        }
    }
    root.Destroy();
}

void PresentToast(const engine::Component&, std::string_view text) {
    spdlog::info("(ZORVIKGames) Toast: {}", text);
}

void PresentNeedMoreCash(const engine::Component& from) {
    PresentToast(from, "Need More Cash");
}

void PresentNeedMoreSuperCash(const engine::Component& from) {
    PresentToast(from, "Need More Super Cash");
}

}  // namespace mg
