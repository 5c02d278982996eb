// The command line: the options a run gets, and for everything else the one
// line and the exit code a user sees.
#include "app/launch/CommandLine.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

// The fixed version string is what the version test expects to find in the output.
CommandLineResult Parse(std::vector<std::string> args) {
    return ParseCommandLine(args, "1.2.3");
}

TEST(CommandLine, HeadlessOptions) {
    const auto result = Parse({"--headless", "--frames", "120", "--screenshot", "shot.png",
                               "--data-dir", "/tmp/d", "--now", "2026-12-23T09:30:00"});
    ASSERT_TRUE(result.options) << result.err;
    const auto& options = *result.options;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 120);
    // A length not given stays unset rather than becoming 0, so the two ways to set one can be
    // told apart.
    EXPECT_FALSE(options.seconds);
    EXPECT_EQ(options.screenshot, "shot.png");
    EXPECT_EQ(options.dataDir, "/tmp/d");
    ASSERT_TRUE(options.now);
    // The extra parentheses keep the macro from splitting the braced value at its commas.
    EXPECT_EQ(*options.now, (engine::LocalDateTime{2026, 12, 23, 9, 30, 0}));

    // Zero still counts as a given length, so it clashes with the script as any other number
    // would.
    const auto scripted = Parse({"--headless", "--script=run.mgs", "--seconds", "0"});
    EXPECT_FALSE(scripted.options) << "a script and a run length exclude each other";
    const auto plain = Parse({});
    ASSERT_TRUE(plain.options);
    EXPECT_FALSE(plain.options->headless);
    EXPECT_FALSE(plain.options->dataDir);
}

TEST(CommandLine, HelpAndVersionPrintAndExitZero) {
    const auto help = Parse({"--help"});
    EXPECT_FALSE(help.options);
    EXPECT_EQ(help.exitCode, 0);
    for (const char* flag : {"--headless", "--frames", "--seconds", "--screenshot", "--script",
                             "--now", "--data-dir", "--version"}) {
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
    }
    const auto version = Parse({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "Marlowgate 1.2.3\n");
}

TEST(CommandLine, BadInputIsOneLineNamingItAndExitTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // Each row pairs a bad command line with words its message must contain. 1e9 is a readable
    // number but out of range, and 2026-02-30 has the right shape but February has no such day.
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--headless", "--frames", "many"}, "many"},
        {{"--headless", "--frames", "-1"}, "--frames"},
        {{"--headless", "--seconds", "inf"}, "--seconds"},
        {{"--headless", "--seconds", "1e9"}, "from 0 to 1000000"},
        {{"--frames", "10"}, "--headless"},
        {{"--headless", "--frames", "1", "--seconds", "1"}, "--seconds"},
        {{"--headless", "--now", "tomorrow"}, "'tomorrow' is not a local time"},
        {{"--headless", "--now", "2026-02-30T10:00:00"}, "no such date"},
        {{"--data-dir"}, "--data-dir"},
    };
    for (const auto& c : cases) {
        // The last argument labels a failure, so each row needs at least one.
        SCOPED_TRACE(c.args.back());
        const auto result = Parse(c.args);
        EXPECT_FALSE(result.options);
        EXPECT_EQ(result.exitCode, kExitUsage);
        EXPECT_NE(result.err.find(c.mentions), std::string::npos) << result.err;
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        EXPECT_EQ(result.err.rfind("marlowgate: ", 0), 0u) << result.err;
        // The first line break must be the last character. An empty message would also pass, as
        // npos equals 0 - 1, so the prefix test above is needed too.
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "exactly one line";
    }
}

}  // namespace
}  // namespace mg
