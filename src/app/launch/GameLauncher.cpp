#include "app/launch/GameLauncher.h"

#include "app/headless/FrameDriver.h"
#include "app/headless/RecordsSummary.h"
#include "app/headless/RunSummary.h"
#include "app/headless/ViewProbe.h"
#include "app/launch/CoreServiceHost.h"
#include "app/scenes/LoadingScene.h"
#include "app/scenes/MainScene.h"
#include "app/script/ScriptParser.h"
#include "app/script/ScriptRunner.h"
#include "base/SeededRandom.h"
#include "engine/app/App.h"
#include "engine/render/GameView.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/DataFolder.h"
#include "engine/system/DeviceInfo.h"
#include "engine/system/DeviceLog.h"
#include "engine/system/LocalTime.h"
#include "engine/system/PreferenceStore.h"
#include "engine/system/Settings.h"
#include "engine/system/Storage.h"
#include "engine/system/SystemClock.h"
#include "engine/system/VirtualClock.h"
#include "game/game/CoreServices.h"
#include "game/look/GameSounds.h"
#include "game/look/ViewLook.h"
#include "platform/links/UrlOpener.h"
#include "platform/notifications/RecordingLocalNotifications.h"
#include "simulation/visuals/PictureAliases.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <array>
#include <fstream>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>

namespace mg {
namespace {

namespace fs = std::filesystem;

// The pixel size of the headless picture: the desktop window's default.
constexpr int kHeadlessWidth = 450;
constexpr int kHeadlessHeight = 800;
// A headless run told nothing else lasts one second.
constexpr int kDefaultHeadlessFrames = 60;
constexpr int kTargetFrameRate = 60;

// Files without which the game cannot look right: the settings, the three
// weights of the font, the loading screen's picture and every picture the
// kitchen names. Checked before a window opens, so the message names the
// file and how to get it back rather than a picture quietly missing later.
constexpr std::array<std::string_view, 5> kRequiredAssets = {
    "config.json", "fonts/Quicksand-Regular.ttf", "fonts/Quicksand-Medium.ttf",
    "fonts/Quicksand-Bold.ttf", "twemoji/1f354.svg"};

std::string MissingMessage(const engine::AssetFolder& assets, const std::string& relative) {
    const fs::path path = assets.Resolve(relative);
    std::error_code ignored;
    if (fs::exists(path, ignored)) {
        return {};
    }
    return "missing " + path.string() + ": " + engine::AssetFolder::InstallHint(relative);
}

std::string MissingAssetMessage(const engine::AssetFolder& assets) {
    for (const auto relative : kRequiredAssets) {
        if (auto missing = MissingMessage(assets, std::string(relative)); !missing.empty()) {
            return missing;
        }
    }
    for (const PictureAlias& alias : KitchenPictureAliases()) {
        if (auto missing = MissingMessage(assets, std::string(alias.file) + ".svg");
            !missing.empty()) {
            return missing;
        }
    }
    return {};
}

void ApplySafeArea(const engine::Settings& settings, engine::Screen& screen) {
    screen.SetSafeAreaInsets(static_cast<float>(settings.GetDouble("safeArea.top", 0.0)),
                             static_cast<float>(settings.GetDouble("safeArea.bottom", 0.0)));
}

std::uint32_t SeedFor(const engine::Settings& settings, bool headless) {
    // Headless runs draw the same numbers every time unless told otherwise.
    if (settings.Has("randomSeed") || headless) {
        return static_cast<std::uint32_t>(settings.GetInt("randomSeed", 1));
    }
    return std::random_device{}();
}

// The device log's file for the length of a run, closed on every way out.
class LogFileSession {
  public:
    explicit LogFileSession(const fs::path& folder) { engine::DeviceLog::Start(folder); }
    ~LogFileSession() { engine::DeviceLog::Stop(); }
    LogFileSession(const LogFileSession&) = delete;
    LogFileSession& operator=(const LogFileSession&) = delete;
};

// The services every run has, owned here for the length of the run.
struct SystemServices {
    SystemServices(const LaunchOptions& options, const engine::Storage& dataFolder,
                   engine::Settings loadedSettings, std::string_view version)
        : storage(dataFolder),
          settings(std::move(loadedSettings)),
          preferences(dataFolder),
          device(engine::DeviceInfo::Detect(version)),
          random(SeedFor(settings, options.headless)) {
        if (options.headless) {
            const auto start =
                options.now ? engine::LocalToUtc(*options.now) : engine::SystemClock{}.Now();
            auto virtualOne = std::make_unique<engine::VirtualClock>(start);
            virtualClock = virtualOne.get();
            clock = std::move(virtualOne);
            urls = std::make_unique<platform::RecordingUrlOpener>();
        } else {
            clock = std::make_unique<engine::SystemClock>();
            urls = std::make_unique<platform::SystemUrlOpener>();
        }
    }

    void ProvideTo(engine::App& app) {
        auto& services = app.Services();
        services.Provide(storage);
        services.Provide(settings);
        services.Provide(preferences);
        services.Provide(device);
        services.Provide(*clock);
        if (virtualClock != nullptr) {
            services.Provide(*virtualClock);
        }
        services.Provide<Random>(random);
        services.Provide(*urls);
        services.Provide(summary);
        services.Provide<platform::LocalNotifications>(notifications);
    }

    engine::Storage storage;
    engine::Settings settings;
    engine::PreferenceStore preferences;
    engine::DeviceInfo device;
    SeededRandom random;
    std::unique_ptr<WallClock> clock;
    // Set in headless runs, where the clock is virtual.
    engine::VirtualClock* virtualClock = nullptr;
    std::unique_ptr<platform::UrlOpener> urls;
    // A desktop has no notification tray: the stand-in keeps what a phone would.
    platform::RecordingLocalNotifications notifications;
    RunSummary summary;
};

Result<std::vector<ScriptCommand>> LoadScript(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return Status::Failure("cannot read the script " + file.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseScript(text.str(), file.filename().string());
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

// The headless part of a run: frames or a script, the screenshot, the
// summary. Answers the exit code.
int RunHeadless(const LaunchOptions& options, const std::vector<ScriptCommand>& script,
                engine::App& app, engine::GameView& view, SystemServices& services,
                std::ostream& out, std::ostream& err) {
    FrameDriver driver(app, *services.virtualClock);
    // Nothing in the game reads what was drawn, and drawing in software is
    // nearly all of a headless frame's cost, so a headless run draws only
    // when a picture is asked for: the same state, hundreds of times faster.
    app.SetRenderPass(nullptr);
    ViewProbe probe(app, view);
    int exitCode = 0;
    if (options.script) {
        ScriptRunner runner(driver, services.settings, probe, options.script->filename().string(),
                            [&](std::string_view key) {
                                if (key.starts_with("safeArea")) {
                                    ApplySafeArea(services.settings, view.GetScreen());
                                }
                            });
        const auto outcome = runner.Run(script);
        if (outcome.Failed()) {
            err << "marlowgate: " << outcome.message << "\n";
            exitCode = kExitFailure;
        }
    } else {
        const int frames = options.frames    ? *options.frames
                           : options.seconds ? driver.FramesFor(*options.seconds)
                                             : kDefaultHeadlessFrames;
        driver.RunFrames(frames);
    }
    if (options.screenshot) {
        if (auto saved = probe.Screenshot(*options.screenshot); !saved) {
            err << "marlowgate: " << saved.Message() << "\n";
            exitCode = kExitFailure;
        }
    }
    // The game hears a quit as on a real exit (it saves), unless the script
    // already quit.
    app.RequestQuit();
    if (const auto* core = app.Services().Find<CoreServices>()) {
        SummariseRecords(core->records, services.summary);
    }
    PrintSummary(out, app, services);
    return exitCode;
}

}  // namespace

int RunDeliveringQuitOnError(engine::App& app, const std::function<int()>& run, std::ostream& err) {
    try {
        return run();
    } catch (const std::exception& error) {
        spdlog::error("The run stopped on an unexpected error: {}", error.what());
        // The game saves on the quit: whatever the player did since the last
        // save survives the bug that ended the run.
        try {
            app.RequestQuit();
        } catch (const std::exception& quitError) {
            spdlog::error("The quit after the error failed too: {}", quitError.what());
        }
        err << "marlowgate: stopped by an unexpected error: " << error.what() << "\n";
        return kExitFailure;
    }
}

int RunGame(const LaunchOptions& options, std::string_view version, std::ostream& out,
            std::ostream& err) {
    // A script that cannot run is reported before anything starts.
    std::vector<ScriptCommand> script;
    if (options.script) {
        auto commands = LoadScript(*options.script);
        if (!commands) {
            err << "marlowgate: " << commands.Message() << "\n";
            return kExitUsage;
        }
        script = std::move(commands).Value();
    }
    auto folder = engine::ResolveDataFolder(options.dataDir);
    if (!folder) {
        err << "marlowgate: " << folder.Message() << "\n";
        return kExitFailure;
    }
    auto storage = engine::Storage::Open(folder.Value());
    if (!storage) {
        err << "marlowgate: " << storage.Message() << "; choose another with --data-dir DIR\n";
        return kExitFailure;
    }
    const LogFileSession logFile(storage.Value().Folder());
    spdlog::info("Marlowgate {} starting; data folder {}", version,
                 storage.Value().Folder().string());

    const auto assets = engine::AssetFolder::Default();
    if (auto missing = MissingAssetMessage(assets); !missing.empty()) {
        err << "marlowgate: " << missing << "\n";
        return kExitFailure;
    }
    auto settings = engine::Settings::Load(assets.Resolve(engine::Settings::kFileName),
                                           storage.Value().Folder() / engine::Settings::kFileName);
    auto services =
        std::make_unique<SystemServices>(options, storage.Value(), std::move(settings), version);

    if (options.headless) {
        // No window and no sound device: the same game, drawn off-screen.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    }
    engine::App app;
    engine::GameViewOptions viewOptions;
    viewOptions.offscreen = options.headless;
    viewOptions.offscreenWidth = kHeadlessWidth;
    viewOptions.offscreenHeight = kHeadlessHeight;
    viewOptions.assets = assets;
    viewOptions.audio.openDevice = !options.headless;
    viewOptions.audio.clips = sounds::GameClipTable();
    std::unique_ptr<engine::GameView> view;
    try {
        view = std::make_unique<engine::GameView>(app, viewOptions);
        DressGameView(*view);
    } catch (const std::exception& error) {
        err << "marlowgate: cannot open the game's view: " << error.what() << "\n";
        return kExitFailure;
    }
    services->ProvideTo(app);
    ApplySafeArea(services->settings, view->GetScreen());
    app.SetTargetFrameRate(kTargetFrameRate);

    // The game's own services: declared after the app, so they are withdrawn
    // before the app tears the last scene down.
    std::unique_ptr<CoreServiceHost> core;
    try {
        core = std::make_unique<CoreServiceHost>(CoreServiceHost::Inputs{
            app, services->storage, services->settings, services->preferences, services->device,
            *services->clock, services->random, view->GetData()});
    } catch (const std::exception& error) {
        err << "marlowgate: cannot start the game: " << error.what() << "\n";
        return kExitFailure;
    }
    RegisterStartupScenes(app.Scenes());
    app.Scenes().LoadSceneNow(kBootSceneName);

    const int exitCode = RunDeliveringQuitOnError(
        app,
        [&] {
            if (options.headless) {
                return RunHeadless(options, script, app, *view, *services, out, err);
            }
            app.RunRealtime();
            return 0;
        },
        err);
    if (auto saved = services->preferences.Save(); !saved) {
        spdlog::warn("Preferences were not saved: {}", saved.Message());
    }
    spdlog::info("Marlowgate stopping");
    return exitCode;
}

}  // namespace mg
