/*
 * Creates ad requests through the SDK's static factories and forwards accessor calls to the
 * resulting Java object. Every creation path goes through Factory, which turns a missing object
 * into nothing, and the method-based accessors go through Invoke, which checks Live first. Copies
 * of a request share one Java object, so a setter called on one is seen by all, while
 * ScreenPosition belongs to each copy.
 */
#include "services/nimbus/NimbusRequest.h"

namespace mg::nimbus {
namespace {

using platform::java::JavaArgs;
using platform::java::JavaValue;

// screenPosition is not sent to Java from here; it is only stored in the wrapper. Factories that
// omit it leave 0.
std::optional<NimbusRequest> Factory(const char* method, const JavaArgs& args,
                                     std::int32_t screenPosition = 0) {
    if (!NimbusRuntime::OnAndroid()) {
        return std::nullopt;
    }
    auto object = NimbusRuntime::Bridge().CallStatic(kNimbusRequestClass, method, args).AsObject();
    if (!object) {
        return std::nullopt;
    }
    return NimbusRequest(std::move(object), screenPosition);
}

}  // namespace

// The position code is passed twice on purpose: inside the arguments for the SDK, and separately
// so that NimbusAdManager can choose the container's gravity later.
std::optional<NimbusRequest> NimbusRequest::ForBannerAd(const std::string& position,
                                                        const Format& format,
                                                        std::int32_t screenPosition) {
    return Factory("forBannerAd", {position, format.JavaObject, screenPosition}, screenPosition);
}

std::optional<NimbusRequest> NimbusRequest::ForInterstitialAd(const std::string& position) {
    return Factory("forInterstitialAd", {position});
}

std::optional<NimbusRequest> NimbusRequest::ForInterstitialAd(const std::string& position,
                                                              std::int32_t orientation) {
    return Factory("forInterstitialAd", {position, orientation});
}

std::optional<NimbusRequest> NimbusRequest::Wrap(const nimbus::BidRequest& request) {
    return Factory("wrap", {request.JavaObject});
}

// For a request that is not live, setters do nothing and getters convert an empty value.
JavaValue NimbusRequest::Invoke(const char* method, const JavaArgs& args) const {
    return Live() ? NimbusRuntime::Bridge().Call(JavaObject, method, args) : JavaValue();
}

std::int32_t NimbusRequest::GetInterstitialOrientation() const {
    return Invoke("getInterstitialOrientation").AsInt();
}
void NimbusRequest::SetInterstitialOrientation(std::int32_t orientation) const {
    Invoke("setInterstitialOrientation", {orientation});
}
std::string NimbusRequest::GetRequestUrl() const {
    return Invoke("getRequestUrl").AsString();
}
void NimbusRequest::SetRequestUrl(const std::string& url) const {
    Invoke("setRequestUrl", {url});
}

}  // namespace mg::nimbus
