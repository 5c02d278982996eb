// The data folder: atomic replacement survives a crash before the rename,
// names cannot leave the folder, and an unusable folder is reported.
#include "engine/system/Storage.h"
#include "engine/system/TempFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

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

TEST(Storage, WriteInterruptedBeforeRenameLeavesTheOldFileWhole) {
    TempFolder folder;
    auto storage = OpenOrFail(folder.Path());
    ASSERT_TRUE(storage.Write("workstation.100.sa", "old contents"));

    fs::path seenTemporary;
    storage.SetBeforeRenameHook([&](const fs::path& temporary) {
        seenTemporary = temporary;
        // The new text is complete on disk at this point, beside the old file.
        std::ifstream in(temporary);
        std::string written((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(written, "new contents that never land");
        throw std::runtime_error("power cut");
    });
    EXPECT_THROW((void)storage.Write("workstation.100.sa", "new contents that never land"),
                 std::runtime_error);

    EXPECT_EQ(seenTemporary.parent_path(), storage.Folder());
    EXPECT_EQ(storage.Read("workstation.100.sa").Value(), "old contents");
    EXPECT_FALSE(fs::exists(seenTemporary)) << "the abandoned temporary file is cleaned up";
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
