// Script parsing: every command form, quoting and comments, and one message
// naming file, line and reason for each kind of malformed line.
#include "app/script/ScriptParser.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

TEST(ScriptParser, ReadsEveryCommand) {
    const auto parsed = ParseScript(R"(# a first session
tap Main/Workstation0/Buy
wait 2.5   # let it cook
advance-clock -3600
expect-text TopBar/NetWorth "1.5 K \"cash\" # not a comment"
expect-visible Main/Panel
	expect-hidden Main/Dialog
screenshot out.png
pause
resume
focus-lost
focus-gained
set ads.fill noBid
set support.mail "two words"
quit
drag MainCamera -12.5 300
expect-gone Main/Dialog
)",
                                    "first.mgs");
    ASSERT_TRUE(parsed) << parsed.Message();
    const auto& commands = parsed.Value();
    // The count has to stop the test when it is wrong, because the checks below index up to 15.
    // After that, `std::get` throws `std::bad_variant_access` if a line was parsed into another
    // command type.
    ASSERT_EQ(commands.size(), 16u);

    EXPECT_EQ(std::get<TapCommand>(commands[0].action).path, "Main/Workstation0/Buy");
    EXPECT_EQ(commands[0].line, 2);
    EXPECT_DOUBLE_EQ(std::get<WaitCommand>(commands[1].action).seconds, 2.5);
    // `source` keeps the line as written, trailing comment included, while the parsed seconds come
    // from the part before the `#`.
    EXPECT_EQ(commands[1].source, "wait 2.5   # let it cook");
    EXPECT_DOUBLE_EQ(std::get<AdvanceClockCommand>(commands[2].action).seconds, -3600);
    const auto& expectText = std::get<ExpectTextCommand>(commands[3].action);
    EXPECT_EQ(expectText.path, "TopBar/NetWorth");
    // Inside quotes, `\"` becomes a plain quote and `#` is ordinary text, so the comment rule must
    // not cut this line short.
    EXPECT_EQ(expectText.text, "1.5 K \"cash\" # not a comment");
    EXPECT_EQ(std::get<ExpectVisibleCommand>(commands[4].action).path, "Main/Panel");
    // This line starts with a tab in the script, so leading white space must not become part of
    // the command word.
    EXPECT_EQ(std::get<ExpectHiddenCommand>(commands[5].action).path, "Main/Dialog");
    EXPECT_EQ(std::get<ScreenshotCommand>(commands[6].action).file, "out.png");
    EXPECT_TRUE(std::holds_alternative<PauseCommand>(commands[7].action));
    EXPECT_TRUE(std::holds_alternative<ResumeCommand>(commands[8].action));
    EXPECT_TRUE(std::holds_alternative<FocusLostCommand>(commands[9].action));
    EXPECT_TRUE(std::holds_alternative<FocusGainedCommand>(commands[10].action));
    const auto& bare = std::get<SetCommand>(commands[11].action);
    EXPECT_EQ(bare.key, "ads.fill");
    EXPECT_EQ(bare.value, "noBid");
    // `quoted` tells `set k 44` from `set k "44"`. The quotes themselves are gone from `value`, so
    // this flag is the one trace of how the value was written.
    EXPECT_FALSE(bare.quoted);
    const auto& quoted = std::get<SetCommand>(commands[12].action);
    EXPECT_EQ(quoted.value, "two words");
    EXPECT_TRUE(quoted.quoted);
    EXPECT_TRUE(std::holds_alternative<QuitCommand>(commands[13].action));
    EXPECT_EQ(commands[13].line, 15);
    const auto& drag = std::get<DragCommand>(commands[14].action);
    EXPECT_EQ(drag.path, "MainCamera");
    EXPECT_FLOAT_EQ(drag.dx, -12.5f);
    EXPECT_FLOAT_EQ(drag.dy, 300.0f);
    EXPECT_EQ(std::get<ExpectGoneCommand>(commands[15].action).path, "Main/Dialog");
}

TEST(ScriptParser, EmptyTextAndCommentsAreNoCommands) {
    // The third line ends in `\r\n`. The carriage return has to count as white space, or a blank
    // line from a file with such line ends would be taken for an unknown command.
    const auto parsed = ParseScript("\n# only\n   \r\n\t# comments\n", "empty.mgs");
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(parsed.Value().empty());
}

TEST(ScriptParser, MalformedLinesNameFileLineAndReason) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // Beyond wrong argument counts, the table pins some finer rules. Command words are
    // case-sensitive and may not be quoted. A number must use up its whole word, so `1.5s` fails,
    // and `inf` and `nan` are refused although common number parsers accept them. Quoting turns
    // `"60"` into text, so it is no number either.
    const Case cases[] = {
        {"jump Main/Button", "unknown command 'jump'"},
        {"Tap Main/Button", "unknown command 'Tap'"},
        {"tap", "expected 'tap PATH'"},
        {"tap a b", "expected 'tap PATH'"},
        {"wait soon", "'soon' is not a number of seconds"},
        {"wait 1.5s", "'1.5s' is not a number of seconds"},
        {"wait -1", "cannot wait a negative time"},
        {"wait inf", "'inf' is not a number of seconds"},
        {"wait 1e9", "cannot wait more than 1000000 seconds"},
        {"advance-clock", "expected 'advance-clock SECONDS'"},
        // The wall clock cannot hold such jumps; one bound for every seconds argument.
        {"advance-clock 1e300", "cannot move the clock by more than 1000000 seconds at a time"},
        {"advance-clock -1000001", "cannot move the clock by more than 1000000 seconds at a time"},
        {"advance-clock \"60\"", "'60' is not a number of seconds"},
        {"drag Main/List 0", "expected 'drag PATH DX DY'"},
        {"drag Main/List up 10", "'up' is not a distance in canvas units"},
        {"drag Main/List 0 nan", "'nan' is not a distance in canvas units"},
        {"expect-gone", "expected 'expect-gone PATH'"},
        {"expect-text Main/Count Taps", "expected 'expect-text PATH \"TEXT\"'"},
        {"expect-text Main/Count \"Taps", "a quoted text is not closed"},
        {"expect-visible", "expected 'expect-visible PATH'"},
        {"screenshot", "expected 'screenshot FILE'"},
        {"pause now", "expected 'pause'"},
        {"quit 0", "expected 'quit'"},
        {"set ads.fill", "expected 'set KEY VALUE'"},
        {"set eventServer..url x",
         "'eventServer..url' is not a setting key (names joined by single dots)"},
        {"set .url x", "'.url' is not a setting key (names joined by single dots)"},
        {"\"tap\" Main", "unknown command 'tap'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The header puts the bad line at 2, which shows that comment lines are counted. The good
        // `quit` after it must not rescue the parse: one bad line fails the whole script and no
        // commands come back.
        const auto parsed = ParseScript(std::string("# header\n") + c.line + "\nquit\n", "bad.mgs");
        ASSERT_FALSE(parsed);
        // The whole message is compared, so the quoted line must appear exactly as written, with
        // its own quotes. For `"tap" Main` the line keeps the quotes while the reason names the
        // bare word `tap`.
        EXPECT_EQ(parsed.Message(),
                  std::string("bad.mgs:2: malformed line '") + c.line + "': " + c.reason);
    }
}

}  // namespace
}  // namespace mg
