// CoreServiceHost: builds and owns, for one run, everything the game
// controller and the boot scene reach through CoreServices: the live records,
// the templates, the save files, the HTTP client and
// the desktop stand-ins of the outside services, each configured from the
// settings. It provides them to the app and points the event logger at the
// event server; the HTTP client hands its answers to the app's main-loop
// queue.
//
// Settings read here:
//   eventServer.url / .timeoutSeconds   where events are posted ("" turns it off)
//   geolocation.url / .timeoutSeconds   read by the country look-up itself
//   attribution.*                       the stand-in's outcome and credentials
//   review.*                            the review stand-in's answers
//
// Destroy it after the app's last frame and before the app: it withdraws the
// services and unwires the event logger, and the components still in the
// tree see the services gone and leave the files alone while they are torn
// down (the quit has already saved).
#pragma once

#include "base/Random.h"
#include "engine/app/App.h"
#include "engine/resources/DataResources.h"
#include "engine/system/DeviceInfo.h"
#include "engine/system/PreferenceStore.h"
#include "engine/system/Settings.h"
#include "engine/system/Storage.h"
#include "game/game/CoreServices.h"
#include "game/game/GameRecords.h"
#include "game/game/LocalSaves.h"
#include "game/game/RecordTemplates.h"
#include "platform/analytics/JsonLinesAppEvents.h"
#include "platform/analytics/JsonLinesGameAnalytics.h"
#include "platform/analytics/LocalAnalyticsSession.h"
#include "platform/attribution/ScriptedInstallAttribution.h"
#include "platform/games/SignedOutGamesService.h"
#include "platform/http/HttpClient.h"
#include "platform/review/DesktopReviewService.h"

#include <memory>

namespace mg {

class CoreServiceHost {
  public:
    struct Inputs {
        engine::App& app;
        const engine::Storage& storage;
        const engine::Settings& settings;
        // The run's one store: a second one on the same file would lose keys.
        engine::PreferenceStore& preferences;
        const engine::DeviceInfo& device;
        const WallClock& clock;
        Random& random;
        const engine::DataResources& resources;
        // Null: the real libcurl client. Tests hand in a scripted one.
        platform::HttpClient* http = nullptr;
    };

    // Throws std::runtime_error when a packaged template cannot be read.
    explicit CoreServiceHost(Inputs inputs);
    ~CoreServiceHost();
    CoreServiceHost(const CoreServiceHost&) = delete;
    CoreServiceHost& operator=(const CoreServiceHost&) = delete;

    const CoreServices& Services() const { return *services_; }
    GameRecords& Records() { return records_; }
    platform::HttpClient& Http() { return *http_; }

  private:
    engine::App& app_;
    std::unique_ptr<RecordTemplates> templates_;
    GameRecords records_;
    LocalSaves saves_;
    std::unique_ptr<platform::HttpClient> ownedHttp_;
    platform::HttpClient* http_;
    platform::LocalAnalyticsSession session_;
    platform::JsonLinesGameAnalytics analytics_;
    platform::JsonLinesAppEvents appEvents_;
    platform::SignedOutGamesService games_;
    platform::ScriptedInstallAttribution attribution_;
    platform::DesktopReviewService review_;
    std::unique_ptr<CoreServices> services_;
};

}  // namespace mg
