// The controller over a real data folder: the load paths of a first start, a
// lost or damaged main file, a file that reads but does not validate and a
// pre-world save; the saves at start and
// pause; the session events on resume; and one controller per run.
#include "engine/system/LogCapture.h"
#include "game/game/CoreHarness.h"
#include "game/game/Game.h"
#include "game/game/SaveFileNames.h"
#include "platform/analytics/JsonLinesFile.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

// Runs the controller through whole lives over one temporary folder: files are prepared, the main
// scene is loaded, and then the log, the records in memory and the files on disk are compared with
// what the start should have done. The settings file is written before the first start, as the
// boot scene would. A restart within a test means destroying the Game object and running a frame,
// after which the scene can be loaded again. Records, templates and log live in the fixture and
// survive such a restart, so tests overwrite or clear them where old contents could hide a
// failure.
class GameTest : public ::testing::Test {
  protected:
    GameTest() {
        h_.app.Scenes().Register("Main", [](engine::SceneBuilder& builder) {
            builder.Root().CreateChild("Game").AddComponent<Game>();
        });
    }
    // A main scene, its creation and its start.
    void StartMainScene() {
        // Loading creates the controller, but its loading work is finished only after the frame
        // that follows, so tests look at results after both.
        ASSERT_TRUE(h_.app.Scenes().LoadSceneNow("Main"));
        h_.Frames(1);
        ASSERT_NE(Game::Instance(), nullptr);
    }
    // What the boot scene does on a first start: the settings file holds the id.
    void WriteFirstStartSettings() {
        // Separate records, so the harness's own stay untouched and the controller has to get the
        // id from the file.
        GameRecords boot;
        LocalSaves saves(h_.folder.Storage(), boot, *h_.templates);
        // Loads first so that the saved settings are complete, with the id and canSave as the
        // changes to them.
        saves.LoadGameSettingsData();
        boot.gameSettings.userId = "player-7";
        boot.gameSettings.canSave = true;
        ASSERT_TRUE(saves.SaveGameSettings());
        // The load above logs LOAD lines too; left in, they would come first in LoadLines and
        // break the exact comparisons.
        log_.Clear();
    }
    bool MainAndBackupAlike() {
        for (const auto& [main, backup] :
             {std::pair{SaveFileNames::economyName, SaveFileNames::economyNameBackup},
              std::pair{SaveFileNames::workstationName, SaveFileNames::workstationNameBackup},
              std::pair{SaveFileNames::gameSettingsName, SaveFileNames::gameSettingsNameBackup}}) {
            const std::string text = h_.folder.Text(main);
            // Two empty texts would be equal, so an empty main file counts as a failure.
            if (text.empty() || text != h_.folder.Text(backup)) {
                return false;
            }
        }
        return true;
    }
    std::vector<std::string> LoadLines() const {
        std::vector<std::string> lines;
        for (const auto& line : log_.Messages()) {
            // rfind with position 0 is a prefix test. The line is cut at the first brace to drop
            // any JSON behind the message; without a brace, find gives npos and the line stays
            // whole.
            if (line.rfind("LOAD ", 0) == 0) {
                lines.push_back(line.substr(0, line.find('{')));
            }
        }
        return lines;
    }

    // Declared before the harness, so it captures from the harness's construction on and is
    // destroyed after it.
    engine::LogCapture log_;
    testing::CoreHarness h_;
};

TEST_F(GameTest, AFirstStartLoadsNewRecordsMigratesAndEndsWithEqualMainAndBackupFiles) {
    WriteFirstStartSettings();
    StartMainScene();

    // The order is part of the check: workstations, economy, settings, chefs, and LOAD DATA at the
    // end. The settings alone come from a file, the one the helper wrote.
    EXPECT_EQ(LoadLines(),
              (std::vector<std::string>{"LOAD WORKSTATIONS", "LOAD WORKSTATIONS FROM NEW",
                                        "LOAD ECONOMY", "LOAD ECONOMY FROM NEW",
                                        "LOAD GameSettings", "LOAD GameSettings FROM FILE",
                                        "LOAD Chef Data Truth", "LOAD DATA"}));
    EXPECT_EQ(log_.Count("(ZORVIK GAMES) MIGRATION SUCCESS"), 1u);
    EXPECT_TRUE(MainAndBackupAlike());

    Economy& economy = h_.records.economy;
    EXPECT_EQ(economy.SelectedWorldName.Value(), "New York");
    const auto ny = economy.World("New York");
    // A null world would crash here; the lines below compare addresses, because equal values would
    // also pass if New York had been given copies.
    EXPECT_TRUE(ny->UnlockedWorld.Value());
    // New York runs on the pre-world objects themselves.
    EXPECT_EQ(ny->hiringData.get(), economy.hiringData.get());
    EXPECT_EQ(ny->marketStatsData.get(), economy.marketStatsData.get());
    EXPECT_EQ(ny->boostData.get(), economy.boostData.get());
    EXPECT_EQ(ny->workerSpeedCurveData.get(), economy.workerSpeedCurveData.get());
    ASSERT_EQ(ny->workstationList.size(), h_.records.workstations.workstationList.size());
    EXPECT_EQ(ny->workstationList[0].get(), h_.records.workstations.workstationList[0].get());
    // ... and its first station has a chef to cook with.
    ASSERT_EQ(ny->chefDatas.size(), 1u);
    // The same object again: the station's chef is the entry in the world's list, not a second
    // chef with the same data.
    EXPECT_EQ(ny->workstationList[0]->chef.get(), ny->chefDatas[0].get());
    EXPECT_TRUE(ny->workstationList[0]->HasAssignedChef());

    EXPECT_EQ(EventLogger::Game(), "marlowgate");
    EXPECT_TRUE(h_.records.gameSettings.canTapInGame.Value());
    EXPECT_TRUE(h_.app.NeverSleep());
    EXPECT_EQ(h_.app.TargetFrameRate(), 60);
    const auto& prefs = NotThreadSafePlayerPref::Instance();
    // The session id is kept as text in two places, the player preferences object and the stored
    // preferences, and both must match the session's number.
    EXPECT_EQ(prefs.SessionId, std::to_string(h_.session.SessionId()));
    EXPECT_EQ(h_.preferences.GetString("sessionId"), prefs.SessionId);
    EXPECT_EQ(prefs.UUID, h_.session.UserId());
    EXPECT_EQ(prefs.Platform, "Test Device");
    EXPECT_EQ(prefs.OS, "TestOS 1");
    EXPECT_EQ(prefs.Version, "9.9.9");
    const auto appEvents = platform::JsonLinesFile::ReadAll(
        h_.folder.Path() / platform::JsonLinesAppEvents::kFileName);
    ASSERT_FALSE(appEvents.empty());
    // Looks at the last event in the file, so earlier ones do not matter.
    EXPECT_EQ(appEvents.back()["event"], "activateApp");
}

TEST_F(GameTest, ALaterStartLoadsEverythingFromFileAndDoesNotMigrateAgain) {
    WriteFirstStartSettings();
    StartMainScene();
    // Taken after the first start has saved, to show that loading, validating and saving once more
    // leaves the text exactly as it was.
    const std::string economyAfterFirst = h_.folder.Text(SaveFileNames::economyName);
    // Destroy needs a frame to take effect, and the instance must be null before a new main scene
    // may bring a controller that stays.
    h_.app.Scenes().Active().Root().Find("Game")->Destroy();
    h_.Frames(1);
    ASSERT_EQ(Game::Instance(), nullptr);
    log_.Clear();

    StartMainScene();
    EXPECT_EQ(LoadLines(),
              (std::vector<std::string>{"LOAD WORKSTATIONS", "LOAD WORKSTATIONS FROM FILE",
                                        "LOAD ECONOMY", "LOAD ECONOMY FROM FILE",
                                        "LOAD GameSettings", "LOAD GameSettings FROM FILE",
                                        "LOAD Chef Data Truth", "LOAD DATA"}));
    EXPECT_EQ(log_.Count("(ZORVIK GAMES) MIGRATION SUCCESS"), 0u);
    EXPECT_EQ(h_.folder.Text(SaveFileNames::economyName), economyAfterFirst);
    EXPECT_TRUE(MainAndBackupAlike());
}

TEST_F(GameTest, LostOrDamagedMainEconomyFilesLoadFromTheBackupAndEndValid) {
    WriteFirstStartSettings();
    StartMainScene();
    // 4321 is the value that proves the backup was read. SaveBackup puts it on disk, and the text
    // is kept to restore the file in each round.
    h_.records.economy.netWorth.Set("4321");
    Game::Instance()->SaveBackup();
    const std::string backup = h_.folder.Text(SaveFileNames::economyNameBackup);
    h_.app.Scenes().Active().Root().Find("Game")->Destroy();
    h_.Frames(1);

    std::string noise(300, '\0');
    for (std::size_t i = 0; i < noise.size(); ++i) {
        // A fixed pattern, 7, 138, 13 and so on, the same in every run. As 131 is odd, the first
        // 256 bytes take each value once, including zero and bytes that are not valid UTF-8.
        noise[i] = static_cast<char>((i * 131 + 7) % 256);
    }
    struct Case {
        const char* what;
        std::optional<std::string> mainText;  // nullopt: deleted
    };
    for (const Case& c : {Case{"deleted", std::nullopt}, Case{"truncated", backup.substr(0, 100)},
                          Case{"random bytes", noise}}) {
        SCOPED_TRACE(c.what);
        // Each start ends by saving, so the backup is put back to the same text before the next
        // case.
        ASSERT_TRUE(h_.folder.Storage().Write(SaveFileNames::economyNameBackup, backup));
        if (c.mainText) {
            ASSERT_TRUE(h_.folder.Storage().Write(SaveFileNames::economyName, *c.mainText));
        } else {
            ASSERT_TRUE(h_.folder.Storage().Delete(SaveFileNames::economyName));
        }
        // The records outlive the restart and would still hold 4321, so the check below could pass
        // without any load.
        h_.records.economy.netWorth.Set("1");
        log_.Clear();

        StartMainScene();
        const auto lines = LoadLines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), "LOAD ECONOMY FROM BACKUP FILE"),
                  lines.end());
        EXPECT_EQ(h_.records.economy.netWorth.Value(), "4321");
        EXPECT_TRUE(MainAndBackupAlike());
        // Reads the main file into an empty record: equal files alone would not show that the
        // damaged text has been replaced by one that parses.
        Economy check;
        EXPECT_NO_THROW(ReadJsonInto(h_.folder.Text(SaveFileNames::economyName), check));
        h_.app.Scenes().Active().Root().Find("Game")->Destroy();
        h_.Frames(1);
    }
}

TEST_F(GameTest, ASaveWithUnreadableAmountsStillStartsWithTheAmountsMended) {
    WriteFirstStartSettings();
    // The net worth is readable and must stay 77, while "lots" and the empty multiplier are not
    // amounts and must come back as 0 and 1.05. No economy backup has been written, so there is
    // nothing good to fall back on.
    const std::string damaged = R"({"netWorth":{"value":"77"},)"
                                R"("marketStatsData":{"productionMultiplier":""},)"
                                R"("deliveryStatsData":{},"superCash":{"value":"lots"}})";
    ASSERT_TRUE(h_.folder.Storage().Write(SaveFileNames::economyName, damaged));

    StartMainScene();
    const auto lines = LoadLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "LOAD ECONOMY FROM FILE"), lines.end());
    // Mended in place: the player's file is kept, not given up for a new game.
    EXPECT_FALSE(h_.folder.Storage().Exists("economy.100.sa.damaged"));
    EXPECT_EQ(h_.records.economy.netWorth.Value(), "77");
    EXPECT_EQ(h_.records.economy.superCash.Value(), "0");
    EXPECT_EQ(h_.records.economy.marketStatsData->productionMultiplier, "1.05");
    EXPECT_TRUE(MainAndBackupAlike());
}

TEST_F(GameTest, ASaveThatReadsButCannotBeValidatedIsSetAsideForTheBackup) {
    WriteFirstStartSettings();
    {
        // A writer with its own records makes the backups and no main files for economy and
        // workstations. LoadData has to come first, since SaveBackup writes what the records hold.
        GameRecords earlier;
        LocalSaves writer(h_.folder.Storage(), earlier, *h_.templates);
        writer.LoadData();
        earlier.economy.netWorth.Set("4321");
        ASSERT_TRUE(writer.SaveBackup());
    }
    // A template that leaves the pre-world market's constants to the save, so
    // a save with an unreadable one is beyond repair.
    h_.templates->economy.marketStatsData.reset();
    // The text parses and its net worth is readable, so reading succeeds and the trouble shows
    // only in validation. The 99 differs from the backup's 4321 and tells which file won.
    const std::string damaged =
        R"({"netWorth":{"value":"99"},"superCash":{"value":"0"},)"
        R"("marketStatsData":{"productionMultiplier":""},"deliveryStatsData":{}})";
    ASSERT_TRUE(h_.folder.Storage().Write(SaveFileNames::economyName, damaged));
    log_.Clear();

    StartMainScene();
    // Two passes. The first takes the economy from its main file and ends without LOAD DATA,
    // because validation refuses it; then all records are loaded again from the start, this time
    // with the economy's backup. The workstations come from the backup in both passes, as they
    // have no main file.
    EXPECT_EQ(LoadLines(),
              (std::vector<std::string>{
                  "LOAD WORKSTATIONS", "LOAD WORKSTATIONS FROM BACKUP FILE", "LOAD ECONOMY",
                  "LOAD ECONOMY FROM FILE", "LOAD GameSettings", "LOAD GameSettings FROM FILE",
                  "LOAD Chef Data Truth", "LOAD WORKSTATIONS", "LOAD WORKSTATIONS FROM BACKUP FILE",
                  "LOAD ECONOMY", "LOAD ECONOMY FROM BACKUP FILE", "LOAD GameSettings",
                  "LOAD GameSettings FROM FILE", "LOAD Chef Data Truth", "LOAD DATA"}));
    EXPECT_EQ(h_.records.economy.netWorth.Value(), "4321");
    // The refused text must be kept aside unchanged, although it was read successfully before it
    // was refused.
    EXPECT_EQ(h_.folder.Text("economy.100.sa.damaged"), damaged);
    bool blamed = false;
    // Matches the start of the line only, since the text after the colon is the reason and may
    // change.
    for (const auto& line : log_.Messages()) {
        blamed |= line.rfind("(ZORVIKGames) economy.100.sa loaded but cannot be used: ", 0) == 0;
    }
    EXPECT_TRUE(blamed);
    EXPECT_TRUE(MainAndBackupAlike());
}

TEST_F(GameTest, APreWorldSaveMovesIntoNewYork) {
    WriteFirstStartSettings();
    // An old save: no selected world, progress kept at the top level.
    Economy old;
    // Reading the template's JSON gives the old save its own objects, so the edits below do not
    // change the templates the start will use.
    ReadJsonInto(ToJson(h_.templates->economy), old);
    // An empty world name is what marks the save as older than worlds; the start must fill in New
    // York.
    old.SelectedWorldName.Set("");
    old.marketStatsData->level = 7;
    old.boostData->FreeBoostUsed = true;
    // One worker is added here, and the start must end with the worker count and the length of the
    // list agreeing on 2.
    old.marketWorkerList.push_back(WorkerData::CreateNewWorkerData(WorkerType::Market));
    auto mia = testing::Chef("Mia", ChefType::CookSpeed, Sex::Female, 1);
    // The save names the station by text. After the start the second station, index 1, must point
    // to this chef.
    mia->AssignedStation = "ny two";
    old.chefDatas = {mia};
    Workstations oldStations;
    ReadJsonInto(ToJson(h_.templates->workstations), oldStations);
    oldStations.workstationList[0]->level = 12;
    // Main files only, without backups, so both records have to come from these texts.
    ASSERT_TRUE(h_.folder.Storage().Write(SaveFileNames::economyName, ToJson(old)));
    ASSERT_TRUE(h_.folder.Storage().Write(SaveFileNames::workstationName, ToJson(oldStations)));

    StartMainScene();
    const auto ny = h_.records.economy.World("New York");
    EXPECT_EQ(h_.records.economy.SelectedWorldName.Value(), "New York");
    EXPECT_TRUE(ny->UnlockedWorld.Value());
    EXPECT_EQ(ny->marketStatsData->level, 7);
    EXPECT_EQ(ny->marketStatsData->workerCount, 2);
    EXPECT_EQ(ny->marketWorkerList.size(), 2u);
    EXPECT_TRUE(ny->boostData->FreeBoostUsed);
    ASSERT_EQ(ny->chefDatas.size(), 1u);
    EXPECT_EQ(ny->chefDatas[0]->Name, "Mia");
    EXPECT_EQ(ny->workstationList[0]->level, 12);
    EXPECT_EQ(ny->workstationList[1]->chef->Name, "Mia");
    // Shared, so a change through either side is seen by the other.
    h_.records.economy.marketStatsData->level = 8;
    EXPECT_EQ(ny->marketStatsData->level, 8);
}

TEST_F(GameTest, PauseSavesAndResumeReportsTheSession) {
    WriteFirstStartSettings();
    StartMainScene();
    // 1500 is reported as 1.5 K, and its suffix becomes part of the design event's name,
    // NetWorth:K. 25 is below a thousand and stays as it is.
    h_.records.economy.netWorth.Set("1500");
    h_.records.economy.superCash.Set("25");
    log_.Clear();
    // Drops what the start posted, so that index 0 below is GameStart, 1 the net worth and 2 the
    // super cash.
    h_.http.sent.clear();

    // The app's state changes first and the frame then lets the controller react; the resume below
    // works the same way.
    h_.app.EnterBackground();
    h_.Frames(1);
    EXPECT_EQ(log_.Count("SAVED DATA"), 1u);
    EXPECT_NE(h_.folder.Text(SaveFileNames::economyName).find("\"1500\""), std::string::npos);

    h_.app.EnterForeground();
    h_.Frames(1);
    // All three appear within one frame because the scripted client answers each post at once;
    // with that switched off, the logger would wait for an answer after the first.
    EXPECT_EQ(h_.http.EventNames(),
              (std::vector<std::string>{"GameStart", "NetWorth", "SuperCash"}));
    EXPECT_NE(h_.http.sent[1].body.find(R"("data":"1.5 K")"), std::string::npos)
        << h_.http.sent[1].body;
    EXPECT_NE(h_.http.sent[2].body.find(R"("data":"25")"), std::string::npos);
    const auto design = platform::JsonLinesFile::ReadAll(
        h_.folder.Path() / platform::JsonLinesGameAnalytics::kFileName);
    ASSERT_FALSE(design.empty());
    EXPECT_EQ(design.back()["eventName"], "NetWorth:K");
}

TEST_F(GameTest, QuitSavesAndASecondControllerDestroysItself) {
    WriteFirstStartSettings();
    StartMainScene();
    Game* first = Game::Instance();
    log_.Clear();

    // A later main scene brings its own controller, which must not load again.
    ASSERT_TRUE(h_.app.Scenes().LoadSceneNow("Main"));
    // Gives the second controller time to start and to be removed. The first must survive the
    // scene change, and no LOAD line may appear, since a second load would overwrite the progress
    // in memory.
    h_.Frames(2);
    EXPECT_EQ(Game::Instance(), first);
    EXPECT_TRUE(LoadLines().empty());

    // Set after the second scene load, so finding it in the file shows that the quit saved the
    // records the first controller is still using.
    h_.records.economy.netWorth.Set("99");
    h_.app.RequestQuit();
    h_.Frames(1);
    EXPECT_NE(h_.folder.Text(SaveFileNames::economyName).find("\"99\""), std::string::npos);
}

}  // namespace
}  // namespace mg
