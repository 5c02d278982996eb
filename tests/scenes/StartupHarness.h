// StartupHarness: one run of the game from its boot scene, headless, on the
// real scene factories and the packaged templates, with a scripted HTTP
// client. A second harness on the same folder is the next start of the game.
#pragma once

#include "app/launch/CoreServiceHost.h"
#include "app/scenes/MainScene.h"
#include "engine/app/App.h"
#include "engine/resources/DataResources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/system/VirtualClock.h"
#include "game/game/CoreHarness.h"

#include <filesystem>
#include <memory>

namespace mg::testing {

inline nlohmann::json StartupSettings(const char* attribution) {
    auto settings = nlohmann::json::parse(R"({
        "eventServer": {"url": "http://127.0.0.1:9/"},
        "geolocation": {"url": "http://127.0.0.1:9/json"}
    })");
    settings["attribution"] = nlohmann::json::parse(attribution);
    return settings;
}

class StartupHarness {
  public:
    StartupHarness(const std::filesystem::path& folder, nlohmann::json settingsJson)
        : storage(engine::Storage::Open(folder).Value()),
          settings(std::move(settingsJson)),
          preferences(storage),
          clock(TimePoint(std::chrono::seconds(1'800'000'000)), std::chrono::seconds(0)),
          random(3),
          resources(engine::AssetFolder(MARLOWGATE_ASSET_DIR)) {
        device.operatingSystem = "TestOS";
        device.deviceModel = "Desk";
        device.appVersion = "0.1.0";
        device.debugBuild = true;  // shows the region label
        engine::SceneSingletons::ResetAll();
        NotThreadSafePlayerPref::Reset();
        host = std::make_unique<CoreServiceHost>(CoreServiceHost::Inputs{
            app, storage, settings, preferences, device, clock, random, resources, &http});
        RegisterStartupScenes(app.Scenes());
    }
    ~StartupHarness() {
        host.reset();
        NotThreadSafePlayerPref::Reset();
    }

    void Boot() { app.Scenes().LoadSceneNow("Loading"); }
    void Seconds(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            app.Step(1.0 / 60.0);
            clock.AdvanceSeconds(1.0 / 60.0);
        }
    }
    engine::Node* Find(std::string_view path) { return app.Scenes().Active().Find(path); }
    bool LoadingScreenShown() {
        auto* screen = Find("SceneLoader/LoadingScreen");
        return screen != nullptr && screen->IsActiveInHierarchy();
    }
    GameRecords& Records() { return host->Records(); }

    engine::Storage storage;
    engine::Settings settings;
    engine::PreferenceStore preferences;
    engine::DeviceInfo device;
    engine::VirtualClock clock;
    SeededRandom random;
    engine::DataResources resources;
    ScriptedHttpClient http;
    engine::App app;
    // Destroyed before the app (in the destructor), as in the game's main.
    std::unique_ptr<CoreServiceHost> host;
};

}  // namespace mg::testing
