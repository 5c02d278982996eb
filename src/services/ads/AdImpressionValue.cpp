// The impression purchase: in a few countries and campaign groups every ad
// impression is also reported to the app-events service as a purchase of
// 0.01 USD, so campaigns there can be tuned on ad revenue. The country, in
// any case, wins over the campaign.
#include "engine/app/App.h"
#include "engine/system/DeviceLog.h"
#include "game/analytics/EventLogger.h"
#include "game/game/CoreServices.h"
#include "game/game/NotThreadSafePlayerPref.h"
#include "platform/analytics/AppEventsService.h"
#include "services/ads/AdsManager.h"

#include <algorithm>
#include <cctype>

namespace mg {
namespace {

// The one amount shared by both tables; a lookup that finds nothing gives 0.0, so a listed value
// must stay above zero to count.
constexpr double kImpressionValueUsd = 0.01;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

double Lookup(const std::map<std::string, double>& table, const std::string& key) {
    const auto it = table.find(key);
    return it == table.end() ? 0.0 : it->second;
}

}  // namespace

// Keys are lower case, and lookups are exact, so callers lower the country's name first.
const std::map<std::string, double>& AdsManager::countryToAdImpressionValue() {
    static const std::map<std::string, double> table = {
        {"netherlands", kImpressionValueUsd}, {"norway", kImpressionValueUsd},
        {"sweden", kImpressionValueUsd},      {"denmark", kImpressionValueUsd},
        {"germany", kImpressionValueUsd},     {"turkey", kImpressionValueUsd},
        {"romania", kImpressionValueUsd}};
    return table;
}

const std::map<std::string, double>& AdsManager::campaignToAdImpressionValue() {
    static const std::map<std::string, double> table = {{"nordic", kImpressionValueUsd},
                                                        {"europe", kImpressionValueUsd}};
    return table;
}

// Finds the group's name anywhere in the campaign, in any case: "Summer_NORDIC_2" gives "nordic".
// A name holding both words is "nordic", since that test comes first. The empty answer for no
// match is not a key of the campaign table.
std::string AdsManager::GroupForCampaign(const std::string& campaign) {
    const std::string lower = Lower(campaign);
    if (lower.find("nordic") != std::string::npos) {
        return "nordic";
    }
    if (lower.find("europe") != std::string::npos) {
        return "europe";
    }
    return "";
}

// Expects a lower-case name: "norway" is found, "Norway" is not.
bool AdsManager::ValidCountry(const std::string& country) {
    return countryToAdImpressionValue().contains(country);
}

// Takes any case, because GroupForCampaign lowers the name itself.
bool AdsManager::ValidCampaign(const std::string& campaign) {
    return campaignToAdImpressionValue().contains(GroupForCampaign(campaign));
}

// Looks up the country first and the campaign group only if that gives 0.0. For "Germany" the
// value is 0.01 whatever the campaign; for an unlisted country with campaign "Europe_A" it comes
// from "europe"; with neither listed nothing is logged or reported.
void AdsManager::FBPurchaseEventForImpression(const std::string& eventName) {
    const auto& prefs = NotThreadSafePlayerPref::Instance();
    const std::string country = Lower(prefs.Country);
    const std::string campaign = Lower(prefs.AdvertisingCampaign);
    double value = Lookup(countryToAdImpressionValue(), country);
    if (value <= 0.0) {
        value = Lookup(campaignToAdImpressionValue(), GroupForCampaign(campaign));
    }
    if (value <= 0.0) {
        return;
    }
    engine::LogInfo("(ZORVIK Logger) FB Purchase Ad Event");
    EventLogger::LogEvent("FBAdImpressionPurchase", eventName);
    // Without CoreServices the purchase is skipped, though the event above has already been
    // logged.
    if (const auto* core = GetApp().Services().Find<CoreServices>()) {
        core->appEvents.LogPurchase(value, "USD", {});
    }
}

}  // namespace mg
