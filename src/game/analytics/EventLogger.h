// EventLogger: where game events go.
//
// LogEvent posts one GameEvent per call to the event server, fire and forget:
// the caller never waits; the answer (or the failure) only becomes a
// device-log line, later, on the main loop. No retry and no storage of unsent
// events: an event the server does not get is lost, which is acceptable for
// analytics and keeps a dead server from costing the game anything but a log
// line. Events go to the HTTP client one at a time, so its one worker is
// never held by more than one event ahead of any other request; those logged
// meanwhile wait in a queue of at most kMostWaiting, which drops the oldest
// (and says how many) when a slow or silent server lets it fill. Shutdown, at
// quit, says how many were still waiting.
//
// The GA... wrappers forward to the analytics service unchanged.
//
// A class-wide service, as every feature logs events from wherever it is.
// Configure wires the client, the server address and the analytics service
// once at start (an empty address turns posting off); until then, or after
// Reset, events are only written to the device log.
#pragma once

#include "platform/analytics/GameAnalyticsService.h"
#include "platform/http/HttpClient.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mg {

class EventLogger {
  public:
    struct Wiring {
        platform::HttpClient* http = nullptr;
        // The event server; events go to its root path. Empty: not posted.
        std::string serverUrl;
        std::chrono::milliseconds timeout{5000};
        platform::GameAnalyticsService* analytics = nullptr;
    };

    // Events waiting for the server beyond this many drop the oldest.
    static constexpr std::size_t kMostWaiting = 100;

    static void Configure(Wiring wiring);
    // Forgets the wiring, the waiting events and the game name; for tests.
    static void Reset();
    // At quit: logs how many events never reached the server, then Reset.
    static void Shutdown();
    // Events logged and not yet answered, the one being sent included.
    static std::size_t Waiting();

    // The game's name, "" until the main scene's controller sets it.
    static const std::string& Game();
    static void SetGame(std::string game);

    static bool IsProduction() { return true; }

    // Throws std::invalid_argument when both the game name and eventName are
    // empty: such an event would reach the server with nothing to file it by.
    static void LogEvent(std::string_view eventName, std::string_view entry = {},
                         float value = 0.0f, std::string_view data = {});

    static void GANewProgressionEvent(platform::ProgressionStatus status,
                                      const std::string& progression01);
    static void GANewProgressionEvent(platform::ProgressionStatus status,
                                      const std::string& progression01,
                                      const std::string& progression02);
    static void GANewDesignEvent(const std::string& eventName);
    static void GANewResourceEvent(platform::ResourceFlowType flow, const std::string& currency,
                                   float amount, const std::string& itemType,
                                   const std::string& itemId);
    static void GANewAdEvent(platform::AdAction action, platform::AdType type,
                             const std::string& sdkName, const std::string& placement,
                             std::int64_t duration);
    static void GANewBusinessEventGooglePlay(const std::string& currency, int amount,
                                             const std::string& itemType, const std::string& itemId,
                                             const std::string& cartType,
                                             const std::string& receipt,
                                             const std::string& signature);
};

}  // namespace mg
