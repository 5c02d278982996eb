/*
 * Turns each game event into a JSON body, writes it to the device log and feeds it to the HTTP
 * client through a first-in, first-out queue. LogEvent appends and calls SendNext, which sends
 * only when nothing is in flight; the answer's callback calls SendNext again, so the queue drains
 * one answer at a time. The queue, the wiring and the counters live in one LoggerState, which
 * Configure replaces as a whole. There is no locking, so calls and HTTP callbacks must run on the
 * same thread.
 */
#include "game/analytics/EventLogger.h"

#include "engine/system/DeviceLog.h"
#include "game/analytics/GameEvent.h"
#include "game/game/NotThreadSafePlayerPref.h"

#include <deque>
#include <stdexcept>
#include <utility>

namespace mg {
namespace {

struct LoggerState {
    EventLogger::Wiring wiring;
    std::string game;
    // Bodies not yet handed to the HTTP client, oldest first.
    std::deque<std::string> waiting;
    // Set before a request goes out; cleared by an answer of the same generation or by Configure.
    bool inFlight = false;
    // Events dropped since the last report of it.
    std::size_t dropped = 0;
    // Told apart from the wiring of an earlier Configure, whose answers may
    // still arrive after it was replaced.
    std::uint64_t generation = 0;
};

LoggerState& State() {
    static LoggerState state;
    return state;
}

// Reads the preferences at call time, so a campaign or channel that arrives later shows only in
// events built after it. eventName goes into the attributes; the outer name keeps its default,
// "GameEvent".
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

void SendNext();

// Zeroes the count once told, so each warning covers only the drops since the previous one. It
// runs on an answer or at quit, not on each drop, which would add a line per event while the queue
// is full.
void ReportDropped() {
    auto& state = State();
    if (state.dropped > 0) {
        engine::LogWarning("[ZORVIK Logger] " + std::to_string(state.dropped) +
                           " events were dropped: the event server is not keeping up");
        state.dropped = 0;
    }
}

// One event at a time goes to the HTTP client: its single worker then never
// holds more than one event ahead of any other request, and the events
// waiting here can be counted and trimmed.
void SendNext() {
    auto& state = State();
    const EventLogger::Wiring& wiring = state.wiring;
    // While an answer is outstanding its callback will come back here. The address needs no check,
    // as LogEvent queues nothing without one.
    if (state.inFlight || state.waiting.empty() || wiring.http == nullptr) {
        return;
    }
    std::string body = std::move(state.waiting.front());
    state.waiting.pop_front();
    state.inFlight = true;
    // The request gets a copy of the body, because the callback keeps the original to log beside
    // the status.
    platform::HttpRequest request{platform::HttpMethod::Post, wiring.serverUrl, body,
                                  "application/json", wiring.timeout};
    wiring.http->Send(std::move(request), [body = std::move(body), generation = state.generation](
                                              const platform::HttpResponse& response) {
        if (response.NetworkError()) {
            engine::LogInfo("[ZORVIK Logger] Event Log Exception: " + response.error);
        } else {
            engine::LogInfo("[ZORVIK Logger] Event Log Response " +
                            std::to_string(response.status) + " " + body);
        }
        // The state is looked up again and its generation compared: a late answer to an earlier
        // wiring must not clear inFlight, or a second request could go out beside the one the new
        // wiring has under way.
        auto& now = State();
        if (now.generation != generation) {
            return;
        }
        now.inFlight = false;
        ReportDropped();
        SendNext();
    });
}

}  // namespace

// Drops the waiting events, the in-flight mark and the drop count; only the game name and the
// generation carry over. If a request went out under generation 3, its answer finds 4 and does no
// more than log.
void EventLogger::Configure(Wiring wiring) {
    auto& state = State();
    const std::uint64_t generation = state.generation + 1;
    std::string game = std::move(state.game);
    state = LoggerState{};
    state.wiring = std::move(wiring);
    state.game = std::move(game);
    state.generation = generation;
}

void EventLogger::Reset() {
    // Configure keeps the game name, so it is cleared separately.
    Configure({});
    State().game.clear();
}

void EventLogger::Shutdown() {
    auto& state = State();
    // Counted before Reset empties the queue: 4 waiting and one in flight give 5.
    const std::size_t unsent = state.waiting.size() + (state.inFlight ? 1 : 0);
    ReportDropped();
    if (unsent > 0) {
        engine::LogWarning("[ZORVIK Logger] " + std::to_string(unsent) +
                           " events were still waiting at quit");
    }
    Reset();
}

std::size_t EventLogger::Waiting() {
    const auto& state = State();
    // Can reach kMostWaiting + 1, as the event in flight is outside the queue's bound.
    return state.waiting.size() + (state.inFlight ? 1 : 0);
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

    auto& state = State();
    // The body is already in the device log; without a client or an address it stops here instead
    // of filling a queue that nothing empties.
    if (state.wiring.http == nullptr || state.wiring.serverUrl.empty()) {
        return;
    }
    // A server that never answers holds each event for its whole time-out;
    // what the game logs meanwhile waits here, and past the bound the oldest
    // goes, so a dead server costs a bounded amount of memory.
    state.waiting.push_back(std::move(body));
    // With 100 waiting, the next event makes 101 and the oldest goes, leaving 100. The one in
    // flight has already left the queue and is never the one dropped.
    if (state.waiting.size() > kMostWaiting) {
        state.waiting.pop_front();
        ++state.dropped;
    }
    SendNext();
}

void EventLogger::GANewProgressionEvent(platform::ProgressionStatus status,
                                        const std::string& progression01) {
    GANewProgressionEvent(status, progression01, "");
}

void EventLogger::GANewProgressionEvent(platform::ProgressionStatus status,
                                        const std::string& progression01,
                                        const std::string& progression02) {
    // Without an analytics service the call does nothing; the other GA functions follow the same
    // rule.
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
