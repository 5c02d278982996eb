/*
 * Looks a port up afresh on each call and forwards to it. The lookup keeps no pointer between
 * calls, so a provider registered later is found by the next call.
 */
#include "game/ports/PortCalls.h"

#include "engine/app/App.h"
#include "engine/scene/Component.h"
#include "game/ports/SoundPort.h"
#include "game/ports/ToastPort.h"

#include <spdlog/spdlog.h>

namespace mg {
namespace {

template <class Port>
Port* PortOf(const engine::Component& from) {
    // HasApp is tested before GetApp, so a component without an app yields null and takes the same
    // path as a missing provider.
    return from.HasApp() ? from.GetApp().Services().Find<Port>() : nullptr;
}

}  // namespace

void PlaySound(const engine::Component& from, std::string_view sound) {
    // A missing sound port is passed over without a log line, unlike the toasts below.
    if (auto* sounds = PortOf<SoundPort>(from)) {
        sounds->Play(sound);
    }
}

void PresentToast(const engine::Component& from, std::string_view text) {
    if (auto* toasts = PortOf<ToastPort>(from)) {
        toasts->CustomText(text);
    } else {
        spdlog::info("(ZORVIKGames) Toast: {}", text);
    }
}

void PresentNeedMoreCash(const engine::Component& from) {
    if (auto* toasts = PortOf<ToastPort>(from)) {
        toasts->PresentNeedMoreCash();
    } else {
        spdlog::info("(ZORVIKGames) Toast: Need More Cash");
    }
}

void PresentNeedMoreSuperCash(const engine::Component& from) {
    if (auto* toasts = PortOf<ToastPort>(from)) {
        toasts->PresentNeedMoreSuperCash();
    } else {
        spdlog::info("(ZORVIKGames) Toast: Need More Super Cash");
    }
}

}  // namespace mg
