// Settings: the data folder's file overrides the packaged one key by key,
// getters fall back on a missing or mistyped key, and `set` at run time
// reads its value the way a script writes it.
#include "engine/system/LogCapture.h"
#include "engine/system/Settings.h"
#include "engine/system/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace mg::engine {
namespace {

// The stream is a temporary, so the file is flushed and closed when the statement ends, before a
// test loads it.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

TEST(Settings, DataFolderFileWinsKeyByKey) {
    testing::TempFolder folder;
    WriteFile(folder.Path() / "packaged.json",
              R"({"ads": {"fill": "video", "delaySeconds": 3}, "eventServer": "http://a",
                  "safeArea": {"fakeTopInset": 0}})");
    // Only ads.fill is given here, so "ads" must be merged member by member; replacing the whole
    // object would lose delaySeconds.
    WriteFile(folder.Path() / "config.json", R"({"ads": {"fill": "noBid"}, "debug": true})");
    const auto settings =
        Settings::Load(folder.Path() / "packaged.json", folder.Path() / "config.json");
    EXPECT_EQ(settings.GetString("ads.fill"), "noBid");
    EXPECT_EQ(settings.GetInt("ads.delaySeconds"), 3) << "siblings of an override stay";
    EXPECT_EQ(settings.GetString("eventServer"), "http://a");
    EXPECT_TRUE(settings.GetBool("debug"));
    // A stored 0 counts as present, so the fallback 9 is not used.
    EXPECT_EQ(settings.GetInt("safeArea.fakeTopInset", 9), 0);
}

TEST(Settings, MissingOrDamagedFilesAreSkipped) {
    testing::TempFolder folder;
    WriteFile(folder.Path() / "packaged.json", R"({"name": "base"})");
    // The text stops before the value, so it cannot be parsed, and the packaged name stays in
    // force.
    WriteFile(folder.Path() / "config.json", R"({"name": )");
    LogCapture log;
    const auto settings =
        Settings::Load(folder.Path() / "packaged.json", folder.Path() / "config.json");
    EXPECT_EQ(settings.GetString("name"), "base");
    // The exact line must appear once, so the file is named in full and reported a single time.
    EXPECT_EQ(log.Count("Settings file " + (folder.Path() / "config.json").string() +
                        " is not a JSON object; it is ignored"),
              1u);

    // No packaged file and no data folder file still give usable settings, in which each key falls
    // back.
    const auto none = Settings::Load(folder.Path() / "absent.json", std::nullopt);
    EXPECT_EQ(none.GetString("name", "default"), "default");
}

TEST(Settings, GettersFallBackOnMissingOrMistypedKeys) {
    const Settings settings(nlohmann::json::parse(R"({"a": {"b": 2}, "s": "text", "f": 1.5})"));
    EXPECT_EQ(settings.GetInt("a.b"), 2);
    // An integer is accepted where a double is asked for: 2 reads as 2.0.
    EXPECT_DOUBLE_EQ(settings.GetDouble("a.b"), 2.0);
    EXPECT_DOUBLE_EQ(settings.GetDouble("f"), 1.5);
    // The other way round is refused: 1.5 gives the fallback -1, not a 1 cut down from it.
    EXPECT_EQ(settings.GetInt("f", -1), -1);
    EXPECT_EQ(settings.GetInt("s", -1), -1);
    EXPECT_EQ(settings.GetString("a", "x"), "x") << "an object is not a text";
    // a.b is the number 2, so the path cannot go on to c; an empty key or an empty part between
    // two dots finds nothing either.
    EXPECT_EQ(settings.GetInt("a.b.c", 4), 4);
    EXPECT_EQ(settings.GetInt("", 4), 4);
    EXPECT_EQ(settings.GetInt("a..b", 4), 4);
    EXPECT_FALSE(settings.Has("missing"));
}

TEST(Settings, SetFromTextReadsScriptValues) {
    Settings settings(nlohmann::json::parse(R"({"ads": {"fill": "video"}, "leaf": 1})"));
    struct Case {
        const char* key;
        const char* text;
        nlohmann::json expected;
    };
    // Numbers, true, null and quoted texts are read as JSON. Anything else stays the text it was:
    // noBid and the URL are not JSON, and "[1,2]" is kept as text although it would parse as a
    // list.
    const Case cases[] = {
        {"ads.fill", "noBid", "noBid"},
        {"ads.fill", "\"quoted text\"", "quoted text"},
        {"ads.delay", "2.5", 2.5},
        {"ads.count", "-3", -3},
        {"debug", "true", true},
        {"cleared", "null", nullptr},
        {"url", "http://127.0.0.1:8080/x", "http://127.0.0.1:8080/x"},
        {"list", "[1,2]", "[1,2]"},
        {"leaf.child", "5", 5},  // a text or number on the way is replaced by an object
    };
    // The cases run in order on one Settings object, so later ones see what earlier ones set.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key + std::string(" ") + c.text);
        settings.SetFromText(c.key, c.text);
        EXPECT_EQ(settings.Get(c.key), c.expected);
    }
    // Setting ads.delay and ads.count afterwards left their sibling ads.fill with its second
    // value.
    EXPECT_EQ(settings.GetString("ads.fill"), "quoted text");
}

}  // namespace
}  // namespace mg::engine
