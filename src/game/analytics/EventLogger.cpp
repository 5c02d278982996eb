#include "game/analytics/EventLogger.h"

#include "engine/system/DeviceLog.h"
#include "game/analytics/GameEvent.h"
#include "game/game/NotThreadSafePlayerPref.h"

#include <stdexcept>
#include <utility>

namespace mg {
namespace {

struct LoggerState {
    EventLogger::Wiring wiring;
    std::string game;
};

LoggerState& State() {
    static LoggerState state;
    return state;
}

GameEvent BuildEvent(std::string_view eventName, std::string_view entry, float value,
                     std::string_view data) {
    const auto& prefs = NotThreadSafePlayerPref::Instance();
    GameEvent event;
    Attribute& a = event.attributes;
    a.sessionId = prefs.SessionId;
    a.eventName = eventName;
    a.platform = prefs.Platform;
    a.uuid = prefs.UUID;
    a.entry = entry;
    a.data = data;
    a.value = value;
    a.advertisingChannel = prefs.AdvertisingChannel;
    a.advertisingCampaign = prefs.AdvertisingCampaign;
    a.domain = "";
    a.operatingSystemName = prefs.OS;
    a.browserName = prefs.Version;
    a.game = State().game;
    return event;
}

}  // namespace

void EventLogger::Configure(Wiring wiring) {
    State().wiring = std::move(wiring);
}

void EventLogger::Reset() {
    State() = LoggerState{};
}

const std::string& EventLogger::Game() {
    return State().game;
}

void EventLogger::SetGame(std::string game) {
    State().game = std::move(game);
}

void EventLogger::LogEvent(std::string_view eventName, std::string_view entry, float value,
                           std::string_view data) {
    if (State().game.empty() && eventName.empty()) {
        throw std::invalid_argument("[ZORVIK LOGGER] GAMENAME MUST BE SET");
    }
    std::string body = BuildEvent(eventName, entry, value, data).ToJson();
    engine::LogInfo("[ZORVIK Logger] Event Log Request: " + body);

    const Wiring& wiring = State().wiring;
    if (wiring.http == nullptr || wiring.serverUrl.empty()) {
        return;
    }
    platform::HttpRequest request{platform::HttpMethod::Post, wiring.serverUrl, body,
                                  "application/json", wiring.timeout};
    wiring.http->Send(
        std::move(request), [body = std::move(body)](const platform::HttpResponse& response) {
            if (response.NetworkError()) {
                engine::LogInfo("[ZORVIK Logger] Event Log Exception: " + response.error);
            } else {
                engine::LogInfo("[ZORVIK Logger] Event Log Response " +
                                std::to_string(response.status) + " " + body);
            }
        });
}

void EventLogger::GANewProgressionEvent(platform::ProgressionStatus status,
                                        const std::string& progression01) {
    GANewProgressionEvent(status, progression01, "");
}

void EventLogger::GANewProgressionEvent(platform::ProgressionStatus status,
                                        const std::string& progression01,
                                        const std::string& progression02) {
    if (auto* analytics = State().wiring.analytics) {
        analytics->NewProgressionEvent(status, progression01, progression02);
    }
}

void EventLogger::GANewDesignEvent(const std::string& eventName) {
    if (auto* analytics = State().wiring.analytics) {
        analytics->NewDesignEvent(eventName);
    }
}

void EventLogger::GANewResourceEvent(platform::ResourceFlowType flow, const std::string& currency,
                                     float amount, const std::string& itemType,
                                     const std::string& itemId) {
    if (auto* analytics = State().wiring.analytics) {
        analytics->NewResourceEvent(flow, currency, amount, itemType, itemId);
    }
}

void EventLogger::GANewAdEvent(platform::AdAction action, platform::AdType type,
                               const std::string& sdkName, const std::string& placement,
                               std::int64_t duration) {
    if (auto* analytics = State().wiring.analytics) {
        analytics->NewAdEvent(action, type, sdkName, placement, duration);
    }
}

void EventLogger::GANewBusinessEventGooglePlay(
    const std::string& currency, int amount, const std::string& itemType, const std::string& itemId,
    const std::string& cartType, const std::string& receipt, const std::string& signature) {
    if (auto* analytics = State().wiring.analytics) {
        analytics->NewBusinessEventGooglePlay(currency, amount, itemType, itemId, cartType, receipt,
                                              signature);
    }
}

}  // namespace mg
