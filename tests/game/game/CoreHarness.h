// CoreHarness: a headless app with every service the controller and the boot
// scene look up, over a throw-away data folder and the hand-made templates.
// HTTP goes to a scripted client that records what was sent and answers when
// told, so no test needs the network unless it brings its own server.
#pragma once

#include "engine/app/App.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/system/DeviceInfo.h"
#include "engine/system/PreferenceStore.h"
#include "engine/system/Settings.h"
#include "engine/system/VirtualClock.h"
#include "game/analytics/EventLogger.h"
#include "game/game/CoreServices.h"
#include "game/game/GameRecords.h"
#include "game/game/LocalSaves.h"
#include "game/game/NotThreadSafePlayerPref.h"
#include "game/game/SaveFixtures.h"
#include "platform/analytics/JsonLinesAppEvents.h"
#include "platform/analytics/JsonLinesGameAnalytics.h"
#include "platform/analytics/LocalAnalyticsSession.h"
#include "platform/attribution/ScriptedInstallAttribution.h"
#include "platform/games/SignedOutGamesService.h"
#include "platform/http/HttpClient.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace mg::testing {

class ScriptedHttpClient final : public platform::HttpClient {
  public:
    struct Sent {
        platform::HttpRequest request;
        platform::HttpCallback callback;
    };
    std::vector<platform::HttpRequest> sent;
    std::deque<Sent> waiting;
    // The event server answers each post at once with 200, as a healthy one
    // would: the event logger sends its next event only after an answer.
    // Off, posts wait like the look-ups until answered by hand.
    bool answerPostsAtOnce = true;

    void Send(platform::HttpRequest request, platform::HttpCallback callback) override {
        sent.push_back(request);
        if (answerPostsAtOnce && request.method == platform::HttpMethod::Post) {
            if (callback) {
                callback(platform::HttpResponse{200, "", ""});
            }
            return;
        }
        waiting.push_back({std::move(request), std::move(callback)});
    }
    std::size_t Pending() const override { return waiting.size(); }

    // Answers the oldest request still waiting.
    void Answer(platform::HttpResponse response) {
        auto next = std::move(waiting.front());
        waiting.pop_front();
        if (next.callback) {
            next.callback(response);
        }
    }
    // Answers every waiting GET (the look-ups), leaving any event posts queued.
    int AnswerGets(const platform::HttpResponse& response) {
        int answered = 0;
        for (auto it = waiting.begin(); it != waiting.end();) {
            if (it->request.method != platform::HttpMethod::Get) {
                ++it;
                continue;
            }
            auto callback = std::move(it->callback);
            it = waiting.erase(it);
            ++answered;
            if (callback) {
                callback(response);
            }
        }
        return answered;
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& r : sent) {
            const auto at = r.body.find("\"eventName\":\"");
            if (at != std::string::npos) {
                const auto from = at + 13;
                names.push_back(r.body.substr(from, r.body.find('"', from) - from));
            }
        }
        return names;
    }
};

class CoreHarness {
  public:
    explicit CoreHarness(nlohmann::json settingsJson = nlohmann::json::object())
        : templates(MakeRecordTemplates()),
          saves(folder.Storage(), records, *templates),
          preferences(folder.Storage()),
          settings(std::move(settingsJson)),
          clock(TimePoint(std::chrono::seconds(1'800'000'000)), std::chrono::seconds(0)),
          random(5),
          session(folder.Path(), random),
          analytics(folder.Path()),
          appEvents(folder.Path()),
          attribution(platform::ScriptedInstallAttribution::Config::FromSettings(
              this->settings.Get("attribution"))),
          services{records, *templates, saves,     preferences, this->settings, device,     clock,
                   http,    session,    analytics, appEvents,   games,          attribution} {
        device.operatingSystem = "TestOS 1";
        device.deviceModel = "Test Device";
        device.appVersion = "9.9.9";
        engine::SceneSingletons::ResetAll();
        NotThreadSafePlayerPref::Reset();
        EventLogger::Reset();
        EventLogger::Configure({&http, "http://127.0.0.1:9/", std::chrono::seconds(1), &analytics});
        app.Services().Provide<CoreServices>(services);
    }
    ~CoreHarness() {
        EventLogger::Reset();
        NotThreadSafePlayerPref::Reset();
    }

    // Frames of 1/60 s.
    void Frames(int count) { app.Step(1.0 / 60.0, count); }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    TempDataFolder folder;
    std::unique_ptr<RecordTemplates> templates;
    GameRecords records;
    LocalSaves saves;
    engine::PreferenceStore preferences;
    engine::Settings settings;
    engine::DeviceInfo device;
    engine::VirtualClock clock;
    SeededRandom random;
    ScriptedHttpClient http;
    platform::LocalAnalyticsSession session;
    platform::JsonLinesGameAnalytics analytics;
    platform::JsonLinesAppEvents appEvents;
    platform::SignedOutGamesService games;
    platform::ScriptedInstallAttribution attribution;
    CoreServices services;
    engine::App app;
};

}  // namespace mg::testing
