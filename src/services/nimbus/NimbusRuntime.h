// NimbusRuntime: where the exchange bridge reaches Java, wired once at start.
//
// The bridge's classes are static by nature (the SDK is one per process), so
// they share one wiring: the Java backend, where "NimbusSettings" come from,
// the app's bundle identifier. Until Configure, and after Reset, the bridge
// answers as on a machine without Java (the "none" backend).
//
// It also keeps what the bridge reads once and reuses: the current activity
// (the engine player's static field "currentActivity") and the one Java
// NimbusAdManager instance. Configure forgets both.
#pragma once

#include "platform/java/JavaBridge.h"
#include "services/nimbus/NimbusSettings.h"

#include <functional>
#include <optional>
#include <string>

namespace mg::nimbus {

class NimbusRuntime {
  public:
    struct Wiring {
        platform::java::JavaBridge* bridge = nullptr;
        // Nothing: there is no "NimbusSettings" asset.
        std::function<std::optional<NimbusSettings>()> settings;
        std::string bundleIdentifier;
    };

    static void Configure(Wiring wiring);
    static void Reset();

    static platform::java::JavaBridge& Bridge();
    // The device test every operation makes first.
    static bool OnAndroid();
    static std::optional<NimbusSettings> LoadSettings();
    static const std::string& BundleIdentifier();

    // Read from the player class on first use, then kept.
    static platform::java::JavaRef CurrentActivity();
    // Made (no arguments) on first use, then kept.
    static platform::java::JavaRef ManagerInstance();
};

}  // namespace mg::nimbus
