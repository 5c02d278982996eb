// The data folder: atomic replacement survives a crash before the rename and
// is not undone by a failed flush after it, the write loop never spins, an
// unreadable file is a failure rather than an empty text, damaged files move
// aside, names cannot leave the folder, and an unusable folder is reported.
#include "engine/system/FaultyFileSteps.h"
#include "engine/system/LogCapture.h"
#include "engine/system/Storage.h"
#include "engine/system/TempFolder.h"
#include "engine/system/WriteFully.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace mg::engine {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

Storage OpenOrFail(const fs::path& folder) {
    auto storage = Storage::Open(folder);
    EXPECT_TRUE(storage) << storage.Message();
    return std::move(storage).Value();
}

TEST(Storage, WriteReadExistsDelete) {
    TempFolder folder;
    auto storage = OpenOrFail(folder.Path() / "nested" / "data");
    EXPECT_FALSE(storage.Exists("economy.100.sa"));
    ASSERT_TRUE(storage.Write("economy.100.sa", "{\"netWorth\":\"150\"}"));
    EXPECT_TRUE(storage.Exists("economy.100.sa"));
    EXPECT_EQ(storage.Read("economy.100.sa").Value(), "{\"netWorth\":\"150\"}");

    ASSERT_TRUE(storage.Write("economy.100.sa", "second"));
    EXPECT_EQ(storage.Read("economy.100.sa").Value(), "second");
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(storage.Folder()), fs::directory_iterator()), 1);

    ASSERT_TRUE(storage.Delete("economy.100.sa"));
    EXPECT_FALSE(storage.Exists("economy.100.sa"));
    EXPECT_TRUE(storage.Delete("economy.100.sa")) << "deleting a missing file is not a failure";
    const auto missing = storage.Read("economy.100.sa");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Message().find("No file"), std::string::npos) << missing.Message();
}

TEST(Storage, KeepsBinaryAndEmptyContents) {
    TempFolder folder;
    auto storage = OpenOrFail(folder.Path());
    const std::string bytes("a\0b\n\xff", 5);
    ASSERT_TRUE(storage.Write("blob", bytes));
    EXPECT_EQ(storage.Read("blob").Value(), bytes);
    ASSERT_TRUE(storage.Write("blob", ""));
    EXPECT_EQ(storage.Read("blob").Value(), "");
}

// Stands for a crash between the temporary file's flush and its rename.
class CrashBeforeRename final : public FileSteps {
  public:
    fs::path seenTemporary;
    int Rename(const fs::path& from, const fs::path&) override {
        seenTemporary = from;
        // The new text is complete on disk at this point, beside the old file.
        std::ifstream in(from);
        std::string written((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(written, "new contents that never land");
        throw std::runtime_error("power cut");
    }
};

TEST(Storage, WriteInterruptedBeforeRenameLeavesTheOldFileWhole) {
    TempFolder folder;
    auto storage = OpenOrFail(folder.Path());
    ASSERT_TRUE(storage.Write("workstation.100.sa", "old contents"));

    CrashBeforeRename crash;
    storage.SetFileSteps(crash);
    EXPECT_THROW((void)storage.Write("workstation.100.sa", "new contents that never land"),
                 std::runtime_error);

    EXPECT_EQ(crash.seenTemporary.parent_path(), storage.Folder());
    EXPECT_EQ(storage.Read("workstation.100.sa").Value(), "old contents");
    EXPECT_FALSE(fs::exists(crash.seenTemporary)) << "the abandoned temporary file is cleaned up";
}

// A kill is not a power cut, but a power cut must not lose a save either: the
// file is flushed before it replaces the old one, and the folder after.
TEST(Storage, AWriteFlushesTheFileBeforeItsRenameAndTheFolderAfter) {
    TempFolder folder;
    auto storage = OpenOrFail(folder.Path());
    testing::FaultyFileSteps steps;
    storage.SetFileSteps(steps);
    ASSERT_TRUE(storage.Write("economy.100.sa", "text"));
    using Step = FileSteps::Step;
    const std::vector<Step> expected = {Step::Open,  Step::Write,  Step::Fsync,
                                        Step::Close, Step::Rename, Step::SyncFolder};
    EXPECT_EQ(steps.calls, expected);
}

TEST(Storage, AFailedFolderFlushAfterTheRenameIsReportedWithTheFileReplaced) {
    TempFolder folder;
    auto storage = OpenOrFail(folder.Path());
    ASSERT_TRUE(storage.Write("economy.100.sa", "old"));
    // The flush is faulted by hand: running a real one out of file handles
    // would also starve the sanitizers, which need handles of their own.
    testing::FaultyFileSteps steps;
    steps.Arm({FileSteps::Step::SyncFolder, EIO});
    storage.SetFileSteps(steps);

    bool replaced = false;
    const auto written = storage.Write("economy.100.sa", "new", &replaced);
    EXPECT_EQ(written.Message(),
              "folder fsync of " + folder.Path().string() + " failed: " + std::strerror(EIO));
    EXPECT_TRUE(replaced);
    EXPECT_EQ(storage.Read("economy.100.sa").Value(), "new");
}

TEST(Storage, AFileTheDiskCannotReadIsAFailureNotAnEmptyText) {
    TempFolder folder;
    auto storage = OpenOrFail(folder.Path());
    // Reading this file's first page fails with an I/O error, like a bad sector.
    fs::create_symlink("/proc/self/mem", folder.Path() / "economy.100.sa");
    ASSERT_TRUE(storage.Exists("economy.100.sa"));

    const auto read = storage.Read("economy.100.sa");
    ASSERT_FALSE(read) << "read " << read.Value().size() << " bytes";
    EXPECT_NE(read.Message().find("Reading " + (folder.Path() / "economy.100.sa").string() +
                                  " failed: " + std::strerror(EIO)),
              std::string::npos)
        << read.Message();
}

TEST(Storage, MoveAsideReplacesAnOlderDamagedCopyAndStaysInTheFolder) {
    TempFolder folder;
    auto storage = OpenOrFail(folder.Path());
    ASSERT_TRUE(storage.Write("preferences.json", "damaged today"));
    ASSERT_TRUE(storage.Write("preferences.json.damaged", "damaged last week"));

    ASSERT_TRUE(storage.MoveAside("preferences.json"));
    EXPECT_FALSE(storage.Exists("preferences.json"));
    EXPECT_EQ(storage.Read(Storage::DamagedName("preferences.json")).Value(), "damaged today");

    EXPECT_FALSE(storage.MoveAside("preferences.json")) << "nothing left to move";
    const auto outside = storage.Rename("preferences.json.damaged", "../escape");
    EXPECT_FALSE(outside);
    EXPECT_NE(outside.Message().find("Cannot rename"), std::string::npos) << outside.Message();
    EXPECT_TRUE(storage.Exists("preferences.json.damaged"));
    EXPECT_FALSE(fs::exists(folder.Path().parent_path() / "escape"));
}

// Answers a scripted sequence: a positive count (bytes taken, at most what is
// offered), 0, or minus an errno.
class ScriptedWrites {
  public:
    explicit ScriptedWrites(std::deque<ssize_t> answers) : answers_(std::move(answers)) {}
    ssize_t operator()(const char* data, std::size_t size) {
        if (answers_.empty()) {
            ADD_FAILURE() << "written again after the last scripted answer";
            errno = EIO;
            return -1;
        }
        const ssize_t answer = answers_.front();
        answers_.pop_front();
        if (answer < 0) {
            errno = static_cast<int>(-answer);
            return -1;
        }
        const auto taken = std::min(size, static_cast<std::size_t>(answer));
        taken_.append(data, taken);
        return static_cast<ssize_t>(taken);
    }
    const std::string& Taken() const { return taken_; }
    bool Finished() const { return answers_.empty(); }

  private:
    std::deque<ssize_t> answers_;
    std::string taken_;
};

TEST(WriteFully, RetriesShortAndInterruptedWritesAndStopsOnOneThatTakesNothing) {
    struct Case {
        const char* what;
        std::deque<ssize_t> answers;
        const char* taken;
        const char* failure;  // null: succeeds
    };
    const std::vector<Case> cases = {
        {"short writes", {3, 2, 100}, "hello world", nullptr},
        {"interrupted", {-EINTR, -EINTR, 100}, "hello world", nullptr},
        {"disk full part-way", {4, -ENOSPC}, "hell", std::strerror(ENOSPC)},
        {"a write that takes nothing", {5, 0}, "hello", "the disk took no bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedWrites writes(c.answers);
        const auto status = WriteFully(writes, "hello world");
        EXPECT_EQ(writes.Taken(), c.taken);
        EXPECT_TRUE(writes.Finished());
        if (c.failure == nullptr) {
            EXPECT_TRUE(status) << status.Message();
        } else {
            EXPECT_EQ(status.Message(), c.failure);
        }
    }
}

TEST(Storage, RefusesNamesThatLeaveTheFolder) {
    TempFolder folder;
    auto storage = OpenOrFail(folder.Path() / "data");
    for (const std::string& name : std::vector<std::string>{"", ".", "..", "../escape", "a/b",
                                                            "..\\escape", "/etc/x", "a\nb"}) {
        SCOPED_TRACE(name);
        const auto status = storage.Write(name, "x");
        EXPECT_FALSE(status);
        EXPECT_NE(status.Message().find("Cannot write"), std::string::npos) << status.Message();
        EXPECT_FALSE(storage.Read(name));
        EXPECT_FALSE(storage.Exists(name));
        EXPECT_FALSE(storage.Delete(name));
    }
    EXPECT_FALSE(fs::exists(folder.Path() / "escape"));
    // Dots inside a name are fine: the save files have them.
    EXPECT_TRUE(storage.Write("..hidden.sa", "x"));
}

TEST(Storage, SubfolderStaysInside) {
    TempFolder folder;
    auto storage = OpenOrFail(folder.Path());
    auto cloud = storage.Subfolder("cloud");
    ASSERT_TRUE(cloud) << cloud.Message();
    ASSERT_TRUE(cloud.Value().Write("main_save", "{}"));
    EXPECT_TRUE(fs::exists(folder.Path() / "cloud" / "main_save"));
    EXPECT_FALSE(storage.Subfolder(".."));
}

TEST(Storage, FolderUnderAFileIsAClearFailure) {
    TempFolder folder;
    const fs::path file = folder.Path() / "not-a-folder";
    std::ofstream(file) << "x";
    const auto underFile = Storage::Open(file / "data");
    ASSERT_FALSE(underFile);
    EXPECT_NE(underFile.Message().find((file / "data").string()), std::string::npos)
        << underFile.Message();
    // The file itself named as the folder: said as it is.
    EXPECT_EQ(Storage::Open(file).Message(),
              "The data folder " + file.string() + " is not a folder");
}

TEST(Storage, ReadOnlyFolderIsAClearFailure) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    TempFolder folder;
    const fs::path locked = folder.Path() / "locked";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    const auto readOnly = Storage::Open(locked);
    fs::permissions(locked, fs::perms::owner_all);
    ASSERT_FALSE(readOnly);
    EXPECT_NE(readOnly.Message().find("not writable"), std::string::npos) << readOnly.Message();
}

}  // namespace
}  // namespace mg::engine
