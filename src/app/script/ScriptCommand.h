// The commands of a test script, one per line of a .mgs file:
//
//   tap PATH                 a player's tap at the node's place on screen
//   drag PATH DX DY          a player's drag from the node's place by DX, DY canvas units (y up)
//   wait SECONDS             run the game this long (while paused: time passes, nothing runs)
//   advance-clock SECONDS    move the wall clock; negative sets it back
//   expect-text PATH "TEXT"  the node's text equals TEXT
//   expect-visible PATH      the node exists and is shown
//   expect-hidden PATH       the node exists and is not shown
//   expect-gone PATH         the node does not exist, but its parent does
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
struct DragCommand {
    std::string path;
    // Canvas units, y up: a positive dy drags the finger up the screen.
    float dx = 0.0f;
    float dy = 0.0f;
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
struct ExpectGoneCommand {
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

using ScriptAction = std::variant<TapCommand, DragCommand, WaitCommand, AdvanceClockCommand,
                                  ExpectTextCommand, ExpectVisibleCommand, ExpectHiddenCommand,
                                  ExpectGoneCommand, ScreenshotCommand, PauseCommand, ResumeCommand,
                                  FocusLostCommand, FocusGainedCommand, QuitCommand, SetCommand>;

struct ScriptCommand {
    ScriptAction action;
    int line = 0;        // 1-based line in the script file
    std::string source;  // the line as written, for messages
};

}  // namespace mg
