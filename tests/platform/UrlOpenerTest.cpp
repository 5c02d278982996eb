// The URL opener refuses anything but web, mail and store links.
#include "engine/system/LogCapture.h"
#include "platform/links/UrlOpener.h"

#include <gtest/gtest.h>

namespace mg::platform {
namespace {

using engine::LogCapture;

TEST(UrlOpener, OpensOnlyWebMailAndStoreLinks) {
    RecordingUrlOpener opener;
    // The last link shows that the scheme is matched without regard to case.
    for (const char* good : {"https://example.org/privacy", "http://x", "mailto:help@example.org",
                             "market://details?id=com.zorvik.marlow", "HTTPS://EXAMPLE.ORG"}) {
        EXPECT_TRUE(opener.Open(good)) << good;
    }
    // The last entry has an allowed scheme and is refused for what follows it, a line break.
    for (const char* bad : {"", "file:///etc/passwd", "/usr/bin/xterm", "javascript:alert(1)",
                            "--help", "https://x\n--y"}) {
        // New for each link, so one line means this refusal was logged exactly once.
        LogCapture log;
        EXPECT_FALSE(opener.Open(bad)) << bad;
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    // Refused links leave no trace in the record: the count and the last entry still come from the
    // five good ones.
    EXPECT_EQ(opener.Opened().size(), 5u);
    EXPECT_EQ(opener.Last(), "HTTPS://EXAMPLE.ORG");
}

}  // namespace
}  // namespace mg::platform
