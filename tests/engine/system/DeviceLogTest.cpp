// The device log's capture sees exact lines with their levels and stops at
// its end.
#include "engine/system/DeviceLog.h"
#include "engine/system/LogCapture.h"
#include "engine/system/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace mg::engine {
namespace {

TEST(LogCapture, RecordsExactLinesWhileItLives) {
    LogInfo("before");
    std::vector<LogLine> lines;
    {
        LogCapture log;
        LogInfo("Workstation Start");
        // Warnings made through the project's own helper must arrive as spdlog's warn level; the
        // two lines after it call spdlog directly, so both routes have to reach the capture.
        LogWarning("No Sound found: bell");
        spdlog::error("{} {}", "[ZORVIK Logger] Event Log Response", 200);
        spdlog::debug("detail");
        // Taken out before Clear() empties the capture, and into a vector that outlives it.
        lines = log.Lines();
        EXPECT_EQ(log.Count("Workstation Start"), 1u);
        log.Clear();
        EXPECT_TRUE(log.Lines().empty());
    }
    LogInfo("after");
    const std::vector<LogLine> expected = {
        {spdlog::level::info, "Workstation Start"},
        {spdlog::level::warn, "No Sound found: bell"},
        {spdlog::level::err, "[ZORVIK Logger] Event Log Response 200"},
        {spdlog::level::debug, "detail"},
    };
    // Whole vectors are compared, so an extra "before" or "after", a changed order or a wrong
    // level fails here.
    EXPECT_EQ(lines, expected);
}

TEST(DeviceLog, WritesTheFileInTheDataFolder) {
    testing::TempFolder folder;
    DeviceLog::Start(folder.Path());
    LogInfo("(ZORVIKGames) Saved");
    // The log is stopped before the file is opened, so the test asks nothing about what is on disk
    // while logging still runs.
    DeviceLog::Stop();
    std::ifstream in(folder.Path() / DeviceLog::kFileName);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // A search, not an equality check, leaves open what stands in front of the level tag.
    EXPECT_NE(text.find("[info] (ZORVIKGames) Saved"), std::string::npos) << text;
}

}  // namespace
}  // namespace mg::engine
