/*
 * Forwards calls to the Java ad controller by method name, and turns its listener callbacks back
 * into C++ virtual calls. Instance calls depend on Live(), the two static conversions on the
 * platform alone. Listeners are kept in the Java object's own collection, which the add and remove
 * methods fetch and edit.
 */
#include "services/nimbus/AdController.h"

namespace mg::nimbus {

using platform::java::JavaArgs;
using platform::java::JavaValue;

// The listener must already be owned by a shared_ptr, or shared_from_this throws. Method names
// other than the two below are ignored.
platform::java::JavaRef AdController::Listener::Proxy() {
    return proxy_.GetOrMake(kAdControllerListenerInterface, shared_from_this(),
                            [this](std::string_view method, const JavaArgs& args) {
                                // A callback without arguments passes null on, which MapAdEvent
                                // turns into Unsupported.
                                const auto first = args.empty() ? nullptr : args.front().AsObject();
                                if (method == "onAdEvent") {
                                    OnAdEvent(MapAdEvent(first));
                                } else if (method == "onError") {
                                    OnError(NimbusError(first));
                                }
                            });
}

// Without a live object the result is an empty JavaValue, which the getters then convert.
JavaValue AdController::Invoke(const char* method, const JavaArgs& args) const {
    return Live() ? NimbusRuntime::Bridge().Call(JavaObject, method, args) : JavaValue();
}

std::int32_t AdController::GetVolume() const {
    return Invoke("getVolume").AsInt();
}
void AdController::SetVolume(std::int32_t volume) const {
    Invoke("setVolume", {volume});
}
float AdController::GetDuration() const {
    return Invoke("getDuration").AsFloat();
}
void AdController::Start() const {
    Invoke("start");
}
void AdController::Stop() const {
    Invoke("stop");
}

void AdController::Destroy() const {
    if (!Live()) {
        return;
    }
    // The task captures its own copy of the reference, since this wrapper may be gone by the time
    // the UI thread runs it.
    auto object = JavaObject;
    NimbusRuntime::Bridge().RunOnUiThread(NimbusRuntime::CurrentActivity(), [object] {
        NimbusRuntime::Bridge().Call(object, "destroy");
    });
}

void AdController::AddListener(const std::shared_ptr<Listener>& listener) const {
    if (!Live() || !listener) {
        return;
    }
    const auto listeners = Invoke("listeners").AsObject();
    NimbusRuntime::Bridge().Call(listeners, "add", {listener->Proxy()});
}

// Removal has to hand over the same proxy that was added, which is why the listener keeps it in
// its proxy_ slot.
void AdController::RemoveListener(const std::shared_ptr<Listener>& listener) const {
    if (!Live() || !listener) {
        return;
    }
    const auto listeners = Invoke("listeners").AsObject();
    NimbusRuntime::Bridge().Call(listeners, "remove", {listener->Proxy()});
}

void AdController::RemoveAllListeners() const {
    if (!Live()) {
        return;
    }
    NimbusRuntime::Bridge().Call(Invoke("listeners").AsObject(), "clear");
}

std::int32_t AdController::DpToPx(float density, std::int32_t dp) {
    if (!NimbusRuntime::OnAndroid()) {
        return 0;
    }
    return NimbusRuntime::Bridge().CallStatic(kAdControllerClass, "dpToPx", {density, dp}).AsInt();
}

std::int32_t AdController::PxToDp(float density, std::int32_t px) {
    if (!NimbusRuntime::OnAndroid()) {
        return 0;
    }
    return NimbusRuntime::Bridge().CallStatic(kAdControllerClass, "pxToDp", {density, px}).AsInt();
}

}  // namespace mg::nimbus
