// AdsHarness: the AdsManager node of the main scene (backends, exchange
// start-up, controller) in a headless app with the core services, and a
// pretend AdScreen that remembers what it shows and can be closed like the
// real one's button.
#pragma once

#include "engine/scene/SceneBuilder.h"
#include "game/game/CoreHarness.h"
#include "platform/ads/AdScreen.h"
#include "platform/java/DesktopExchange.h"
#include "services/ads/AdBackends.h"
#include "services/ads/AdsManager.h"
#include "services/ads/NimbusStartup.h"
#include "services/nimbus/NimbusRuntime.h"

#include <fstream>
#include <string>
#include <vector>

namespace mg::testing {

class RecordingAdScreen final : public platform::AdScreen {
  public:
    void Show(const std::string& title, int secondsLeft, std::function<void()> onClose) override {
        shown.push_back(title);
        left = secondsLeft;
        close = std::move(onClose);
        showing = true;
    }
    void SetSecondsLeft(int secondsLeft) override { left = secondsLeft; }
    void Hide() override { showing = false; }
    bool IsShowing() const override { return showing; }

    std::vector<std::string> shown;
    int left = -1;
    bool showing = false;
    std::function<void()> close;
};

inline nlohmann::json AdsSettings() {
    return nlohmann::json::parse(R"({
        "ads": {"networkCode": "1234",
                "exchange": {"backend": "desktop", "outcome": "video", "videoSeconds": 15},
                "network": {"rewardedLoad": "loaded", "interstitialLoad": "loaded"}},
        "nimbus": {"publisherKey": "pub-secret", "apiKey": "api-secret", "fbAppId": "fb-1",
                   "appName": "Marlowgate", "domain": "zorvik.games", "storeUrl": "",
                   "testMode": true}
    })");
}

class AdsHarness : public CoreHarness {
  public:
    explicit AdsHarness(nlohmann::json settingsJson = AdsSettings())
        : CoreHarness(std::move(settingsJson)) {
        app.Services().Provide<platform::AdScreen>(screen);
        app.Scenes().Register("Ads", [](engine::SceneBuilder& builder) {
            engine::Node& node = builder.GetScene().CreateNode("AdsManager");
            node.AddComponent<AdBackends>();
            node.AddComponent<NimbusInterstitialTest>();
            node.AddComponent<AdsManager>();
        });
        app.Scenes().LoadSceneNow("Ads");
        Frames(1);
    }
    ~AdsHarness() {
        // The screen goes before the app's scene, whose stand-ins must not find it.
        app.Services().Withdraw<platform::AdScreen>();
        nimbus::NimbusRuntime::Reset();
    }

    AdsManager& Ads() {
        return *app.Scenes().Active().Find("AdsManager")->GetComponent<AdsManager>();
    }
    AdBackends& Backends() {
        return *app.Scenes().Active().Find("AdsManager")->GetComponent<AdBackends>();
    }
    platform::java::DesktopExchange& Exchange() { return *Backends().Exchange(); }

    // Asks for a rewarded ad through the port, counting the callbacks.
    void Watch(const std::string& placement = "idleCashBoost") {
        Ads().UserChoseToWatchAd(
            placement, [this] { ++rewards; }, [this] { ++closes; });
    }

    std::vector<nlohmann::json> AppEvents() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(folder.Path() / "appevents.jsonl");
        for (std::string line; std::getline(in, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    RecordingAdScreen screen;
    int rewards = 0;
    int closes = 0;
};

}  // namespace mg::testing
