// GameLauncher: everything between the parsed command line and the first
// frame, and the end of the run.
//
// It finds and checks the data folder (an unusable one is one clear message
// and exit code 1, never a crash), starts the device log, loads the settings,
// makes the view (a window, or an off-screen surface for headless runs),
// provides the system services to the app, registers the scenes and opens
// "Loading". Then it hands over to the desktop loop, or runs the headless
// frames or script and prints the run's summary.
//
// Exit codes: 0 a good run, 1 a failed expectation, a start-up problem or an
// unexpected error that stopped the run (after the game heard the quit and
// saved), 2 a malformed script (the command line's own errors never reach here).
#pragma once

#include "app/launch/CommandLine.h"

#include <functional>
#include <iosfwd>
#include <string_view>

namespace mg::engine {
class App;
}

namespace mg {

inline constexpr int kExitFailure = 1;

// Runs the game; `out` receives the headless summary, `err` the one-line
// messages a user must see (the device log goes to stderr separately).
int RunGame(const LaunchOptions& options, std::string_view version, std::ostream& out,
            std::ostream& err);

// Runs the frames of a run (`run` answers the exit code). An exception out of
// them still delivers the quit to the game, so it saves, before the error is
// reported on `err` and kExitFailure answered.
int RunDeliveringQuitOnError(engine::App& app, const std::function<int()>& run, std::ostream& err);

}  // namespace mg
