// The whole game in-process, headless: a good script exits 0 with the
// summary, a failed expectation 1 and a malformed line 2, each with one line
// for the user; an unusable data folder is a message, not a crash; an error
// that stops a run still lets the game hear the quit (and save).
#include "app/launch/GameLauncher.h"
#include "engine/app/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/system/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace mg {
namespace {

// Each test gets its own folder and streams, while runs within one test share them: a second run
// sees the first one's save and adds to the same output unless the stream is cleared.
class GameLauncherTest : public ::testing::Test {
  protected:
    // Set again before each test, since the missing-font test points the variable at a partial
    // folder.
    void SetUp() override { ::setenv("MARLOWGATE_ASSET_DIR", MARLOWGATE_ASSET_DIR, 1); }

    // Runs a headless game with `script` and a fresh data folder.
    int RunScript(const std::string& script) {
        // The file name matters: the expected messages quote it as "test.mgs:2".
        const auto file = folder_.Path() / "test.mgs";
        // The temporary stream closes at the end of the statement, so the script is fully written
        // before the game reads it.
        std::ofstream(file) << script;
        LaunchOptions options;
        options.headless = true;
        options.script = file;
        // The folder is only named here, not created, so a test can tell from its absence that
        // nothing started.
        options.dataDir = folder_.Path() / "data";
        options.now = engine::LocalDateTime{2026, 12, 23, 9, 30, 0};
        return RunGame(options, "9.9.9", out_, err_);
    }

    // A bare headless run (one second: the loading screen is still up).
    int RunBare() {
        LaunchOptions options;
        options.headless = true;
        options.dataDir = folder_.Path() / "data";
        return RunGame(options, "9.9.9", out_, err_);
    }
    // Call it before the run that should load the save. The folder is made first because opening a
    // file for writing does not create its parents, and an earlier save is replaced.
    void SaveEconomy(const std::string& json) {
        std::filesystem::create_directories(folder_.Path() / "data");
        std::ofstream(folder_.Path() / "data" / "economy.100.sa") << json;
    }

    engine::testing::TempFolder folder_;
    std::ostringstream out_;
    std::ostringstream err_;
};

// Waiting 4 s gives 240 frames, so a scripted run steps 60 frames to the second. The script has no
// quit line: reaching its end finishes the run with 0.
TEST_F(GameLauncherTest, GoodScriptEndsWithTheSummary) {
    EXPECT_EQ(RunScript("wait 4\n"
                        "expect-text MainCanvas/TopBar/NetWorthDisplayText \"25\"\n"
                        "screenshot " +
                        (folder_.Path() / "shot.png").string() + "\n"),
              0)
        << err_.str();
    EXPECT_EQ(err_.str(), "");
    const std::string summary = out_.str();
    EXPECT_NE(summary.find("Frames: 240\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("Scene: Main\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("Cash: 25\nSuper cash: 0\nWorld: New York\n"
                           "Levels: market 1, delivery 1\n"),
              std::string::npos)
        << summary;
    // The "Game:" line belongs to runs that end before loading is done, so a loaded game must not
    // print it.
    EXPECT_EQ(summary.find("Game:"), std::string::npos) << "the game had loaded: " << summary;
    // The size limit tells a real picture from an empty or stub file; a missing file throws and
    // fails the test as well.
    EXPECT_TRUE(std::filesystem::file_size(folder_.Path() / "shot.png") > 1000);
    EXPECT_TRUE(std::filesystem::exists(folder_.Path() / "data" / "marlowgate.log"));
    EXPECT_TRUE(std::filesystem::exists(folder_.Path() / "data" / "economy.100.sa"));
}

TEST_F(GameLauncherTest, ARunEndingBeforeTheGameLoadedReportsTheSave) {
    // The figures differ from a new game's 25 and New York, so they can only have come from this
    // save. 1000 is shown as "1 K".
    SaveEconomy(R"({"netWorth":{"value":"1000"},"SelectedWorldName":{"value":"Tokyo"}})");
    ASSERT_EQ(RunBare(), 0) << err_.str();
    const std::string summary = out_.str();
    EXPECT_NE(summary.find("Scene: Loading\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("Cash: 1 K\nSuper cash: 0\nWorld: Tokyo\n"), std::string::npos)
        << summary;
    EXPECT_NE(summary.find("Game: not loaded yet; the figures above are the save's\n"),
              std::string::npos)
        << summary;
}

TEST_F(GameLauncherTest, ARunEndingBeforeTheGameLoadedWithoutASaveSaysSo) {
    ASSERT_EQ(RunBare(), 0) << err_.str();
    const std::string summary = out_.str();
    // Without a save the cash line must be left out altogether, rather than filled with a new
    // game's starting values.
    EXPECT_EQ(summary.find("Cash:"), std::string::npos) << "no template figures: " << summary;
    EXPECT_NE(summary.find("Game: not loaded yet, and there is no save\n"), std::string::npos)
        << summary;
}

// A cold start pays for the time away too: the first run quits (the time is
// stored), the second starts an hour later on the same folder and opens with
// the welcome-back dialog.
TEST_F(GameLauncherTest, AColdStartAnHourLaterPaysTheHour) {
    // One active workstation with idle running on both market and delivery gives the world
    // something to earn while away.
    SaveEconomy(R"({"netWorth":{"value":"100"},"SelectedWorldName":{"value":"New York"},)"
                R"("AllWorlds":[{"WorldName":"New York","UnlockedWorld":{"value":true},)"
                R"("marketStatsData":{"idleEnabled":{"value":true}},)"
                R"("deliveryStatsData":{"idleEnabled":{"value":true}},)"
                R"("workstationList":[{"isActive":{"value":true}}]}]})");
    // The first run must not show the dialog, since no earlier quit time is stored. Its own quit
    // stores the time the second run counts from.
    ASSERT_EQ(RunScript("wait 4\nexpect-gone MainCanvas/IdleDialogScript\nquit\n"), 0)
        << err_.str();
    const auto file = folder_.Path() / "later.mgs";
    std::ofstream(file)
        << "wait 4\n"
           "expect-text MainCanvas/IdleDialogScript/IdleContainer/CollectAmount \"72\"\n"
           "tap MainCanvas/IdleDialogScript/IdleContainer/CollectButton\n"
           "wait 2\n"
           "quit\n";
    LaunchOptions later;
    later.headless = true;
    later.script = file;
    later.dataDir = folder_.Path() / "data";
    // The first run starts at 09:30:00 and waits 4 s before quitting, so this is exactly one hour
    // after it ended.
    later.now = engine::LocalDateTime{2026, 12, 23, 10, 30, 4};
    // Drops the first run's summary, so the cash found below is the second run's: 100 saved + 72
    // collected = 172.
    out_.str("");
    EXPECT_EQ(RunGame(later, "9.9.9", out_, err_), 0) << err_.str();
    EXPECT_NE(out_.str().find("Cash: 172\n"), std::string::npos) << out_.str();
}

// With no wait before it, the check meets the loading screen while it still reads "0%". The whole
// message is compared, so it must name file, line, command, expected text and found text, and
// nothing else may be printed.
TEST_F(GameLauncherTest, FailedExpectationExitsOneWithExpectedAndFound) {
    EXPECT_EQ(RunScript("expect-text SceneLoader/LoadingScreen/Card/Progress/Percent \"50%\"\n"
                        "quit\n"),
              kExitFailure);
    EXPECT_EQ(err_.str(),
              "marlowgate: test.mgs:1: expect-text SceneLoader/LoadingScreen/Card/Progress/Percent "
              "\"50%\": expected text \"50%\", found \"0%\"\n");
}

// The station exists but lies outside the view, and the message has to say so rather than report
// it as not found.
TEST_F(GameLauncherTest, AStationBelowTheViewCannotBeTapped) {
    EXPECT_EQ(RunScript("wait 4\ntap Workstation1\n"), kExitFailure);
    EXPECT_EQ(err_.str(),
              "marlowgate: test.mgs:2: tap Workstation1: expected a node on screen to "
              "tap, found it off screen\n");
}

// The first line is valid and the second is not, yet no data folder appears: the whole script is
// checked before any of it runs.
TEST_F(GameLauncherTest, MalformedScriptExitsTwoBeforeStarting) {
    EXPECT_EQ(RunScript("wait 1\nwait for it\n"), kExitUsage);
    EXPECT_EQ(err_.str(),
              "marlowgate: test.mgs:2: malformed line 'wait for it': expected 'wait SECONDS'\n");
    EXPECT_EQ(out_.str(), "");
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "data")) << "nothing started";
}

// Counts the quit calls it receives, so a test can tell one delivery from none or two.
class QuitListener : public engine::Component {
  public:
    int quits = 0;

  protected:
    void OnApplicationQuit() override { ++quits; }
};

TEST(RunDeliveringQuitOnError, AnErrorEndingTheRunStillDeliversTheQuitThenExitsOne) {
    // Leaves the app without SDL event polling, so events from outside cannot end or disturb the
    // run.
    engine::App app{engine::AppOptions{.pollSdlEvents = false}};
    auto& listener = app.ActiveScene().CreateNode("Game").AddComponent<QuitListener>();
    app.Step(0.01);  // awake, as a game that has started
    std::ostringstream err;

    // The return type is spelled out because a body that only throws would be deduced as void,
    // while the run has to yield an exit code.
    const int code = RunDeliveringQuitOnError(
        app, []() -> int { throw std::runtime_error("a bug in a frame"); }, err);
    EXPECT_EQ(code, kExitFailure);
    EXPECT_EQ(listener.quits, 1);
    EXPECT_EQ(err.str(), "marlowgate: stopped by an unexpected error: a bug in a frame\n");

    // A run that ends by itself answers its own code and adds nothing.
    std::ostringstream quiet;
    // The count stays at 1 afterwards: a run that returns normally gets no quit from this wrapper,
    // which sends one only when an error stopped the run.
    EXPECT_EQ(RunDeliveringQuitOnError(
                  app, [] { return 0; }, quiet),
              0);
    EXPECT_EQ(quiet.str(), "");
    EXPECT_EQ(listener.quits, 1);
}

TEST_F(GameLauncherTest, UnusableDataFolderIsOneClearLine) {
    // A plain file stands where a parent folder is needed, so creating the data folder fails
    // whatever rights the user has.
    std::ofstream(folder_.Path() / "file") << "x";
    LaunchOptions options;
    options.headless = true;
    options.dataDir = folder_.Path() / "file" / "data";
    EXPECT_EQ(RunGame(options, "9.9.9", out_, err_), kExitFailure);
    const std::string message = err_.str();
    EXPECT_EQ(message.rfind("marlowgate: The data folder ", 0), 0u) << message;
    EXPECT_NE(message.find("choose another with --data-dir DIR\n"), std::string::npos) << message;
    // The only line break is the last character, so the user sees a single line.
    EXPECT_EQ(message.find('\n'), message.size() - 1);
}

TEST_F(GameLauncherTest, AMissingFontOrPictureIsNamedWithHowToGetItBack) {
    // An asset folder with everything the first checks ask for but one font.
    const std::filesystem::path real = MARLOWGATE_ASSET_DIR;
    // Links to the real files build a partial asset folder without copying. Quicksand-Regular is
    // the one font left out, and a single picture is linked, so the checks fail on the font first
    // and on another picture once the font is there.
    const std::filesystem::path assets = folder_.Path() / "assets";
    for (const char* file : {"config.json", "fonts/Quicksand-Bold.ttf",
                             "fonts/Quicksand-Medium.ttf", "twemoji/1f354.svg"}) {
        // Each link needs its parent folder to exist, and fonts and pictures sit in different
        // ones.
        std::filesystem::create_directories((assets / file).parent_path());
        std::filesystem::create_symlink(real / file, assets / file);
    }
    ::setenv("MARLOWGATE_ASSET_DIR", assets.c_str(), 1);
    LaunchOptions options;
    options.headless = true;
    options.dataDir = folder_.Path() / "data";
    EXPECT_EQ(RunGame(options, "9.9.9", out_, err_), kExitFailure);
    EXPECT_NE(err_.str().find("fonts/Quicksand-Regular.ttf: install the font with"),
              std::string::npos)
        << err_.str();

    // With the fonts in place, the first kitchen picture that is missing.
    std::filesystem::create_symlink(real / "fonts/Quicksand-Regular.ttf",
                                    assets / "fonts/Quicksand-Regular.ttf");
    // Clears the font message, so the search below sees only what the second run reports.
    err_.str("");
    EXPECT_EQ(RunGame(options, "9.9.9", out_, err_), kExitFailure);
    // Only the ending is matched, so the test does not depend on which picture is checked first.
    EXPECT_NE(err_.str().find(".svg: "), std::string::npos) << err_.str();
}

}  // namespace
}  // namespace mg
