/*
 * Picks the Java bridge named in the settings, creates the ad network beside it, and wires both
 * into the app when the component wakes. NimbusRuntime gets a plain pointer to the bridge, and the
 * app's services a reference to the network, while this component owns both. One frame
 * subscription drives the exchange and the network. OnDestroy undoes the wiring, but only where it
 * still points at this component's own objects.
 */
#include "services/ads/AdBackends.h"

#include "engine/app/App.h"
#include "engine/system/DeviceInfo.h"
#include "engine/system/Settings.h"
#include "game/game/CoreServices.h"
#include "platform/java/DesktopExchange.h"
#include "platform/java/NoJavaBridge.h"
#include "services/nimbus/NimbusRuntime.h"

#ifdef MARLOWGATE_JNI
#include "platform/java/jni/JniJavaBridge.h"
#endif

#include <spdlog/spdlog.h>

namespace mg {
namespace {

// "NimbusSettings": nothing when the settings carry no "nimbus" object.
std::optional<nimbus::NimbusSettings> ReadNimbusSettings(const engine::Settings& settings) {
    // A missing key and a value of another type, such as a string, both count as no settings.
    if (!settings.Get("nimbus").is_object()) {
        return std::nullopt;
    }
    nimbus::NimbusSettings read;
    read.publisherKey = settings.GetString("nimbus.publisherKey");
    read.apiKey = settings.GetString("nimbus.apiKey");
    read.fbAppId = settings.GetString("nimbus.fbAppId");
    read.appName = settings.GetString("nimbus.appName");
    read.domain = settings.GetString("nimbus.domain");
    read.storeUrl = settings.GetString("nimbus.storeUrl");
    // Test mode stays on unless the settings turn it off explicitly.
    read.testMode = settings.GetBool("nimbus.testMode", true);
    return read;
}

// The JVM this process already runs (an Android app's), through JNI; the
// "none" backend when there is none or the build has no JNI.
std::unique_ptr<platform::java::JavaBridge> JniBackend() {
#ifdef MARLOWGATE_JNI
    JavaVM* vm = nullptr;
    jsize count = 0;
    // The buffer has room for one VM. The call can succeed with a count of 0, so both the result
    // and the count are checked before vm is used.
    if (JNI_GetCreatedJavaVMs(&vm, 1, &count) == JNI_OK && count > 0) {
        return std::make_unique<platform::java::JniJavaBridge>(vm);
    }
    spdlog::warn("ads.exchange.backend jni: no Java VM runs in this process");
#else
    spdlog::warn("ads.exchange.backend jni: this build has no JNI (MARLOWGATE_JNI)");
#endif
    return std::make_unique<platform::java::NoJavaBridge>();
}

}  // namespace

void AdBackends::Awake() {
    engine::App& app = GetApp();
    const auto* core = app.Services().Find<CoreServices>();
    const engine::Settings* settings = core ? &core->settings : nullptr;
    // The screen is looked up at each call rather than captured now, so it may be provided after
    // this component wakes.
    auto screen = [&app] { return app.Services().Find<platform::AdScreen>(); };

    const std::string backend =
        settings ? settings->GetString("ads.exchange.backend", "desktop") : "desktop";
    if (backend == "none") {
        bridge_ = std::make_unique<platform::java::NoJavaBridge>();
    } else if (backend == "jni") {
        bridge_ = JniBackend();
    } else {
        if (backend != "desktop") {
            spdlog::warn("Unknown ads.exchange.backend \"{}\"; using the desktop exchange",
                         backend);
        }
        // The plain pointer is taken before ownership moves into bridge_. It stays null for the
        // other backends, and the frame tick relies on that.
        auto exchange = std::make_unique<platform::java::DesktopExchange>(
            platform::java::DesktopExchange::Config{settings, screen});
        exchange_ = exchange.get();
        bridge_ = std::move(exchange);
    }
    // The ad network does not depend on the backend choice: it is created even with "none".
    network_ = std::make_unique<platform::DesktopAdNetwork>(
        platform::DesktopAdNetwork::Config{settings, screen});
    app.Services().Provide<platform::AdNetwork>(*network_);

    // The settings function reads the values when it is called, not here, and answers nothing
    // without CoreServices. The bundle identifier is copied now.
    nimbus::NimbusRuntime::Configure({bridge_.get(),
                                      [settings]() -> std::optional<nimbus::NimbusSettings> {
                                          return settings ? ReadNimbusSettings(*settings)
                                                          : std::nullopt;
                                      },
                                      core ? core->device.bundleIdentifier : std::string()});

    tick_ = app.FrameUpdates().Connect([this](double dt) {
        if (exchange_ != nullptr) {
            exchange_->Update(dt);
        }
        network_->Update(dt);
    });
}

void AdBackends::OnDestroy() {
    // The tick goes first because its callback uses this component's exchange and network.
    tick_.Reset();
    auto& services = GetApp().Services();
    if (services.Find<platform::AdNetwork>() == network_.get()) {
        services.Withdraw<platform::AdNetwork>();
    }
    // The next main scene may already have wired its own backend.
    if (&nimbus::NimbusRuntime::Bridge() == bridge_.get()) {
        nimbus::NimbusRuntime::Reset();
    }
}

}  // namespace mg
