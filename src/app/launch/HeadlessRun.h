// HeadlessRun: the headless part of a run, once the game is set up: the
// script or the frames, the screenshot, the quit (the game saves as on a real
// exit) and the summary on `out`, in that order.
#pragma once

#include "app/launch/CommandLine.h"
#include "app/script/ScriptCommand.h"

#include <iosfwd>
#include <vector>

namespace mg::engine {
class App;
class GameView;
}  // namespace mg::engine

namespace mg {

struct SystemServices;

// Answers the exit code: 0, or kExitFailure for a failed expectation or a
// screenshot that could not be saved (said on `err`).
int RunHeadless(const LaunchOptions& options, const std::vector<ScriptCommand>& script,
                engine::App& app, engine::GameView& view, SystemServices& services,
                std::ostream& out, std::ostream& err);

}  // namespace mg
