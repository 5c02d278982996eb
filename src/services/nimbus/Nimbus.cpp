/*
 * Starts the SDK and forwards its global settings as static Java calls.
 * InitializeFromResourceSettings drives the whole start: it loads the settings, initialises the
 * SDK and its Facebook demand provider, describes the app to NimbusAdManager and then applies test
 * mode. The remaining setters and getters each make one call through Static, and no state is kept
 * on this side.
 */
#include "services/nimbus/Nimbus.h"

#include "services/nimbus/NimbusAdManager.h"
#include "services/nimbus/NimbusRuntime.h"

namespace mg::nimbus {
namespace {

using platform::java::JavaArgs;
using platform::java::JavaValue;

// Off Android the empty JavaValue is what the getters convert, giving false or an empty string, so
// they need no platform check of their own.
JavaValue Static(const char* method, const JavaArgs& args = {}) {
    if (!NimbusRuntime::OnAndroid()) {
        return {};
    }
    return NimbusRuntime::Bridge().CallStatic(kNimbusClass, method, args);
}

}  // namespace

// Both calls get the same context, with the SDK set up before its demand provider. The check up
// front is needed because the second call goes straight to the bridge instead of through Static.
void Nimbus::Initialize(const platform::java::JavaRef& context, const std::string& publisherKey,
                        const std::string& apiKey, const std::string& fbAppId) {
    if (!NimbusRuntime::OnAndroid()) {
        return;
    }
    Static("initialize", {context, publisherKey, apiKey});
    NimbusRuntime::Bridge().CallStatic(kFanDemandProviderClass, "initialize", {context, fbAppId});
}

void Nimbus::InitializeForCurrentActivity(const std::string& publisherKey,
                                          const std::string& apiKey, const std::string& fbAppId) {
    Initialize(NimbusRuntime::CurrentActivity(), publisherKey, apiKey, fbAppId);
}

// Without settings it returns before touching the SDK. True means only that settings were found,
// since the calls below return nothing that is checked.
bool Nimbus::InitializeFromResourceSettings() {
    const auto settings = NimbusRuntime::LoadSettings();
    if (!settings) {
        return false;
    }
    InitializeForCurrentActivity(settings->publisherKey, settings->apiKey, settings->fbAppId);
    NimbusAdManager::SetApp(settings->appName, settings->domain, NimbusRuntime::BundleIdentifier(),
                            settings->storeUrl);
    SetTestMode(settings->testMode);
    return true;
}

void Nimbus::SetTestMode(bool enabled) {
    Static("setTestMode", {enabled});
}
bool Nimbus::IsTestMode() {
    return Static("isTestMode").AsBool();
}
void Nimbus::SetCOPPA(bool enabled) {
    Static("setCOPPA", {enabled});
}
bool Nimbus::IsCOPPA() {
    return Static("isCOPPA").AsBool();
}
void Nimbus::SetSessionId(const std::string& sessionId) {
    Static("setSessionId", {sessionId});
}
std::string Nimbus::GetSessionId() {
    return Static("getSessionId").AsString();
}
std::string Nimbus::GetUserAgent() {
    return Static("getUserAgent").AsString();
}
std::string Nimbus::GetId() {
    return Static("getId").AsString();
}
std::string Nimbus::GetApiKey() {
    return Static("getApiKey").AsString();
}
std::string Nimbus::GetPublisherKey() {
    return Static("getPublisherKey").AsString();
}

}  // namespace mg::nimbus
