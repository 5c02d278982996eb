// The boot and main scenes built by their factories over the packaged data:
// first-time registration and attribution, the four-second time-out in game
// time, the country look-up, a returning player's start, and world changes.
#include "engine/render/Text.h"
#include "engine/system/LogCapture.h"
#include "game/boot/SceneLoader.h"
#include "game/game/Game.h"
#include "game/game/SaveFileNames.h"
#include "scenes/StartupHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace mg {
namespace {

using testing::StartupHarness;
using testing::StartupSettings;

constexpr const char* kConversionAfterOneSecond = R"({"outcome":"conversion","delaySeconds":1.0,
    "conversionData":{"campaign":"spring","media_source":"adnet","is_fb":"true"}})";
constexpr const char* kSilence = R"({"outcome":"silence"})";

class StartupScenesTest : public ::testing::Test {
  protected:
    std::size_t Count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
    }
    std::string TextAt(StartupHarness& h, std::string_view path) {
        auto* node = h.Find(path);
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<missing>";
    }

    // Past the boot scene's four-second wait, into the main scene.
    static Game* PlayIntoMainScene(StartupHarness& h) {
        h.Boot();
        h.Seconds(5.0);
        return Game::Instance();
    }

    testing::TempDataFolder folder_;
    engine::LogCapture log_;
};

TEST_F(StartupScenesTest, AFirstStartRegistersThePlayerAndLogsTheNewUserOnce) {
    {
        StartupHarness h(folder_.Path(), StartupSettings(kConversionAfterOneSecond));
        h.Boot();
        h.Seconds(0.1);
        // Written by the boot scene before the main scene exists.
        EXPECT_EQ(Game::Instance(), nullptr);
        GameSettings written;
        ReadJsonInto(h.storage.Read(SaveFileNames::gameSettingsName).Value(), written);
        EXPECT_FALSE(written.userId.empty());
        EXPECT_TRUE(written.canSave);
        EXPECT_TRUE(log_.Contains("(ZORVIKGames) New User Start"));
        EXPECT_TRUE(log_.Contains("(ZORVIK Games) Save First Time GameSettings"));
        EXPECT_EQ(TextAt(h, "SceneLoader/LoadingScreen/Card/PlayerId"),
                  "Player Id: " + written.userId);

        h.Seconds(3.0);
        EXPECT_NE(Game::Instance(), nullptr);
        EXPECT_FALSE(h.LoadingScreenShown());
        EXPECT_TRUE(h.Records().gameSettings.canTapInGame.Value());
        EXPECT_EQ(Count(h.http.EventNames(), "NewUserGameStart"), 1u);
        EXPECT_TRUE(log_.Contains("(ZORVIKGames) AppsFlyer Conversion Success"));
        EXPECT_EQ(NotThreadSafePlayerPref::Instance().AdvertisingChannel, "Facebook");
        EXPECT_EQ(NotThreadSafePlayerPref::Instance().AdvertisingCampaign, "spring");
        EXPECT_TRUE(log_.Contains("LOAD WORKSTATIONS FROM NEW"));
        EXPECT_TRUE(log_.Contains("LOAD ECONOMY FROM NEW"));
        h.app.RequestQuit();
        h.Seconds(0.1);
    }
    log_.Clear();
    {
        StartupHarness again(folder_.Path(), StartupSettings(kConversionAfterOneSecond));
        again.Boot();
        again.Seconds(3.0);
        EXPECT_TRUE(log_.Contains("(ZORVIKGames) Not New User Start"));
        EXPECT_EQ(Count(again.http.EventNames(), "NewUserGameStart"), 0u);
        for (const char* line : {"LOAD WORKSTATIONS FROM FILE", "LOAD ECONOMY FROM FILE",
                                 "LOAD GameSettings FROM FILE"}) {
            bool seen = false;
            for (const auto& message : log_.Messages()) {
                seen |= message.rfind(line, 0) == 0;
            }
            EXPECT_TRUE(seen) << line;
        }
        // The campaign found on the first start is read back from the preferences.
        EXPECT_EQ(NotThreadSafePlayerPref::Instance().AdvertisingChannel, "Facebook");
        // A returning player's screen closes once the scene is in: no waiting.
        EXPECT_FALSE(again.LoadingScreenShown());
    }
}

TEST_F(StartupScenesTest, AnAnswerBeforeTheMainSceneLoadsIsStillRememberedInTheSave) {
    // The stand-in answers at once, before the game controller reads the
    // settings file the registration wrote: the flag must reach that file.
    StartupHarness h(folder_.Path(),
                     StartupSettings(R"({"outcome":"conversion","delaySeconds":0.0})"));
    h.Boot();
    h.Seconds(3.0);
    EXPECT_EQ(Count(h.http.EventNames(), "NewUserGameStart"), 1u);
    EXPECT_TRUE(h.Records().gameSettings.NewUserGameStartLogged);
    h.app.RequestQuit();
    h.Seconds(0.1);
    GameSettings saved;
    ReadJsonInto(h.storage.Read(SaveFileNames::gameSettingsName).Value(), saved);
    EXPECT_TRUE(saved.NewUserGameStartLogged);
}

TEST_F(StartupScenesTest, WithoutAnAttributionAnswerTheScreenClosesAfterFourSecondsOfGameTime) {
    StartupHarness h(folder_.Path(), StartupSettings(kSilence));
    h.Boot();
    h.Seconds(3.8);
    EXPECT_NE(Game::Instance(), nullptr);  // the main scene is in, but still covered
    EXPECT_TRUE(h.LoadingScreenShown());
    // The game under the loading screen takes no taps, though it has started.
    EXPECT_FALSE(h.Records().gameSettings.canTapInGame.Value());
    EXPECT_EQ(TextAt(h, "SceneLoader/LoadingScreen/Card/Progress/Percent"), "100%");
    h.Seconds(0.4);
    EXPECT_FALSE(h.LoadingScreenShown());
    EXPECT_TRUE(h.Records().gameSettings.canTapInGame.Value());
    EXPECT_TRUE(log_.Contains("(ZORVIKGames) AppsFlyer Timeout Callback"));
    EXPECT_EQ(Count(h.http.EventNames(), "NewUserGameStart"), 0u);
}

TEST_F(StartupScenesTest, AFailedAttributionIsReportedAndLetsTheGameIn) {
    StartupHarness h(
        folder_.Path(),
        StartupSettings(R"({"outcome":"failure","delaySeconds":0.5,"error":"no ad id"})"));
    h.Boot();
    h.Seconds(2.0);
    EXPECT_FALSE(h.LoadingScreenShown());
    ASSERT_EQ(Count(h.http.EventNames(), "AppsFlyerConversionDataFail"), 1u);
    bool carriesError = false;
    for (const auto& request : h.http.sent) {
        carriesError |= request.body.find(R"("data":"no ad id")") != std::string::npos;
    }
    EXPECT_TRUE(carriesError);
    EXPECT_TRUE(log_.Contains("(ZORVIKGames) AppsFlyer Conversion Failed"));
}

TEST_F(StartupScenesTest, TheCountryLookUpFillsTheSessionValuesAndTheRegionLabel) {
    StartupHarness h(folder_.Path(), StartupSettings(kSilence));
    h.Boot();
    h.Seconds(0.1);
    EXPECT_EQ(TextAt(h, "SceneLoader/LoadingScreen/Card/Region"), "Locating...");
    // One look-up for the session values and one for the label.
    EXPECT_EQ(h.http.AnswerGets({200, R"({"country":"Iceland","countryCode":"IS"})", ""}), 2);
    h.Seconds(0.1);
    EXPECT_EQ(NotThreadSafePlayerPref::Instance().Country, "iceland");
    EXPECT_EQ(TextAt(h, "SceneLoader/LoadingScreen/Card/Region"), "Iceland");
}

TEST_F(StartupScenesTest, AFailedCountryLookUpLeavesTheCountryEmpty) {
    StartupHarness h(folder_.Path(), StartupSettings(kSilence));
    h.Boot();
    h.Seconds(0.1);
    h.http.AnswerGets({0, "", "Couldn't connect to server"});
    h.Seconds(0.1);
    EXPECT_EQ(NotThreadSafePlayerPref::Instance().Country, "");
    EXPECT_EQ(TextAt(h, "SceneLoader/LoadingScreen/Card/Region"),
              "error : Couldn't connect to server");
}

TEST_F(StartupScenesTest, SwitchingWorldsSavesFirstAndKeepsEachWorldsState) {
    StartupHarness h(folder_.Path(), StartupSettings(kSilence));
    Game* game = PlayIntoMainScene(h);
    ASSERT_NE(game, nullptr);
    Economy& economy = h.Records().economy;
    const auto newYork = economy.World("New York");
    const auto tokyo = economy.World("Tokyo");
    newYork->workstationList[0]->level = 17;
    economy.netWorth.Set("12345");

    game->LoadWorld("Tokyo");
    EXPECT_TRUE(h.storage.Read(SaveFileNames::economyName).Value().find("\"12345\"") !=
                std::string::npos);
    h.Seconds(2.0);
    EXPECT_EQ(Game::Instance(), game);  // the new main scene's copy was discarded
    EXPECT_EQ(economy.SelectedWorldName.Value(), "Tokyo");
    EXPECT_FALSE(h.LoadingScreenShown());
    // The records were re-read in place: held references see the values.
    EXPECT_EQ(economy.World("New York").get(), newYork.get());
    EXPECT_EQ(newYork->workstationList[0]->level, 17);
    tokyo->workstationList[0]->level = 4;

    game->LoadWorld("New York");
    h.Seconds(2.0);
    EXPECT_EQ(economy.SelectedWorldName.Value(), "New York");
    EXPECT_EQ(newYork->workstationList[0]->level, 17);
    EXPECT_EQ(tokyo->workstationList[0]->level, 4);
    EXPECT_EQ(economy.netWorth.Value(), "12345");
}

TEST_F(StartupScenesTest, AWorldChangeWhoseSaveFailsKeepsTheSessionInMemory) {
    StartupHarness h(folder_.Path(), StartupSettings(kSilence));
    Game* game = PlayIntoMainScene(h);
    ASSERT_NE(game, nullptr);
    Economy& economy = h.Records().economy;
    economy.netWorth.Set("12345");
    // A folder where the economy's temporary file goes: its write fails and
    // the file on disk keeps the start's 25.
    std::filesystem::create_directory(folder_.Path() /
                                      ("." + std::string(SaveFileNames::economyName) + ".tmp"));

    game->LoadWorld("Tokyo");
    h.Seconds(2.0);
    EXPECT_EQ(economy.SelectedWorldName.Value(), "Tokyo");
    EXPECT_EQ(economy.netWorth.Value(), "12345");
}

}  // namespace
}  // namespace mg
