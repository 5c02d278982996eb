// The commands of a test script, one per line of a .mgs file:
//
//   tap PATH                 a player's tap at the node's place on screen
//   wait SECONDS             run the game this long (while paused: time passes, nothing runs)
//   advance-clock SECONDS    move the wall clock; negative sets it back
//   expect-text PATH "TEXT"  the node's text equals TEXT
//   expect-visible PATH      the node exists and is active in the hierarchy
//   expect-hidden PATH       the node is missing or inactive
//   screenshot FILE          the current frame as a PNG
//   pause / resume           the phone's background and return
//   focus-lost / focus-gained
//   quit                     end the run (the game gets its quit callback)
//   set KEY VALUE            change a setting from here on
//   # ...                    a comment, also after a command
#pragma once

#include <string>
#include <variant>

namespace mg {

struct TapCommand {
    std::string path;
};
struct WaitCommand {
    double seconds = 0.0;
};
struct AdvanceClockCommand {
    double seconds = 0.0;
};
struct ExpectTextCommand {
    std::string path;
    std::string text;
};
struct ExpectVisibleCommand {
    std::string path;
};
struct ExpectHiddenCommand {
    std::string path;
};
struct ScreenshotCommand {
    std::string file;
};
struct PauseCommand {};
struct ResumeCommand {};
struct FocusLostCommand {};
struct FocusGainedCommand {};
struct QuitCommand {};
struct SetCommand {
    std::string key;
    std::string value;
    // A quoted value is always a text; a bare one is read as a number, true,
    // false or null when it is one.
    bool quoted = false;
};

using ScriptAction =
    std::variant<TapCommand, WaitCommand, AdvanceClockCommand, ExpectTextCommand,
                 ExpectVisibleCommand, ExpectHiddenCommand, ScreenshotCommand, PauseCommand,
                 ResumeCommand, FocusLostCommand, FocusGainedCommand, QuitCommand, SetCommand>;

struct ScriptCommand {
    ScriptAction action;
    int line = 0;        // 1-based line in the script file
    std::string source;  // the line as written, for messages
};

}  // namespace mg
