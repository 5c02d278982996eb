/*
 * Turns each analytics call into one flat JSON object and appends it to the log file. The ToString
 * overloads supply the text for the enumerations, and each record starts with an "event" field
 * naming its kind, so a reader can tell the lines apart. The class keeps no state besides the file
 * and does not check that Initialize came first.
 */
#include "platform/analytics/JsonLinesGameAnalytics.h"

#include "platform/analytics/FloatJson.h"

namespace mg::platform {

// The default case covers Undefined and any value outside the enumeration, so the result is never
// null. The texts end up in the log, so changing one changes what its readers have to match.
const char* ToString(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Complete:
            return "Complete";
        case ProgressionStatus::Fail:
            return "Fail";
        default:
            return "Undefined";
    }
}

const char* ToString(ResourceFlowType flow) {
    switch (flow) {
        case ResourceFlowType::Source:
            return "Source";
        case ResourceFlowType::Sink:
            return "Sink";
        default:
            return "Undefined";
    }
}

// An action added to the enumeration without a case here would be logged as "Undefined".
const char* ToString(AdAction action) {
    switch (action) {
        case AdAction::Clicked:
            return "Clicked";
        case AdAction::Show:
            return "Show";
        case AdAction::FailedShow:
            return "FailedShow";
        case AdAction::RewardReceived:
            return "RewardReceived";
        case AdAction::Request:
            return "Request";
        case AdAction::Loaded:
            return "Loaded";
        default:
            return "Undefined";
    }
}

// Video and RewardedVideo stay separate texts, so the log can tell the two apart.
const char* ToString(AdType type) {
    switch (type) {
        case AdType::Video:
            return "Video";
        case AdType::RewardedVideo:
            return "RewardedVideo";
        case AdType::Playable:
            return "Playable";
        case AdType::Interstitial:
            return "Interstitial";
        case AdType::OfferWall:
            return "OfferWall";
        case AdType::Banner:
            return "Banner";
        default:
            return "Undefined";
    }
}

// Only the path is fixed here; the file is opened when the first event is appended.
JsonLinesGameAnalytics::JsonLinesGameAnalytics(const std::filesystem::path& dataFolder)
    : file_(dataFolder / kFileName) {}

// Writes a line at each call, with no guard against repeats, unlike JsonLinesAppEvents::Init.
void JsonLinesGameAnalytics::Initialize() {
    file_.Append({{"event", "initialize"}});
}

void JsonLinesGameAnalytics::NewProgressionEvent(ProgressionStatus status,
                                                 const std::string& progression01,
                                                 const std::string& progression02) {
    nlohmann::ordered_json line{
        {"event", "progression"}, {"status", ToString(status)}, {"progression01", progression01}};
    // An empty second level leaves the field out rather than writing an empty string, so a
    // one-level event has three fields and a two-level event has four.
    if (!progression02.empty()) {
        line["progression02"] = progression02;
    }
    file_.Append(line);
}

void JsonLinesGameAnalytics::NewDesignEvent(const std::string& eventName) {
    file_.Append({{"event", "design"}, {"eventName", eventName}});
}

void JsonLinesGameAnalytics::NewResourceEvent(ResourceFlowType flow, const std::string& currency,
                                              float amount, const std::string& itemType,
                                              const std::string& itemId) {
    // The amount goes through FloatJson because a plain widening to double would log 0.1f with
    // stray digits.
    file_.Append({{"event", "resource"},
                  {"flowType", ToString(flow)},
                  {"currency", currency},
                  {"amount", FloatJson(amount)},
                  {"itemType", itemType},
                  {"itemId", itemId}});
}

void JsonLinesGameAnalytics::NewAdEvent(AdAction action, AdType type, const std::string& sdkName,
                                        const std::string& placement, std::int64_t duration) {
    // The duration is written as the integer it arrives as, with no unit conversion.
    file_.Append({{"event", "ad"},
                  {"adAction", ToString(action)},
                  {"adType", ToString(type)},
                  {"adSdkName", sdkName},
                  {"adPlacement", placement},
                  {"duration", duration}});
}

void JsonLinesGameAnalytics::NewBusinessEventGooglePlay(
    const std::string& currency, int amountInCents, const std::string& itemType,
    const std::string& itemId, const std::string& cartType, const std::string& receipt,
    const std::string& signature) {
    // The amount stays in whole cents although its field is just "amount": 199 is logged as 199,
    // not 1.99. The receipt and signature are stored as plain strings and are not parsed or
    // checked here.
    file_.Append({{"event", "business"},
                  {"currency", currency},
                  {"amount", amountInCents},
                  {"itemType", itemType},
                  {"itemId", itemId},
                  {"cartType", cartType},
                  {"receipt", receipt},
                  {"signature", signature}});
}

}  // namespace mg::platform
