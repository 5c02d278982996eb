#include "ui/dialogs/DialogSupport.h"

#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "game/ports/DialogPort.h"
#include "game/ports/SoundPort.h"
#include "game/ports/ToastPort.h"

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

namespace {

ToastPort* ToastsOf(const engine::Component& from) {
    return from.HasApp() ? from.GetApp().Services().Find<ToastPort>() : nullptr;
}

}  // namespace

void PresentToast(const engine::Component& from, std::string_view text) {
    if (auto* toasts = ToastsOf(from)) {
        toasts->CustomText(text);
    } else {
        spdlog::info("(ZORVIKGames) Toast: {}", text);
    }
}

void PresentNeedMoreCash(const engine::Component& from) {
    if (auto* toasts = ToastsOf(from)) {
        toasts->PresentNeedMoreCash();
    } else {
        spdlog::info("(ZORVIKGames) Toast: Need More Cash");
    }
}

void PresentNeedMoreSuperCash(const engine::Component& from) {
    if (auto* toasts = ToastsOf(from)) {
        toasts->PresentNeedMoreSuperCash();
    } else {
        spdlog::info("(ZORVIKGames) Toast: Need More Super Cash");
    }
}

}  // namespace mg
