// The device log's capture sees exact lines with their levels and stops at
// its end; the URL opener refuses anything but web, mail and store links.
#include "engine/system/DeviceLog.h"
#include "engine/system/LogCapture.h"
#include "engine/system/TempFolder.h"
#include "engine/system/UrlOpener.h"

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
        LogWarning("No Sound found: bell");
        spdlog::error("{} {}", "[ZORVIK Logger] Event Log Response", 200);
        // A debug line is expected in the result too, so the capture must not drop the levels
        // below info.
        spdlog::debug("detail");
        lines = log.Lines();
        EXPECT_EQ(log.Count("Workstation Start"), 1u);
        // Clear() empties the capture without ending it; the copy in lines keeps the four entries
        // for the comparison after the scope.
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
    EXPECT_EQ(lines, expected);
}

TEST(DeviceLog, WritesTheFileInTheDataFolder) {
    testing::TempFolder folder;
    DeviceLog::Start(folder.Path());
    LogInfo("(ZORVIKGames) Saved");
    // Reading starts only after Stop(), when the log is done with the file.
    DeviceLog::Stop();
    std::ifstream in(folder.Path() / DeviceLog::kFileName);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("[info] (ZORVIKGames) Saved"), std::string::npos) << text;
}

TEST(UrlOpener, OpensOnlyWebMailAndStoreLinks) {
    RecordingUrlOpener opener;
    // The last address checks that the scheme is matched without regard to case.
    for (const char* good : {"https://example.org/privacy", "http://x", "mailto:help@example.org",
                             "market://details?id=com.zorvik.marlow", "HTTPS://EXAMPLE.ORG"}) {
        EXPECT_TRUE(opener.Open(good)) << good;
    }
    // The last one has an accepted scheme but carries a line break, so a good scheme alone is not
    // enough; "" and "--help" have no scheme at all.
    for (const char* bad : {"", "file:///etc/passwd", "/usr/bin/xterm", "javascript:alert(1)",
                            "--help", "https://x\n--y"}) {
        // A new capture for each address makes the count of 1 below belong to this refusal alone.
        LogCapture log;
        EXPECT_FALSE(opener.Open(bad)) << bad;
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    // Five addresses were accepted and six refused, so a count of 5 shows that a refused one is
    // not recorded.
    EXPECT_EQ(opener.Opened().size(), 5u);
    // The address is kept as it was given, not turned to lower case.
    EXPECT_EQ(opener.Last(), "HTTPS://EXAMPLE.ORG");
}

}  // namespace
}  // namespace mg::engine
