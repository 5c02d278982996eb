/*
 * Initialises the exchange once at start, then adds up frame time to kSettleSeconds and logs the
 * outcome a single time.
 */
#include "services/ads/NimbusStartup.h"

#include "services/nimbus/Nimbus.h"
#include "services/nimbus/NimbusRuntime.h"

#include <spdlog/spdlog.h>

namespace mg {

void NimbusStartup::Start() {
    initialized_ = nimbus::Nimbus::InitializeFromResourceSettings();
    if (!initialized_) {
        spdlog::warn("Nimbus: no NimbusSettings, the exchange stays uninitialised");
    }
}

void NimbusStartup::Update(double dt) {
    // After a failed initialisation no time is counted, so Settled() stays false.
    if (settled_ || !initialized_) {
        return;
    }
    waited_ += dt;
    if (waited_ >= kSettleSeconds) {
        settled_ = true;
        if (nimbus::NimbusRuntime::OnAndroid()) {
            spdlog::info("Nimbus: initialised");
        } else {
            spdlog::info("Nimbus: no Java runtime, so no exchange ads");
        }
    }
}

}  // namespace mg
