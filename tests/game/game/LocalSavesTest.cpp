// The save files: their names, which source each record loads from and the
// lines that say so, damaged files moved aside while the backup loads whole,
// unreadable files and damaged ones that cannot be moved never overwritten,
// atomic saves leaving main and backup alike, and deletion.
#include "engine/system/FaultyFileSteps.h"
#include "engine/system/LogCapture.h"
#include "game/game/LocalSaves.h"
#include "game/game/SaveFileNames.h"
#include "game/game/SaveFixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace mg {
namespace {

using Source = LocalSaves::Source;

class LocalSavesTest : public ::testing::Test {
  protected:
    LocalSavesTest() : saves_(folder_.Storage(), records_, *templates_) {}

    // Writes a complete game to the main and backup files from a fresh run.
    void WriteGame(const std::string& netWorth) {
        GameRecords other;
        LocalSaves writer(folder_.Storage(), other, *templates_);
        writer.LoadData();
        other.economy.netWorth.Set(netWorth);
        other.gameSettings.userId = "player-1";
        ASSERT_TRUE(writer.SaveBackup());
        ASSERT_TRUE(writer.SaveData());
    }

    testing::TempDataFolder folder_;
    std::unique_ptr<RecordTemplates> templates_ = testing::MakeRecordTemplates();
    GameRecords records_;
    LocalSaves saves_;
    engine::LogCapture log_;
};

// The names are the save format: a different spelling would orphan every
// player's files.
TEST(SaveFileNames, SpellTheSixFilesFromTheFormatVersion) {
    EXPECT_EQ(SaveFileNames::version, "100");
    const std::pair<std::string_view, std::string_view> names[] = {
        {SaveFileNames::economyName, "economy.100.sa"},
        {SaveFileNames::workstationName, "workstation.100.sa"},
        {SaveFileNames::gameSettingsName, "gamesettings.100.sa"},
        {SaveFileNames::economyNameBackup, "economyBackup.100.sa"},
        {SaveFileNames::workstationNameBackup, "workstationBackup.100.sa"},
        {SaveFileNames::gameSettingsNameBackup, "gamesettingsBackup.100.sa"},
    };
    for (const auto& [name, spelled] : names) {
        EXPECT_EQ(name, spelled);
    }
}

TEST_F(LocalSavesTest, AFirstStartLoadsFromTheTemplatesAndTheBootScenesSettingsFile) {
    records_.gameSettings.userId = "new-player";
    ASSERT_TRUE(saves_.SaveGameSettings());
    records_.gameSettings.userId.clear();

    saves_.LoadData();
    const std::vector<std::string> expected = {
        "LOAD WORKSTATIONS",
        "LOAD WORKSTATIONS FROM NEW",
        "LOAD ECONOMY",
        "LOAD ECONOMY FROM NEW",
        "LOAD GameSettings",
        "LOAD GameSettings FROM FILE" + folder_.Text(SaveFileNames::gameSettingsName),
        "LOAD Chef Data Truth",
    };
    EXPECT_EQ(log_.Messages(), expected);
    EXPECT_EQ(records_.gameSettings.userId, "new-player");
    EXPECT_EQ(records_.economy.AllWorlds.size(), 3u);
    ASSERT_TRUE(records_.chefDataTruth.NewYorkBlueMaleTier2ProductionIncrease);
    // A deep copy: the live records share nothing with the templates.
    EXPECT_NE(records_.economy.AllWorlds[0].get(), templates_->economy.AllWorlds[0].get());

    ASSERT_TRUE(saves_.SaveBackup());
    ASSERT_TRUE(saves_.SaveData());
    EXPECT_EQ(log_.Count("SAVED DATA"), 2u);
    for (const auto& [main, backup] :
         {std::pair{SaveFileNames::economyName, SaveFileNames::economyNameBackup},
          std::pair{SaveFileNames::workstationName, SaveFileNames::workstationNameBackup},
          std::pair{SaveFileNames::gameSettingsName, SaveFileNames::gameSettingsNameBackup}}) {
        EXPECT_FALSE(folder_.Text(main).empty()) << main;
        EXPECT_EQ(folder_.Text(main), folder_.Text(backup)) << main;
    }
}

TEST_F(LocalSavesTest, EachRecordFallsBackToItsBackupWhenItsMainFileIsMissing) {
    WriteGame("1234");
    ASSERT_TRUE(folder_.Storage().Delete(SaveFileNames::economyName));

    EXPECT_EQ(saves_.LoadWorkstationData(), Source::File);
    EXPECT_EQ(saves_.LoadEconomyData(), Source::BackupFile);
    EXPECT_EQ(saves_.LoadGameSettingsData(), Source::File);
    EXPECT_TRUE(log_.Contains("LOAD ECONOMY FROM BACKUP FILE" +
                              folder_.Text(SaveFileNames::economyNameBackup)));
    EXPECT_EQ(records_.economy.netWorth.Value(), "1234");
}

TEST_F(LocalSavesTest, ADamagedMainFileIsSetAsideAndTheBackupLoadsWhole) {
    WriteGame("777");
    const std::string good = folder_.Text(SaveFileNames::economyName);
    // The main file of a later session: more cash, then damaged.
    std::string richer = good;
    richer.replace(richer.find("777"), 3, "999999");
    struct Case {
        const char* what;
        std::string text;
    };
    std::string noise;
    for (int i = 0; i < 512; ++i) {
        noise += static_cast<char>((i * 7919 + 13) % 256);
    }
    for (const Case& c :
         {Case{"truncated", richer.substr(0, richer.size() / 2)}, Case{"random bytes", noise},
          Case{"a member of the wrong type", R"({"netWorth":{"value":"999999"},"AllWorlds":7})"}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(folder_.Storage().Write(SaveFileNames::economyName, c.text));
        GameRecords fresh;
        LocalSaves saves(folder_.Storage(), fresh, *templates_);
        log_.Clear();

        EXPECT_EQ(saves.LoadEconomyData(), Source::BackupFile);
        // Nothing of the damaged file got in, not even the fields before the damage.
        EXPECT_EQ(fresh.economy.netWorth.Value(), "777");
        EXPECT_EQ(folder_.Text(std::string(SaveFileNames::economyName) + ".damaged"), c.text);
        bool warned = false;
        for (const auto& line : log_.Messages()) {
            warned |= line.rfind("(ZORVIKGames) economy.100.sa is damaged", 0) == 0;
        }
        EXPECT_TRUE(warned);

        // The start's saves leave a main file that reads, equal to the backup.
        saves.LoadWorkstationData();
        saves.LoadGameSettingsData();
        ASSERT_TRUE(saves.SaveBackup());
        ASSERT_TRUE(saves.SaveData());
        EXPECT_EQ(folder_.Text(SaveFileNames::economyName), good);
        EXPECT_EQ(folder_.Text(SaveFileNames::economyNameBackup), good);
    }
}

// `{}` or another record's text reads "whole" into any record; loading it as
// the player's save, and then saving, would overwrite the backup with a new
// game.
TEST_F(LocalSavesTest, ATextWithoutTheMembersEverySaveHasIsDamagedAndTheBackupLoads) {
    WriteGame("4242");
    const std::string settingsText = folder_.Text(SaveFileNames::gameSettingsName);
    for (const std::string& text :
         {std::string("{}"), settingsText, folder_.Text(SaveFileNames::workstationName)}) {
        SCOPED_TRACE(text.substr(0, 40));
        ASSERT_TRUE(folder_.Storage().Write(SaveFileNames::economyName, text));
        GameRecords fresh;
        LocalSaves saves(folder_.Storage(), fresh, *templates_);

        EXPECT_EQ(saves.LoadEconomyData(), Source::BackupFile);
        EXPECT_EQ(fresh.economy.netWorth.Value(), "4242");
        EXPECT_EQ(folder_.Text("economy.100.sa.damaged"), text);
    }
    // The other records are held to their own members the same way.
    ASSERT_TRUE(folder_.Storage().Write(SaveFileNames::gameSettingsName,
                                        folder_.Text(SaveFileNames::economyName)));
    EXPECT_EQ(saves_.LoadGameSettingsData(), Source::BackupFile);
    EXPECT_EQ(records_.gameSettings.userId, "player-1");
}

TEST_F(LocalSavesTest, AFileTheDiskCannotReadIsLeftAloneWhileTheBackupCarriesTheRun) {
    WriteGame("321");
    const std::string mainText = folder_.Text(SaveFileNames::economyName);
    struct Case {
        const char* what;
        engine::FileSteps::Step step;
        int error;
        const char* failure;
    };
    for (const Case& c :
         {Case{"permission denied", engine::FileSteps::Step::Open, EACCES, "Cannot read "},
          Case{"I/O error", engine::FileSteps::Step::Read, EIO, "Reading "}}) {
        SCOPED_TRACE(c.what);
        engine::testing::FaultyFileSteps steps;
        engine::Storage storage = folder_.Storage();
        storage.SetFileSteps(steps);
        GameRecords fresh;
        LocalSaves saves(storage, fresh, *templates_);
        log_.Clear();
        steps.Arm({c.step, c.error});

        EXPECT_EQ(saves.LoadEconomyData(), Source::BackupFile);
        EXPECT_EQ(fresh.economy.netWorth.Value(), "321");
        const std::string path = (folder_.Path() / "economy.100.sa").string();
        const std::string reason = c.error == EACCES
                                       ? c.failure + path + ": " + std::strerror(c.error)
                                       : c.failure + path + " failed: " + std::strerror(c.error);
        EXPECT_TRUE(log_.Contains("(ZORVIKGames) Cannot read economy.100.sa (" + reason +
                                  "); it is left as it is and not written this run"));
        EXPECT_FALSE(folder_.Storage().Exists("economy.100.sa.damaged"));

        // The session is saved, to the backup; the unreadable file is not touched.
        saves.LoadWorkstationData();
        saves.LoadGameSettingsData();
        fresh.economy.netWorth.Set("654");
        EXPECT_FALSE(saves.SaveData()) << "not all main files were written";
        EXPECT_EQ(folder_.Text(SaveFileNames::economyName), mainText);
        EXPECT_NE(folder_.Text(SaveFileNames::economyNameBackup).find("\"654\""),
                  std::string::npos);
        ASSERT_TRUE(folder_.Storage().Write(SaveFileNames::economyNameBackup, mainText));
    }
}

TEST_F(LocalSavesTest, WithBothCopiesUnreadableANewGameRunsOverTwoIntactFiles) {
    WriteGame("321");
    for (const auto name : {SaveFileNames::economyName, SaveFileNames::economyNameBackup}) {
        ASSERT_TRUE(folder_.Storage().Delete(name));
        // Reading this file fails with an I/O error, like a bad sector.
        std::filesystem::create_symlink("/proc/self/mem", folder_.Path() / name);
    }
    saves_.LoadData();
    EXPECT_EQ(saves_.LoadedFrom(LocalSaves::Record::Economy), Source::New);
    EXPECT_FALSE(saves_.SaveBackup());
    EXPECT_FALSE(saves_.SaveData());
    for (const auto name : {SaveFileNames::economyName, SaveFileNames::economyNameBackup}) {
        const auto path = folder_.Path() / name;
        EXPECT_TRUE(std::filesystem::is_symlink(path)) << name << " moved or replaced";
    }
    EXPECT_TRUE(
        log_.Contains("(ZORVIKGames) Cannot save economyBackup.100.sa: neither it nor "
                      "its backup can be written this run"));
}

TEST_F(LocalSavesTest, ADamagedFileThatCannotBeMovedAsideIsLeftAloneAndTheBackupKeepsTheGame) {
    WriteGame("88");
    ASSERT_TRUE(folder_.Storage().Write(SaveFileNames::economyName, "{\"netWorth\":"));
    // A folder holding a file where the damaged copy would go: the rename fails.
    const auto blocker = folder_.Path() / "economy.100.sa.damaged";
    std::filesystem::create_directory(blocker);
    std::ofstream(blocker / "keep") << "x";

    EXPECT_EQ(saves_.LoadEconomyData(), Source::BackupFile);
    EXPECT_EQ(records_.economy.netWorth.Value(), "88");
    bool refused = false;
    for (const auto& line : log_.Messages()) {
        refused |= line.rfind("(ZORVIKGames) Cannot keep economy.100.sa aside (", 0) == 0;
    }
    EXPECT_TRUE(refused);

    saves_.LoadWorkstationData();
    saves_.LoadGameSettingsData();
    ASSERT_TRUE(saves_.SaveBackup());
    // The session's progress still reaches the disk: in the backup, which is
    // what the next start loads while the main file stays unreadable.
    records_.economy.netWorth.Set("900");
    EXPECT_FALSE(saves_.SaveData()) << "the main economy file was not written";
    EXPECT_EQ(folder_.Text(SaveFileNames::economyName), "{\"netWorth\":");
    EXPECT_NE(folder_.Text(SaveFileNames::economyNameBackup).find("\"900\""), std::string::npos);
    EXPECT_TRUE(
        log_.Contains("(ZORVIKGames) economy.100.sa is left as it is this run; saving to "
                      "economyBackup.100.sa instead"));
    EXPECT_FALSE(folder_.Text(SaveFileNames::workstationName).empty());
    // Loading again this run does not meet the damaged file a second time.
    log_.Clear();
    EXPECT_EQ(saves_.LoadEconomyData(), Source::BackupFile);
    EXPECT_EQ(log_.Count("LOAD ECONOMY"), 1u);
    EXPECT_EQ(log_.Messages().size(), 2u);
}

TEST_F(LocalSavesTest, SetAsideLoadedFileBlamesTheSourceTheRecordCameFrom) {
    WriteGame("5");
    saves_.LoadData();
    ASSERT_EQ(saves_.LoadedFrom(LocalSaves::Record::Economy), Source::File);

    ASSERT_TRUE(saves_.SetAsideLoadedFile(LocalSaves::Record::Economy, "unusable"));
    EXPECT_FALSE(folder_.Storage().Exists(SaveFileNames::economyName));
    EXPECT_EQ(saves_.LoadEconomyData(), Source::BackupFile);
    ASSERT_TRUE(saves_.SetAsideLoadedFile(LocalSaves::Record::Economy, "unusable"));
    EXPECT_TRUE(folder_.Storage().Exists("economyBackup.100.sa.damaged"));
    EXPECT_EQ(saves_.LoadEconomyData(), Source::New);
    EXPECT_FALSE(saves_.SetAsideLoadedFile(LocalSaves::Record::Economy, "unusable"))
        << "a template is no file to blame";
    // The other records' files are untouched.
    EXPECT_EQ(saves_.LoadedFrom(LocalSaves::Record::Workstations), Source::File);
    EXPECT_TRUE(folder_.Storage().Exists(SaveFileNames::workstationName));
}

TEST_F(LocalSavesTest, WithMainAndBackupDamagedTheTemplateIsUsed) {
    WriteGame("55");
    ASSERT_TRUE(folder_.Storage().Write(SaveFileNames::gameSettingsName, "{\"userId\":"));
    ASSERT_TRUE(folder_.Storage().Write(SaveFileNames::gameSettingsNameBackup, ""));
    records_.gameSettings.userId = "stale";

    EXPECT_EQ(saves_.LoadGameSettingsData(), Source::New);
    EXPECT_TRUE(log_.Contains("LOAD GameSettings FROM NEW"));
    EXPECT_EQ(records_.gameSettings.maxIdleMinutes, 120);
    // The template's written fields replace the live ones.
    EXPECT_EQ(records_.gameSettings.userId, "");
}

// A folder in the main file's place can never be replaced by a file: every
// save of the main file fails, and without the backup the whole session
// would live nowhere.
TEST_F(LocalSavesTest, AMainFileThatCannotBeWrittenSendsTheSameSaveToTheBackup) {
    WriteGame("10");
    const std::string lastGood = folder_.Text(SaveFileNames::economyName);
    ASSERT_TRUE(folder_.Storage().Delete(SaveFileNames::economyName));
    std::filesystem::create_directory(folder_.Path() / SaveFileNames::economyName);
    saves_.LoadData();
    records_.economy.netWorth.Set("2000");
    log_.Clear();

    EXPECT_FALSE(saves_.SaveData());
    EXPECT_FALSE(log_.Contains("SAVED DATA"));
    bool reported = false;
    for (const auto& line : log_.Messages()) {
        reported |= line.rfind("(ZORVIKGames) Cannot save economy.100.sa: rename of ", 0) == 0 &&
                    line.ends_with("; saved to economyBackup.100.sa instead");
    }
    EXPECT_TRUE(reported);
    EXPECT_NE(folder_.Text(SaveFileNames::economyNameBackup).find("\"2000\""), std::string::npos);
    EXPECT_FALSE(folder_.Text(SaveFileNames::workstationName).empty());
    EXPECT_FALSE(folder_.Text(SaveFileNames::gameSettingsName).empty());

    // The next start loads the later save from the backup, and the one after
    // that finds the main file back in its place.
    GameRecords next;
    LocalSaves nextRun(folder_.Storage(), next, *templates_);
    EXPECT_EQ(nextRun.LoadEconomyData(), Source::BackupFile);
    EXPECT_EQ(next.economy.netWorth.Value(), "2000");
    EXPECT_TRUE(std::filesystem::is_directory(folder_.Path() / "economy.100.sa.stale"));
    EXPECT_TRUE(nextRun.SaveData());
    EXPECT_EQ(nextRun.LoadEconomyData(), Source::File);
}

TEST_F(LocalSavesTest, DeletesTheSixSaveFilesAndNothingElse) {
    WriteGame("1");
    ASSERT_TRUE(folder_.Storage().Write("config.json", "{}"));
    records_.economy.netWorth.Set("42");
    log_.Clear();

    saves_.DeleteSavedData();
    for (const auto name :
         {SaveFileNames::economyName, SaveFileNames::workstationName,
          SaveFileNames::gameSettingsName, SaveFileNames::economyNameBackup,
          SaveFileNames::workstationNameBackup, SaveFileNames::gameSettingsNameBackup}) {
        EXPECT_FALSE(folder_.Storage().Exists(name)) << name;
    }
    EXPECT_TRUE(folder_.Storage().Exists("config.json"));
    EXPECT_TRUE(log_.Messages().empty());
    EXPECT_EQ(records_.economy.netWorth.Value(), "42");
    saves_.DeleteSavedData();  // nothing left to delete is no error
}

}  // namespace
}  // namespace mg
