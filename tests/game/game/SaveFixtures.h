// A throw-away data folder and RecordTemplates made from the hand-made
// validation templates, for the tests of the save files and the controller.
#pragma once

#include "data/json/RecordJson.h"
#include "engine/system/Storage.h"
#include "game/game/RecordTemplates.h"
#include "game/validation/ValidationFixtures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace mg::testing {

// Gives a test its own folder on disk with a storage opened in it, and turns the hand-made
// validation templates into record templates. The folder's name comes from the process and the
// running test, and it is cleared on construction and removed on destruction.
class TempDataFolder {
  public:
    TempDataFolder() {
        // This is null when no test is running, so create the object in a test body or a fixture,
        // never as a global.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ =
            std::filesystem::temp_directory_path() / ("mg-" + std::to_string(::getpid()) + "-" +
                                                      info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(path_);
        storage_ = std::make_unique<engine::Storage>(engine::Storage::Open(path_).Value());
    }
    ~TempDataFolder() { std::filesystem::remove_all(path_); }

    const std::filesystem::path& Path() const { return path_; }
    engine::Storage& Storage() { return *storage_; }
    std::string Text(std::string_view name) const { return storage_->Read(name).ValueOr(""); }

  private:
    std::filesystem::path path_;
    std::unique_ptr<engine::Storage> storage_;
};

inline std::unique_ptr<RecordTemplates> MakeRecordTemplates() {
    Templates t;
    auto r = std::make_unique<RecordTemplates>();
    // The trip through JSON fills separate objects, so nothing in r points into t, which dies on
    // return.
    ReadJsonInto(ToJson(t.economy), r->economy);
    ReadJsonInto(ToJson(t.workstations), r->workstations);
    ReadJsonInto(ToJson(t.chefs), r->chefDataTruth);
    r->gameSettings.maxIdleMinutes = 120;
    r->gameSettings.MusicOn = true;
    r->names = t.names.Lists();
    return r;
}

}  // namespace mg::testing
