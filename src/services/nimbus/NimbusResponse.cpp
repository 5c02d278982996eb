/*
 * Reads the SDK's answers and errors by calling methods on the wrapped Java object at the time of
 * each getter call. CallOn is the shared guard: a null object or a platform other than Android
 * gives an empty value, which the getters convert to their defaults.
 */
#include "services/nimbus/NimbusResponse.h"

#include "services/nimbus/NimbusRuntime.h"

namespace mg::nimbus {
namespace {

using platform::java::JavaRef;
using platform::java::JavaValue;

JavaValue CallOn(const JavaRef& object, const char* method) {
    if (!object || !NimbusRuntime::OnAndroid()) {
        return {};
    }
    return NimbusRuntime::Bridge().Call(object, method);
}

}  // namespace

std::int32_t NimbusResponse::Width() const {
    return CallOn(JavaObject, "width").AsInt();
}
std::int32_t NimbusResponse::Height() const {
    return CallOn(JavaObject, "height").AsInt();
}
bool NimbusResponse::IsInterstitial() const {
    return CallOn(JavaObject, "isInterstitial").AsBool();
}
bool NimbusResponse::IsMraid() const {
    return CallOn(JavaObject, "isMraid").AsBool();
}
std::string NimbusResponse::Markup() const {
    return CallOn(JavaObject, "markup").AsString();
}
std::string NimbusResponse::Network() const {
    return CallOn(JavaObject, "network").AsString();
}
std::string NimbusResponse::PlacementId() const {
    return CallOn(JavaObject, "placementId").AsString();
}
std::string NimbusResponse::Type() const {
    return CallOn(JavaObject, "type").AsString();
}

// Reads a field instead of calling a method, so it repeats the guard itself and reports
// Unsupported when there is nothing to read. Inside the class the method's name hides the enum,
// hence the nimbus:: qualifier.
ErrorType NimbusError::ErrorType() const {
    if (!JavaObject || !NimbusRuntime::OnAndroid()) {
        return nimbus::ErrorType::Unsupported;
    }
    return MapErrorType(NimbusRuntime::Bridge().GetField(JavaObject, "errorType").AsObject());
}

std::string NimbusError::GetMessage() const {
    return CallOn(JavaObject, "getMessage").AsString();
}

// Chained through CallOn twice: an error without a cause makes the inner result null, and the
// outer call then yields an empty value without reaching Java.
std::string NimbusError::GetCause() const {
    return CallOn(CallOn(JavaObject, "getCause").AsObject(), "getMessage").AsString();
}

}  // namespace mg::nimbus
