/*
 * Starts the attribution service from the boot scene and stores the campaign and channel it
 * reports. Start claims the singleton, fills in the credentials and registers this object as
 * listener; Update then drives the service, and its answer comes back through the OnConversionData
 * methods. OnDestroy takes the listener away again. A second instance that fails the claim never
 * gets a service_, so its Update and OnDestroy leave the service alone.
 */
#include "game/boot/AppsFlyerObjectScript.h"

#include "engine/app/App.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/system/DeviceLog.h"
#include "engine/system/PreferenceStore.h"
#include "engine/system/Settings.h"
#include "game/analytics/Constants.h"
#include "game/game/CoreServices.h"
#include "game/game/NotThreadSafePlayerPref.h"
#include "platform/attribution/InstallAttribution.h"

#include <nlohmann/json.hpp>

namespace mg {
namespace {

// A member's text when present and not empty. The service hands every value
// over as text, but a JSON true or a number is read as its text too.
std::string MemberText(const nlohmann::json& data, const char* name) {
    // A JSON true becomes "true" and 12 becomes "12", while a missing member and null both give
    // empty text.
    const auto member = data.find(name);
    if (member == data.end() || member->is_null()) {
        return {};
    }
    return member->is_string() ? member->get<std::string>() : member->dump();
}

// Accepts true, "true" and "True"; anything else is false, including 1 and "1". The cast to
// unsigned char is needed because tolower is undefined for negative values.
bool MemberBool(const nlohmann::json& data, const char* name) {
    std::string text = MemberText(data, name);
    for (auto& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text == "true";
}

}  // namespace

AppsFlyerObjectScript::Attribution AppsFlyerObjectScript::ReadConversionData(
    const std::string& conversionJson) {
    // With exceptions turned off, malformed text yields a discarded value, which ends in an empty
    // result like any non-object.
    const auto data = nlohmann::json::parse(conversionJson, nullptr, false);
    Attribution result;
    if (data.is_discarded() || !data.is_object()) {
        return result;
    }
    result.campaign = MemberText(data, "campaign");
    const bool isFacebook = MemberBool(data, "is_fb");
    const std::string mediaSource = MemberText(data, "media_source");
    if (!mediaSource.empty()) {
        result.channel = isFacebook ? "Facebook" : mediaSource;
    }
    return result;
}

void AppsFlyerObjectScript::Start() {
    if (!engine::SceneSingletons::Claim(*this)) {
        return;
    }
    const auto& services = GetApp().Services().Get<CoreServices>();
    // The credentials are settings, never literals in code.
    if (devKey.empty()) {
        devKey = services.settings.GetString("attribution.devKey");
    }
    if (appID.empty()) {
        appID = services.settings.GetString("attribution.appId");
    }
    // The setting can turn debugging on but cannot turn off what the scene has set.
    isDebug = isDebug || services.settings.GetBool("attribution.isDebug");
    service_ = &services.attribution;
    service_->SetIsDebug(isDebug);
    // Credentials and the debug switch must be in place by now. With getConversionData off no
    // listener is registered, so neither callback will run.
    service_->InitSDK(devKey, appID, getConversionData ? this : nullptr);
    service_->StartSDK();
}

void AppsFlyerObjectScript::Update(double dt) {
    if (engine::SceneSingletons::Holds(*this) && service_ != nullptr) {
        service_->Update(dt);
    }
}

void AppsFlyerObjectScript::OnDestroy() {
    // The listener is removed by initialising again with null, and only while CoreServices can
    // still be found, since service_ points into what it provides.
    if (engine::SceneSingletons::Release(*this) && service_ != nullptr &&
        GetApp().Services().Find<CoreServices>() != nullptr) {
        // The service must not call a listener that is gone.
        service_->InitSDK(devKey, appID, nullptr);
    }
}

void AppsFlyerObjectScript::OnConversionDataSuccess(const std::string& conversionJson) {
    const Attribution attribution = ReadConversionData(conversionJson);
    auto& prefs = NotThreadSafePlayerPref::Instance();
    // Both stores are updated before the callback runs, so it already sees the new values. An
    // answer without a campaign or media source writes empty text over the earlier one.
    prefs.AdvertisingCampaign = attribution.campaign;
    prefs.AdvertisingChannel = attribution.channel;
    auto& store = GetApp().Services().Get<CoreServices>().preferences;
    store.SetString(Constants::AdvertisingCampaignKey, attribution.campaign);
    store.SetString(Constants::AdvertisingChannelKey, attribution.channel);
    // A failed save only costs the next run its values; this run goes on with those in prefs.
    if (const auto saved = store.Save(); !saved) {
        engine::LogWarning("(ZORVIK APPS FLYER): cannot keep the attribution: " + saved.Message());
    }
    if (OnConversionDataSuccessCallback) {
        OnConversionDataSuccessCallback();
    }
    engine::LogInfo("(ZORVIK APPS FLYER): OnConversionDataSuccess: " + attribution.campaign);
}

void AppsFlyerObjectScript::OnConversionDataFail(const std::string& error) {
    engine::LogInfo("(ZORVIK APPS FLYER): OnConversionDataFailed");
    if (OnConversionDataFailCallback) {
        OnConversionDataFailCallback(error);
    }
}

void AppsFlyerObjectScript::OnAppOpenAttribution(const std::string&) {
    engine::LogInfo("(ZORVIK APPS FLYER): OnAppOpenAttributionSuccess");
}

void AppsFlyerObjectScript::OnAppOpenAttributionFailure(const std::string&) {
    engine::LogInfo("(ZORVIK APPS FLYER): OnAppOpenAttributionFailed");
}

}  // namespace mg
