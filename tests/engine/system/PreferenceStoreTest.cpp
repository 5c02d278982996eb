// The preference store: values survive a save and a new start, nothing is
// written before Save(), and a damaged file is logged and starts empty.
#include "engine/system/LogCapture.h"
#include "engine/system/PreferenceStore.h"
#include "engine/system/TempFolder.h"

#include <gtest/gtest.h>

namespace mg::engine {
namespace {

Storage OpenStorage(const testing::TempFolder& folder) {
    return std::move(Storage::Open(folder.Path())).Value();
}

TEST(PreferenceStore, RoundTripThroughTheFile) {
    testing::TempFolder folder;
    {
        PreferenceStore prefs(OpenStorage(folder));
        prefs.SetString("sessionId", "1234567");
        prefs.SetString("advertisingCampaign", "");
        prefs.SetInt("launches", -3);
        prefs.SetFloat("volume", 0.25f);
        prefs.SetFloat("whole", 2.0f);
        prefs.SetString("gone", "x");
        prefs.DeleteKey("gone");
        EXPECT_FALSE(OpenStorage(folder).Exists(PreferenceStore::kFileName))
            << "nothing is written until Save()";
        ASSERT_TRUE(prefs.Save());
    }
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
    EXPECT_EQ(prefs.GetInt("sysIdle", 5), 5);
    EXPECT_EQ(prefs.GetString("count", "text"), "text");
    EXPECT_FLOAT_EQ(prefs.GetFloat("count", 1.5f), 1.5f);
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("sysIdle"));
}

TEST(PreferenceStore, DamagedFileIsLoggedAndStartsEmpty) {
    testing::TempFolder folder;
    for (const char* damaged : {"{\"sessionId\": \"12", "[1, 2]", "\x01\x02"}) {
        SCOPED_TRACE(damaged);
        ASSERT_TRUE(OpenStorage(folder).Write(PreferenceStore::kFileName, damaged));
        LogCapture log;
        PreferenceStore prefs(OpenStorage(folder));
        EXPECT_FALSE(prefs.HasKey("sessionId"));
        EXPECT_TRUE(log.Contains("Preferences file preferences.json is damaged, starting empty"));
        prefs.SetInt("fresh", 1);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(PreferenceStore(OpenStorage(folder)).GetInt("fresh"), 1);
    }
}

}  // namespace
}  // namespace mg::engine
