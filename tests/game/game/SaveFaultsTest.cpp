// Saves against a failing disk: every file step of SaveData and SaveBackup
// fails in turn (ENOSPC, EIO, a short write then ENOSPC, a short write the
// loop completes). The file being written is never torn: it holds the last
// good save, or the new one whole when only the flush after the rename
// failed; no temporary file is left; nothing throws; one log line names the
// file, the step and the system's reason; "SAVED DATA" is not claimed; and
// the next save succeeds.
#include "engine/system/FaultyFileSteps.h"
#include "engine/system/LogCapture.h"
#include "game/game/LocalSaves.h"
#include "game/game/SaveFileNames.h"
#include "game/game/SaveFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace mg {
namespace {

using Step = engine::FileSteps::Step;

// One way for a step to go wrong. An error of 0 means the step is not failed at all, only cut
// short, and shortBytes of 0 means no short write comes first.
struct Fault {
    const char* name;
    Step step;
    int error;
    std::size_t shortBytes;
};

// Builds the list once and hands out the same vector: six steps with two errors each, plus two
// short writes, make 14 faults.
const std::vector<Fault>& Faults() {
    static const std::vector<Fault> faults = [] {
        std::vector<Fault> all;
        for (const Step step :
             {Step::Open, Step::Write, Step::Fsync, Step::Close, Step::Rename, Step::SyncFolder}) {
            all.push_back({"ENOSPC", step, ENOSPC, 0});
            all.push_back({"EIO", step, EIO, 0});
        }
        all.push_back({"short write then ENOSPC", Step::Write, ENOSPC, 100});
        // The one fault a save must survive. The test tells it from the others by its error of 0.
        all.push_back({"one short write", Step::Write, 0, 100});
        return all;
    }();
    return faults;
}

// A save method with the files it writes. The order matters: a file's index picks which one the
// fault hits and also pairs it with its record's text in the fresh and lastGood arrays.
struct Operation {
    const char* name;
    bool toMainFiles;
    std::array<std::string_view, 3> files;  // in the order they are written
};

constexpr Operation kOperations[] = {
    {"SaveData",
     true,
     {SaveFileNames::economyName, SaveFileNames::workstationName, SaveFileNames::gameSettingsName}},
    {"SaveBackup",
     false,
     {SaveFileNames::economyNameBackup, SaveFileNames::workstationNameBackup,
      SaveFileNames::gameSettingsNameBackup}},
};

class SaveFaultsTest : public ::testing::Test {
  protected:
    // All cases run in one test on one folder, so a .stale or backup file left by the case before
    // would change what the next one loads.
    void ClearFolder() {
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
            std::filesystem::remove_all(entry.path());
        }
    }
    // The last good save, main and backup alike.
    void WriteLastGoodSave() {
        // Its own records and LocalSaves, so nothing remembered from this save reaches the
        // instance under test.
        GameRecords records;
        LocalSaves saves(folder_.Storage(), records, *templates_);
        saves.LoadData();
        records.economy.netWorth.Set("100");
        ASSERT_TRUE(saves.SaveBackup());
        ASSERT_TRUE(saves.SaveData());
    }
    // Looks at the top level of the folder only and goes by the .tmp ending.
    std::vector<std::string> Temporaries() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
            const std::string name = entry.path().filename().string();
            if (name.ends_with(".tmp")) {
                found.push_back(name);
            }
        }
        return found;
    }

    testing::TempDataFolder folder_;
    std::unique_ptr<RecordTemplates> templates_ = testing::MakeRecordTemplates();
};

// Runs 2 operations by 3 files by 14 faults, 84 cases, each from an emptied folder with a fresh
// good save.
TEST_F(SaveFaultsTest, EveryFailingStepLeavesWholeFilesOneLogLineAndAWorkingNextSave) {
    for (const Operation& op : kOperations) {
        for (std::size_t file = 0; file < op.files.size(); ++file) {
            for (const Fault& fault : Faults()) {
                SCOPED_TRACE(std::string(op.name) + " " + std::string(op.files[file]) + " " +
                             std::string(engine::FileSteps::Name(fault.step)) + " " + fault.name);
                ClearFolder();
                WriteLastGoodSave();
                std::array<std::string, 3> lastGood;
                for (std::size_t i = 0; i < 3; ++i) {
                    lastGood[i] = folder_.Text(op.files[i]);
                }

                engine::testing::FaultyFileSteps steps;
                // The faults go through this storage object alone; the checks read the files
                // through the fixture's own.
                engine::Storage storage = folder_.Storage();
                storage.SetFileSteps(steps);
                GameRecords records;
                LocalSaves saves(storage, records, *templates_);
                saves.LoadData();
                // All three records change, so each file's new text differs from its last good one
                // and the checks can tell which of the two is on disk.
                records.economy.netWorth.Set("200");
                records.workstations.workstationList.front()->stationName = "renamed";
                records.gameSettings.userId = "player-2";
                const std::array<std::string, 3> fresh = {ToJson(records.economy),
                                                          ToJson(records.workstations),
                                                          ToJson(records.gameSettings)};

                engine::LogCapture log;
                // The third value counts occurrences of the step from 1. With file 1 and Rename,
                // the first file's rename passes and the second file's fails. Arming comes after
                // LoadData, whose own file steps would otherwise use up the count.
                steps.Arm({fault.step, fault.error, static_cast<int>(file) + 1, fault.shortBytes});
                bool saved = false;
                ASSERT_NO_THROW(saved = op.toMainFiles ? saves.SaveData() : saves.SaveBackup());
                // Without this, a fault that never struck would go unnoticed in the short write
                // case, which expects an ordinary save.
                ASSERT_TRUE(steps.Fired());
                EXPECT_TRUE(Temporaries().empty());

                if (fault.error == 0) {
                    // The loop finished the short write: an ordinary save.
                    EXPECT_TRUE(saved);
                    EXPECT_TRUE(log.Contains("SAVED DATA"));
                    for (std::size_t i = 0; i < 3; ++i) {
                        EXPECT_EQ(folder_.Text(op.files[i]), fresh[i]);
                    }
                    continue;
                }
                EXPECT_FALSE(saved);
                EXPECT_FALSE(log.Contains("SAVED DATA"));
                std::vector<std::string> reports;
                for (const auto& line : log.Lines()) {
                    if (line.level >= spdlog::level::warn) {
                        reports.push_back(line.message);
                    }
                }
                ASSERT_EQ(reports.size(), 1u) << ::testing::PrintToString(reports);
                const std::string& report = reports.front();
                EXPECT_NE(report.find(std::string(op.files[file])), std::string::npos) << report;
                EXPECT_NE(report.find(std::string(engine::FileSteps::Name(fault.step)) + " of "),
                          std::string::npos)
                    << report;
                EXPECT_NE(report.find(std::strerror(fault.error)), std::string::npos) << report;

                // The folder is flushed after the rename, so the new text is already in place
                // although the save reports failure.
                const bool afterRename = fault.step == Step::SyncFolder;
                // A main file the disk refused sends the record to its backup,
                // moving the older main file aside, and the save goes on.
                const bool toBackup = op.toMainFiles && !afterRename;
                // Example with the fault on file 1. SaveData failing at Write leaves file 0 new,
                // file 1 in its backup and file 2 new. SaveData failing at SyncFolder leaves files
                // 0 and 1 new and file 2 old. SaveBackup failing at Write leaves file 0 new and
                // files 1 and 2 old.
                for (std::size_t i = 0; i < 3; ++i) {
                    const std::string_view name = op.files[i];
                    if (i < file || (i > file && toBackup)) {
                        EXPECT_EQ(folder_.Text(name), fresh[i]) << name;
                    } else if (i > file) {
                        EXPECT_EQ(folder_.Text(name), lastGood[i])
                            << name << " written after a stop";
                    } else if (afterRename) {
                        EXPECT_EQ(folder_.Text(name), fresh[i]) << name;
                    } else if (toBackup) {
                        EXPECT_EQ(folder_.Text(std::string(name) + ".stale"), lastGood[i]);
                        // The backup's name has "Backup" before the first dot: economy.100.sa
                        // becomes economyBackup.100.sa.
                        EXPECT_EQ(folder_.Text(std::string(name).insert(name.find('.'), "Backup")),
                                  fresh[i]);
                    } else {
                        EXPECT_EQ(folder_.Text(name), lastGood[i]) << name;
                    }
                }

                // The same instance saves again, so one failed write must not bar a file for the
                // rest of the run, and a main file moved to .stale must be written anew.
                steps.Disarm();
                log.Clear();
                EXPECT_TRUE(op.toMainFiles ? saves.SaveData() : saves.SaveBackup());
                EXPECT_TRUE(log.Contains("SAVED DATA"));
                for (std::size_t i = 0; i < 3; ++i) {
                    EXPECT_EQ(folder_.Text(op.files[i]), fresh[i]);
                }
            }
        }
    }
}

}  // namespace
}  // namespace mg
