// RunGame in its steps, each one a function below, in the order they run.
// What a step makes lives in RunGame's frame, declared in the order that
// tears it down safely: the game's services go before the view, the view
// before the app, and the app before the system services and the log.
#include "app/launch/GameLauncher.h"

#include "app/launch/CoreServiceHost.h"
#include "app/launch/HeadlessRun.h"
#include "app/launch/RequiredAssets.h"
#include "app/launch/SystemServices.h"
#include "app/scenes/LoadingScene.h"
#include "app/scenes/MainScene.h"
#include "app/script/ScriptParser.h"
#include "engine/app/App.h"
#include "engine/render/GameView.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/DataFolder.h"
#include "engine/system/DeviceLog.h"
#include "engine/system/Settings.h"
#include "engine/system/Storage.h"
#include "game/look/GameSounds.h"
#include "game/look/ViewLook.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>

namespace mg {
namespace {

namespace fs = std::filesystem;

// The pixel size of the headless picture: the desktop window's default.
constexpr int kHeadlessWidth = 450;
constexpr int kHeadlessHeight = 800;
constexpr int kTargetFrameRate = 60;

// The device log's file for the length of a run, closed on every way out.
class LogFileSession {
  public:
    explicit LogFileSession(const fs::path& folder) { engine::DeviceLog::Start(folder); }
    ~LogFileSession() { engine::DeviceLog::Stop(); }
    LogFileSession(const LogFileSession&) = delete;
    LogFileSession& operator=(const LogFileSession&) = delete;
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

// The script's commands (none without a script), read before anything
// starts; null, said on `err`, when it cannot run.
std::optional<std::vector<ScriptCommand>> ReadScript(const LaunchOptions& options,
                                                     std::ostream& err) {
    if (!options.script) {
        return std::vector<ScriptCommand>{};
    }
    auto commands = LoadScript(*options.script);
    if (!commands) {
        err << "marlowgate: " << commands.Message() << "\n";
        return std::nullopt;
    }
    return std::move(commands).Value();
}

// --data-dir, or the per-user folder; null, said on `err`, when unusable.
std::optional<engine::Storage> OpenDataFolder(const LaunchOptions& options, std::ostream& err) {
    auto folder = engine::ResolveDataFolder(options.dataDir);
    if (!folder) {
        err << "marlowgate: " << folder.Message() << "\n";
        return std::nullopt;
    }
    auto storage = engine::Storage::Open(folder.Value());
    if (!storage) {
        err << "marlowgate: " << storage.Message() << "; choose another with --data-dir DIR\n";
        return std::nullopt;
    }
    return std::move(storage).Value();
}

bool AssetsPresent(const engine::AssetFolder& assets, std::ostream& err) {
    if (auto missing = MissingAssetMessage(assets); !missing.empty()) {
        err << "marlowgate: " << missing << "\n";
        return false;
    }
    return true;
}

// The packaged settings under the data folder's config.json.
std::unique_ptr<SystemServices> MakeSystemServices(const LaunchOptions& options,
                                                   const engine::Storage& storage,
                                                   const engine::AssetFolder& assets,
                                                   std::string_view version) {
    auto settings = engine::Settings::Load(assets.Resolve(engine::Settings::kFileName),
                                           storage.Folder() / engine::Settings::kFileName);
    return std::make_unique<SystemServices>(options, storage, std::move(settings), version);
}

// A window, or for a headless run an off-screen surface and no sound
// device; dressed in the game's look. Null, said on `err`, when it fails.
std::unique_ptr<engine::GameView> OpenView(engine::App& app, const LaunchOptions& options,
                                           const engine::AssetFolder& assets, std::ostream& err) {
    if (options.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    }
    engine::GameViewOptions viewOptions;
    viewOptions.offscreen = options.headless;
    viewOptions.offscreenWidth = kHeadlessWidth;
    viewOptions.offscreenHeight = kHeadlessHeight;
    viewOptions.assets = assets;
    viewOptions.audio.openDevice = !options.headless;
    viewOptions.audio.clips = sounds::GameClipTable();
    try {
        auto view = std::make_unique<engine::GameView>(app, viewOptions);
        DressGameView(*view);
        return view;
    } catch (const std::exception& error) {
        err << "marlowgate: cannot open the game's view: " << error.what() << "\n";
        return nullptr;
    }
}

void SetUpApp(engine::App& app, SystemServices& services, engine::GameView& view) {
    services.ProvideTo(app);
    ApplySafeArea(services.settings, view.GetScreen());
    app.SetTargetFrameRate(kTargetFrameRate);
}

// The game's own services; null, said on `err`, when a packaged template
// cannot be read.
std::unique_ptr<CoreServiceHost> StartGameServices(engine::App& app, SystemServices& services,
                                                   engine::GameView& view, std::ostream& err) {
    try {
        return std::make_unique<CoreServiceHost>(CoreServiceHost::Inputs{
            app, services.storage, services.settings, services.preferences, services.device,
            *services.clock, services.random, view.GetData()});
    } catch (const std::exception& error) {
        err << "marlowgate: cannot start the game: " << error.what() << "\n";
        return nullptr;
    }
}

void OpenBootScene(engine::App& app) {
    RegisterStartupScenes(app.Scenes());
    app.Scenes().LoadSceneNow(kBootSceneName);
}

// The desktop loop until the player quits, or the headless run.
int RunToTheEnd(const LaunchOptions& options, const std::vector<ScriptCommand>& script,
                engine::App& app, engine::GameView& view, SystemServices& services,
                std::ostream& out, std::ostream& err) {
    return RunDeliveringQuitOnError(
        app,
        [&] {
            if (options.headless) {
                return RunHeadless(options, script, app, view, services, out, err);
            }
            app.RunRealtime();
            return 0;
        },
        err);
}

void FinishRun(SystemServices& services) {
    if (auto saved = services.preferences.Save(); !saved) {
        spdlog::warn("Preferences were not saved: {}", saved.Message());
    }
    spdlog::info("Marlowgate stopping");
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
    const auto script = ReadScript(options, err);
    if (!script) {
        return kExitUsage;
    }
    const auto storage = OpenDataFolder(options, err);
    if (!storage) {
        return kExitFailure;
    }
    const LogFileSession logFile(storage->Folder());
    spdlog::info("Marlowgate {} starting; data folder {}", version, storage->Folder().string());
    const auto assets = engine::AssetFolder::Default();
    if (!AssetsPresent(assets, err)) {
        return kExitFailure;
    }
    const auto services = MakeSystemServices(options, *storage, assets, version);

    engine::App app;
    const auto view = OpenView(app, options, assets, err);
    if (!view) {
        return kExitFailure;
    }
    SetUpApp(app, *services, *view);
    const auto core = StartGameServices(app, *services, *view, err);
    if (!core) {
        return kExitFailure;
    }
    OpenBootScene(app);

    const int exitCode = RunToTheEnd(options, *script, app, *view, *services, out, err);
    FinishRun(*services);
    return exitCode;
}

}  // namespace mg
