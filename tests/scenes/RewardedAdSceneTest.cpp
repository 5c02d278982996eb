// A rewarded ad on the real boot and main scenes, through the headless view
// and the script runner, from a plain button wired to the ad port (the
// offline dialog's own path plays in tests/e2e/ads_offline.mgs): the desktop
// exchange's DesktopAd over the kitchen, taking its taps, focus and tap gate,
// a wait, the reward; a no-bid request; a still closed by its button.
#include "app/headless/FrameDriver.h"
#include "app/headless/ViewProbe.h"
#include "app/script/ScriptParser.h"
#include "app/script/ScriptRunner.h"
#include "engine/render/GameView.h"
#include "game/look/Widgets.h"
#include "game/ports/AdPort.h"
#include "scenes/StartupHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace mg {
namespace {

nlohmann::json AdSceneSettings() {
    auto settings = testing::StartupSettings(R"({"outcome":"silence"})");
    settings["ads"] = nlohmann::json::parse(R"({"networkCode": "1234",
        "exchange": {"backend": "desktop", "outcome": "video", "videoSeconds": 15},
        "network": {"rewardedLoad": "loaded", "interstitialLoad": "loaded"}})");
    settings["nimbus"] = nlohmann::json::parse(R"({"publisherKey": "p", "apiKey": "a",
        "fbAppId": "f", "appName": "Marlowgate", "domain": "zorvik.games", "storeUrl": "",
        "testMode": true})");
    return settings;
}

Result<std::vector<ScriptCommand>> LoadScript(const char* name) {
    std::ifstream in(std::string(MARLOWGATE_SOURCE_DIR) + "/tests/scenes/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return ParseScript(text.str(), name);
}

// The stand-in of a feature's ad button: asks the port, counts what comes back.
void AddWatchButton(engine::App& app, engine::Node& canvas, int& rewards, int& closes) {
    auto& button = widgets::LabelButton(canvas, "WatchAdForTest", {520.0f, 100.0f},
                                        "rewards 0 closes 0", widgets::ButtonStyle::Reward, 34.0f);
    auto* label = button.GetNode().Find("Label")->GetComponent<engine::Text>();
    auto show = [&, label] {
        label->SetText("rewards " + std::to_string(rewards) + " closes " + std::to_string(closes));
    };
    button.OnTap = [&app, &rewards, &closes, show] {
        auto* ads = app.Services().Find<AdPort>();
        ASSERT_NE(ads, nullptr);
        ads->UserChoseToWatchAd(
            "ReduceUnlockWorkstation:Hot Dog", [&rewards, show] { ++rewards, show(); },
            [&closes, show] { ++closes, show(); });
    };
}

// A button under the ad, to see that the ad takes the taps.
void AddTapCounter(engine::Node& canvas, int& taps) {
    auto& button = widgets::LabelButton(canvas, "TapCounter", {300.0f, 90.0f}, "taps 0",
                                        widgets::ButtonStyle::Neutral, 32.0f);
    button.GetNode().SetLocalPosition(0.0f, -200.0f);
    auto* label = button.GetNode().Find("Label")->GetComponent<engine::Text>();
    button.OnTap = [&taps, label] { label->SetText("taps " + std::to_string(++taps)); };
}

TEST(RewardedAdScene, APlayerWatchesAVideoThenMeetsANoBidAndAStill) {
    testing::TempDataFolder folder;
    testing::StartupHarness h(folder.Path(), AdSceneSettings());
    engine::GameViewOptions options;
    options.offscreen = true;
    options.offscreenWidth = 450;
    options.offscreenHeight = 800;
    options.assets = engine::AssetFolder(MARLOWGATE_ASSET_DIR);
    options.audio.openDevice = false;
    engine::GameView view(h.app, options);
    h.app.SetRenderPass(nullptr);
    h.Boot();
    h.Seconds(4.5);
    auto* canvas = h.Find("MainCanvas");
    ASSERT_NE(canvas, nullptr) << "the main scene is up";
    int rewards = 0;
    int closes = 0;
    AddWatchButton(h.app, *canvas, rewards, closes);
    int taps = 0;
    AddTapCounter(*canvas, taps);

    auto script = LoadScript("rewarded_ad.mgs");
    ASSERT_TRUE(script) << script.Message();
    FrameDriver driver(h.app, h.clock);
    ViewProbe probe(h.app, view);
    ScriptRunner runner(driver, h.settings, probe, "rewarded_ad.mgs");
    // Played in two halves, to look at the window's focus while the video shows.
    const auto& commands = script.Value();
    const auto shot = std::find_if(commands.begin(), commands.end(), [](const ScriptCommand& c) {
        return std::holds_alternative<ScreenshotCommand>(c.action);
    });
    ASSERT_NE(shot, commands.end());
    const auto split = std::next(shot);
    const auto during = runner.Run({commands.begin(), split});
    ASSERT_FALSE(during.Failed()) << during.message;
    EXPECT_FALSE(h.app.IsFocused()) << "a full-screen ad holds the focus";
    EXPECT_FALSE(h.Records().gameSettings.canTapInGame.Value()) << "and covers the kitchen";
    const auto outcome = runner.Run({split, commands.end()});
    EXPECT_FALSE(outcome.Failed()) << outcome.message;
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(closes, 3);
    EXPECT_TRUE(h.app.IsFocused()) << "the ad gave the focus back";
    EXPECT_TRUE(h.Records().gameSettings.canTapInGame.Value());
}

}  // namespace
}  // namespace mg
