#include "services/ads/NimbusStartup.h"

#include "services/nimbus/Nimbus.h"

#include <spdlog/spdlog.h>

namespace mg {

void NimbusStartup::Start() {
    initialized_ = nimbus::Nimbus::InitializeFromResourceSettings();
    if (!initialized_) {
        spdlog::warn("Nimbus: no NimbusSettings, the exchange stays uninitialised");
    }
}

void NimbusStartup::Update(double dt) {
    if (settled_ || !initialized_) {
        return;
    }
    waited_ += dt;
    if (waited_ >= kSettleSeconds) {
        settled_ = true;
        spdlog::info("Nimbus: initialised");
    }
}

}  // namespace mg
