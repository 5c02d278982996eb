/*
 * Writes small files into a temporary data folder and checks that DataResources finds them by name
 * and that its errors name the file at fault.
 */
#include "engine/resources/DataResources.h"
#include "engine/resources/ResourceError.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace mg::engine {
namespace {

class DataResourcesTest : public ::testing::Test {
  protected:
    // The process id and the test name give each test its own root, so parallel runs do not share
    // files and TearDown can delete the whole tree.
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                ("mg-data-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root_ / "data");
    }
    void TearDown() override { std::filesystem::remove_all(root_); }
    void Write(const std::string& file, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is written before a
        // resource is read.
        std::ofstream(root_ / "data" / file) << text;
    }

    std::filesystem::path root_;
};

TEST_F(DataResourcesTest, ResourcesAreFoundByNameWithSpaces) {
    Write("New Economy Data.json", R"({"netWorth": {"value": "10"}})");
    Write("names.txt", "plain text");
    DataResources resources{AssetFolder(root_)};
    // Names are given without folder or extension: Json reads the .json file and Text the .txt.
    EXPECT_EQ(resources.Json("New Economy Data")["netWorth"]["value"], "10");
    EXPECT_EQ(resources.Text("names"), "plain text");
}

TEST_F(DataResourcesTest, MissingOrBrokenResourcesNameTheirFile) {
    Write("Broken.json", "{ not json");
    DataResources resources{AssetFolder(root_)};
    try {
        resources.Json("ChefDataTruth");
        // FAIL returns from the test; the catch block runs only for a ResourceError.
        FAIL() << "a missing resource must throw";
    } catch (const ResourceError& error) {
        EXPECT_NE(std::string(error.what()).find("data/ChefDataTruth.json"), std::string::npos)
            << error.what();
    }
    try {
        resources.Json("Broken");
        FAIL() << "a broken resource must throw";
    } catch (const ResourceError& error) {
        EXPECT_NE(std::string(error.what()).find("Broken.json"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace mg::engine
