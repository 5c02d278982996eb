/*
 * Keeps one process-wide State, made on first use, and answers every static call from it.
 * Configure replaces that state whole; the other methods read the wiring, and the two cached Java
 * objects are fetched through Bridge on first demand. One mutex covers the replacement and both
 * caches.
 */
#include "services/nimbus/NimbusRuntime.h"

#include "platform/java/NoJavaBridge.h"

#include <mutex>

namespace mg::nimbus {
namespace {

using platform::java::JavaRef;

struct State {
    NimbusRuntime::Wiring wiring;
    JavaRef activity;
    JavaRef manager;
};

State& Current() {
    static State state;
    return state;
}

platform::java::JavaBridge& NoJava() {
    static platform::java::NoJavaBridge none;
    return none;
}

// Listener callbacks may read the cached objects from the SDK's threads.
std::mutex& CacheMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

void NimbusRuntime::Configure(Wiring wiring) {
    const std::lock_guard lock(CacheMutex());
    Current() = State{std::move(wiring), nullptr, nullptr};
}

void NimbusRuntime::Reset() {
    Configure({});
}

platform::java::JavaBridge& NimbusRuntime::Bridge() {
    auto* bridge = Current().wiring.bridge;
    return bridge != nullptr ? *bridge : NoJava();
}

bool NimbusRuntime::OnAndroid() {
    return Bridge().Available();
}

std::optional<NimbusSettings> NimbusRuntime::LoadSettings() {
    const auto& source = Current().wiring.settings;
    return source ? source() : std::nullopt;
}

const std::string& NimbusRuntime::BundleIdentifier() {
    return Current().wiring.bundleIdentifier;
}

JavaRef NimbusRuntime::CurrentActivity() {
    const std::lock_guard lock(CacheMutex());
    State& state = Current();
    // OnAndroid and Bridge take no lock themselves, so they can run while this method holds the
    // mutex; std::mutex is not recursive, and locking it again there would be undefined behaviour.
    // An empty result is not kept as an answer: the next call reads the field again.
    if (!state.activity && OnAndroid()) {
        state.activity = Bridge()
                             .GetStaticField(platform::java::kEnginePlayerClass, "currentActivity")
                             .AsObject();
    }
    return state.activity;
}

JavaRef NimbusRuntime::ManagerInstance() {
    const std::lock_guard lock(CacheMutex());
    State& state = Current();
    if (!state.manager && OnAndroid()) {
        state.manager = Bridge().NewObject("com.adsbynimbus.NimbusAdManager");
    }
    return state.manager;
}

}  // namespace mg::nimbus
