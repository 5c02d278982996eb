// The data folder: --data-dir wins; otherwise the per-user folder follows
// XDG_DATA_HOME, and an impossible one is a message naming the way out.
#include "engine/system/DataFolder.h"
#include "engine/system/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace mg::engine {
namespace {

// Sets an environment variable for one test, then restores it.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            previous_ = old;
        }
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (previous_) {
            ::setenv(name_, previous_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::optional<std::string> previous_;
};

TEST(DataFolder, OverrideWinsOverThePerUserFolder) {
    EXPECT_EQ(ResolveDataFolder(std::filesystem::path("/some/where")).Value(), "/some/where");
}

TEST(DataFolder, PerUserFolderFollowsXdgDataHome) {
    testing::TempFolder home;
    ScopedEnvironment xdg("XDG_DATA_HOME", home.Path().string());
    const auto folder = ResolveDataFolder(std::nullopt);
    ASSERT_TRUE(folder) << folder.Message();
    EXPECT_EQ(std::filesystem::weakly_canonical(folder.Value()),
              home.Path() / "ZorvikGames" / "Marlowgate");
}

TEST(DataFolder, ImpossiblePerUserFolderSaysHowToChooseOne) {
    testing::TempFolder home;
    std::ofstream(home.Path() / "file") << "x";
    ScopedEnvironment xdg("XDG_DATA_HOME", (home.Path() / "file").string());
    const auto folder = ResolveDataFolder(std::nullopt);
    ASSERT_FALSE(folder);
    EXPECT_NE(folder.Message().find("choose one with --data-dir DIR"), std::string::npos)
        << folder.Message();
}

}  // namespace
}  // namespace mg::engine
