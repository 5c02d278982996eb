// The preference store: values survive a save and a new start, nothing is
// written before Save(), and a damaged or unreadable file is logged and moved
// aside (or, when it cannot be moved, never overwritten) while the store
// starts empty.
#include "engine/system/LogCapture.h"
#include "engine/system/PreferenceStore.h"
#include "engine/system/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace mg::engine {
namespace {

// Each call opens the folder anew, so a test can look at the files on disk through one Storage
// while a PreferenceStore holds another.
Storage OpenStorage(const testing::TempFolder& folder) {
    return std::move(Storage::Open(folder.Path())).Value();
}

TEST(PreferenceStore, RoundTripThroughTheFile) {
    testing::TempFolder folder;
    {
        PreferenceStore prefs(OpenStorage(folder));
        prefs.SetString("sessionId", "1234567");
        // An empty text is a stored value, not a missing key; the checks on the second store rely
        // on that difference.
        prefs.SetString("advertisingCampaign", "");
        prefs.SetInt("launches", -3);
        prefs.SetFloat("volume", 0.25f);
        // GetFloat does not accept an integer, so 2.0 has to be written in a form that is read
        // back as a float; saved as a plain 2 it would give the fallback.
        prefs.SetFloat("whole", 2.0f);
        prefs.SetString("gone", "x");
        prefs.DeleteKey("gone");
        // Asked while six values have been set and one deleted, so neither a setter nor DeleteKey
        // may touch the disk.
        EXPECT_FALSE(OpenStorage(folder).Exists(PreferenceStore::kFileName))
            << "nothing is written until Save()";
        ASSERT_TRUE(prefs.Save());
    }
    // The first store is gone by now, so what this one knows can come only from the file.
    PreferenceStore again(OpenStorage(folder));
    EXPECT_EQ(again.GetString("sessionId"), "1234567");
    EXPECT_TRUE(again.HasKey("advertisingCampaign"));
    EXPECT_EQ(again.GetString("advertisingCampaign", "fallback"), "");
    EXPECT_EQ(again.GetInt("launches"), -3);
    EXPECT_FLOAT_EQ(again.GetFloat("volume"), 0.25f);
    EXPECT_FLOAT_EQ(again.GetFloat("whole"), 2.0f) << "a whole float stays a float";
    EXPECT_FALSE(again.HasKey("gone"));
}

TEST(PreferenceStore, MissingOrMistypedKeysGiveTheFallback) {
    testing::TempFolder folder;
    PreferenceStore prefs(OpenStorage(folder));
    prefs.SetString("sysIdle", "-8584");
    prefs.SetInt("count", 7);
    EXPECT_EQ(prefs.GetString("missing", "none"), "none");
    // The text "-8584" looks like a number but is not converted: the type that was stored decides,
    // and the fallback 5 comes back.
    EXPECT_EQ(prefs.GetInt("sysIdle", 5), 5);
    EXPECT_EQ(prefs.GetString("count", "text"), "text");
    // An integer is not widened to a float either: the key holds 7, yet the result is 1.5.
    EXPECT_FLOAT_EQ(prefs.GetFloat("count", 1.5f), 1.5f);
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("sysIdle"));
}

TEST(PreferenceStore, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    testing::TempFolder folder;
    const auto file = folder.Path() / PreferenceStore::kFileName;
    struct Case {
        const char* what;
        const char* text;  // null: a file the disk cannot read
    };
    // "[1, 2]" and "null" are valid JSON, so parsing without an error is not enough: the top level
    // must be an object.
    for (const Case& c : {Case{"empty", ""}, Case{"truncated", "{\"sessionId\": \"12"},
                          Case{"not an object", "[1, 2]"}, Case{"null", "null"},
                          Case{"bytes", "\x01\x02"}, Case{"unreadable", nullptr}}) {
        SCOPED_TRACE(c.what);
        // The round before ended with a good file from Save(). It has to go, or create_symlink
        // would fail on the existing name; in the first round there is nothing to remove, which is
        // no error.
        std::filesystem::remove(file);
        if (c.text != nullptr) {
            ASSERT_TRUE(OpenStorage(folder).Write(PreferenceStore::kFileName, c.text));
        } else {
            // Reading this file fails with an I/O error, like a bad sector.
            std::filesystem::create_symlink("/proc/self/mem", file);
        }
        // The capture must exist before the store, because the constructor already reads the file,
        // moves it and logs the move.
        LogCapture log;
        PreferenceStore prefs(OpenStorage(folder));
        EXPECT_FALSE(prefs.HasKey("sessionId"));
        EXPECT_TRUE(
            log.Contains("Preferences file preferences.json was kept aside as "
                         "preferences.json.damaged"));
        const auto aside = folder.Path() / "preferences.json.damaged";
        if (c.text != nullptr) {
            // The copy holds the damaged text unchanged, so nothing of the user's file is lost.
            EXPECT_EQ(OpenStorage(folder).Read("preferences.json.damaged").Value(), c.text);
        } else {
            EXPECT_TRUE(std::filesystem::is_symlink(aside)) << "the file itself, moved";
        }
        prefs.SetInt("fresh", 1);
        // Once the damaged file is out of the way, saving works again in the same run.
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(PreferenceStore(OpenStorage(folder)).GetInt("fresh"), 1);
        // Without this, the copy from this round could satisfy the next round's check.
        std::filesystem::remove(aside);
    }
}

TEST(PreferenceStore, ADamagedFileThatCannotBeMovedAsideIsNeverOverwritten) {
    testing::TempFolder folder;
    ASSERT_TRUE(OpenStorage(folder).Write(PreferenceStore::kFileName, "{\"sessionId\": \"12"));
    // A folder holding a file where the damaged copy would go: the rename fails.
    const auto blocker = folder.Path() / "preferences.json.damaged";
    std::filesystem::create_directory(blocker);
    std::ofstream(blocker / "keep") << "x";
    LogCapture log;

    PreferenceStore prefs(OpenStorage(folder));
    // Setting a value still works in memory; the refusal comes at Save().
    prefs.SetInt("fresh", 1);
    const auto saved = prefs.Save();
    EXPECT_FALSE(saved);
    EXPECT_NE(saved.Message().find("not saved this run"), std::string::npos) << saved.Message();
    // The cut-off text is still there byte for byte, since it is the only copy left.
    EXPECT_EQ(OpenStorage(folder).Read(PreferenceStore::kFileName).Value(), "{\"sessionId\": \"12");
    ASSERT_FALSE(log.Lines().empty());
    // A damaged file that stays in place ends in an error line, as nothing can be saved.
    EXPECT_EQ(log.Lines().back().level, spdlog::level::err);
}

TEST(PreferenceStore, AFolderInTheFilesPlaceIsReportedAtSaveAndLeftAlone) {
    testing::TempFolder folder;
    const auto file = folder.Path() / PreferenceStore::kFileName;
    std::filesystem::create_directory(file);
    PreferenceStore prefs(OpenStorage(folder));
    prefs.SetString("sessionId", "1");
    // The failure comes from the rename over the folder, not from the "not saved this run"
    // refusal: the store did not take the folder for a damaged file.
    const auto saved = prefs.Save();
    EXPECT_FALSE(saved);
    EXPECT_NE(saved.Message().find("rename of "), std::string::npos) << saved.Message();
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

// Both printers recurse per level and the indenting one writes a line per
// level with indentation growing with the depth: a file of nested arrays
// crashed every start at 100,000 levels and wrote gigabytes at 40,000.
TEST(PreferenceStore, AFileNestedOrSizedBeyondAnyPreferencesIsSetAsideUnparsed) {
    testing::TempFolder folder;
    // The brackets balance, so this is valid JSON with a readable sessionId; only its depth of
    // 100,000 arrays speaks against it.
    const std::string deep = R"({"sessionId":"12","junk":)" + std::string(100'000, '[') +
                             std::string(100'000, ']') + "}";
    // The filler alone is kLargestFile characters long, so the text around it takes the file over
    // that size.
    const std::string huge =
        R"({"sessionId":"12","junk":")" + std::string(PreferenceStore::kLargestFile, 'x') + "\"}";
    // The second round finds the first round's damaged copy still in place and must replace it
    // with the new one.
    for (const std::string* text : {&deep, &huge}) {
        ASSERT_TRUE(OpenStorage(folder).Write(PreferenceStore::kFileName, *text));
        PreferenceStore prefs(OpenStorage(folder));
        // Both texts contain a sessionId, so its absence shows that nothing was taken from the
        // file.
        EXPECT_FALSE(prefs.HasKey("sessionId"));
        EXPECT_EQ(OpenStorage(folder).Read("preferences.json.damaged").Value(), *text);
        prefs.SetString("sessionId", "13");
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(OpenStorage(folder).Read(PreferenceStore::kFileName).Value(),
                  R"({"sessionId":"13"})");
    }
}

TEST(PreferenceStore, SavesCompactlyAndLeavesAFileItDidNotChangeAsItWas) {
    testing::TempFolder folder;
    // Written by hand or by an older build: indented, with a member this
    // build does not know.
    const std::string indented = "{\n  \"sessionId\": \"12\",\n  \"other\": [1, [2]]\n}";
    ASSERT_TRUE(OpenStorage(folder).Write(PreferenceStore::kFileName, indented));
    PreferenceStore prefs(OpenStorage(folder));
    // The key already holds "12", so this changes nothing and Save() succeeds without rewriting
    // the indented text.
    prefs.SetString("sessionId", "12");
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(OpenStorage(folder).Read(PreferenceStore::kFileName).Value(), indented);

    prefs.SetString("advertisingCampaign", "bad \xff byte");
    ASSERT_TRUE(prefs.Save());
    // A real change rewrites the whole file: the spacing goes, keys come out sorted, the unknown
    // member "other" is kept, and the byte \xff, which is not valid UTF-8, becomes the replacement
    // character U+FFFD (\xef\xbf\xbd).
    EXPECT_EQ(OpenStorage(folder).Read(PreferenceStore::kFileName).Value(),
              "{\"advertisingCampaign\":\"bad \xef\xbf\xbd byte\",\"other\":[1,[2]],"
              "\"sessionId\":\"12\"}");
}

}  // namespace
}  // namespace mg::engine
