#include "app/launch/HeadlessRun.h"

#include "app/headless/FrameDriver.h"
#include "app/headless/RecordsSummary.h"
#include "app/headless/ViewProbe.h"
#include "app/launch/GameLauncher.h"
#include "app/launch/SystemServices.h"
#include "app/script/ScriptRunner.h"
#include "engine/app/App.h"
#include "engine/render/GameView.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/LocalTime.h"
#include "game/game/CoreServices.h"
#include "game/game/Game.h"

#include <cstdio>
#include <ostream>

namespace mg {
namespace {

// A headless run told nothing else lasts one second.
constexpr int kDefaultHeadlessFrames = 60;

// Answers whether the script got to its end (or its quit).
bool PlayScript(const LaunchOptions& options, const std::vector<ScriptCommand>& script,
                FrameDriver& driver, ViewProbe& probe, engine::GameView& view,
                SystemServices& services, std::ostream& err) {
    ScriptRunner runner(driver, services.settings, probe, options.script->filename().string(),
                        [&](std::string_view key) {
                            if (key.starts_with("safeArea")) {
                                ApplySafeArea(services.settings, view.GetScreen());
                            }
                        });
    const auto outcome = runner.Run(script);
    if (outcome.Failed()) {
        err << "marlowgate: " << outcome.message << "\n";
        return false;
    }
    return true;
}

void RunFramesAskedFor(const LaunchOptions& options, FrameDriver& driver) {
    const int frames = options.frames    ? *options.frames
                       : options.seconds ? driver.FramesFor(*options.seconds)
                                         : kDefaultHeadlessFrames;
    driver.RunFrames(frames);
}

bool SaveScreenshot(const LaunchOptions& options, ViewProbe& probe, std::ostream& err) {
    if (!options.screenshot) {
        return true;
    }
    if (auto saved = probe.Screenshot(*options.screenshot); !saved) {
        err << "marlowgate: " << saved.Message() << "\n";
        return false;
    }
    return true;
}

void PrintSummary(std::ostream& out, engine::App& app, const SystemServices& services) {
    const auto& time = app.Time();
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", time.seconds);
    out << "Marlowgate headless run\n"
        << "Frames: " << time.frameCount << "\n"
        << "Game time: " << seconds << " s\n"
        << "Scene: " << app.Scenes().Active().Name() << "\n";
    const auto now = services.clock->Now();
    out << "Clock: " << engine::FormatIsoLocal(now, services.clock->UtcOffsetAt(now)) << "\n"
        << services.summary.Format();
    // Headless runs open no browser; the last link asked for shows here.
    if (const auto* recorded =
            dynamic_cast<const platform::RecordingUrlOpener*>(services.urls.get());
        recorded != nullptr && !recorded->Last().empty()) {
        out << "Last URL: " << recorded->Last() << "\n";
    }
}

// The game hears a quit as on a real exit (it saves), unless the script
// already quit; then the summary reports where the game got to.
void EndRun(engine::App& app, SystemServices& services, std::ostream& out) {
    app.RequestQuit();
    if (const auto* core = app.Services().Find<CoreServices>()) {
        SummariseProgress(Game::Instance() != nullptr, core->records, services.storage,
                          services.summary);
    }
    PrintSummary(out, app, services);
}

}  // namespace

int RunHeadless(const LaunchOptions& options, const std::vector<ScriptCommand>& script,
                engine::App& app, engine::GameView& view, SystemServices& services,
                std::ostream& out, std::ostream& err) {
    FrameDriver driver(app, *services.virtualClock);
    // Nothing in the game reads what was drawn, and drawing in software is
    // nearly all of a headless frame's cost, so a headless run draws only
    // when a picture is asked for: the same state, hundreds of times faster.
    app.SetRenderPass(nullptr);
    ViewProbe probe(app, view);
    bool good = true;
    if (options.script) {
        good = PlayScript(options, script, driver, probe, view, services, err);
    } else {
        RunFramesAskedFor(options, driver);
    }
    good = SaveScreenshot(options, probe, err) && good;
    EndRun(app, services, out);
    return good ? 0 : kExitFailure;
}

}  // namespace mg
