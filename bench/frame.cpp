// The cost of one frame, App::Step through the headless frame driver, in two
// scenes:
//
//   MainScene   the game's own "Main" scene, reached the way a first start
//               reaches it (boot scene, attribution, the delayed load), over
//               the packaged data and the real core services. Drawn (/1), the
//               frame of the desktop game painted off-screen; not drawn (/0),
//               the frame of a headless run, which skips the render pass.
//   FullNewYorkFrame  the Main scene on a full New York (twelve stations
//               staffed, both managers, 20 + 20 workers), drawn and not, with
//               the allocations a steady frame makes.
//   BusyScene   40 nodes: 20 world sprites, 13 UI texts, 4 UI images, six
//               endless tweens (pulses, a turn, a fade) and three routines (a
//               counter re-rendering its label four times a second, a bob on
//               every frame, a condition wait), drawn with the software
//               renderer: what a screenful of kitchen asks of the engine.
//
// Both draw into the headless view's 450×800 off-screen surface. The event
// server and the country look-up are switched off, so no frame waits on or
// races a network thread; their replies would only be dispatched here anyway.
#include "app/headless/FrameDriver.h"
#include "app/launch/CoreServiceHost.h"
#include "app/scenes/LoadingScene.h"
#include "app/scenes/MainScene.h"
#include "base/SeededRandom.h"
#include "engine/app/App.h"
#include "engine/render/Camera.h"
#include "engine/render/GameView.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/DeviceInfo.h"
#include "engine/system/PreferenceStore.h"
#include "engine/system/Settings.h"
#include "engine/system/Storage.h"
#include "engine/system/VirtualClock.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/game/NotThreadSafePlayerPref.h"
#include "game/look/Palette.h"
#include "game/look/ViewLook.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

// Every allocation of the process is counted, so a benchmark can tell how many
// a frame makes in the steady state.
std::atomic<std::uint64_t> gAllocations{0};

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
// The pair replaces the global one, so malloc and free match; GCC sees only
// the names and warns.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop

namespace {

std::uint64_t AllocationCount() {
    return gAllocations.load(std::memory_order_relaxed);
}

namespace fs = std::filesystem;
namespace engine = mg::engine;
namespace palette = mg::palette;
using engine::Vec2;
using mg::SeededRandom;
using mg::TimePoint;

// The headless view: the desktop window's default size, drawn in software.
engine::GameViewOptions OffscreenView() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    engine::GameViewOptions options;
    options.offscreen = true;
    options.offscreenWidth = 450;
    options.offscreenHeight = 800;
    options.assets = engine::AssetFolder(MARLOWGATE_ASSET_DIR);
    options.audio.openDevice = false;
    return options;
}

// A quit or a pause would leave the loop timing frames that do nothing.
void ExpectEveryFrameRan(benchmark::State& state, std::uint64_t framesRun) {
    if (framesRun != static_cast<std::uint64_t>(state.iterations())) {
        state.SkipWithError("frames stopped running: the app quit or paused");
    }
}

// A data folder of its own, so every run is a first start; removed after.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "marlowgate-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a scratch folder in " + pattern);
        }
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

// The game as the launcher assembles it for a run: the packaged settings, the
// view, the core services over a scratch data folder, the startup scenes. The
// launcher also lists its system services in the app's registry; nothing a
// frame runs looks them up there.
class GameRun {
  public:
    // `prepare` may write a save into the data folder before the game reads it.
    explicit GameRun(const std::function<void(const fs::path&)>& prepare = {})
        : storage_(engine::Storage::Open(folder_.Path()).Value()),
          settings_(BenchSettings()),
          preferences_(storage_),
          device_(engine::DeviceInfo::Detect("bench")),
          clock_(TimePoint(std::chrono::seconds(1'800'000'000)), std::chrono::seconds(0)),
          random_(1),
          view_(std::make_unique<engine::GameView>(app_, OffscreenView())),
          driver_(app_, clock_) {
        mg::DressGameView(*view_);
        if (prepare) {
            prepare(folder_.Path());
        }
        mg::NotThreadSafePlayerPref::Reset();
        host_ = std::make_unique<mg::CoreServiceHost>(mg::CoreServiceHost::Inputs{
            app_, storage_, settings_, preferences_, device_, clock_, random_, view_->GetData()});
        mg::RegisterStartupScenes(app_.Scenes());
        app_.Scenes().LoadSceneNow(mg::kBootSceneName);
    }
    ~GameRun() {
        // Withdrawn before the app tears the scenes down, as in the game.
        host_.reset();
        mg::NotThreadSafePlayerPref::Reset();
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Plays frames until the main scene is live and the loading screen gone.
    bool ReachMain(int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (app_.Scenes().Active().Name() == mg::kMainSceneName && !LoadingScreenShown()) {
                return true;
            }
            driver_.RunFrames(1);
        }
        return false;
    }
    void DrawFrames(bool draw) { app_.SetRenderPass(draw ? &view_->GetSceneRenderer() : nullptr); }
    void Frame() { driver_.RunFrames(1); }
    std::uint64_t FrameCount() const { return app_.Time().frameCount; }

  private:
    static engine::Settings BenchSettings() {
        const engine::AssetFolder assets(MARLOWGATE_ASSET_DIR);
        auto settings = engine::Settings::Load(assets.Resolve(engine::Settings::kFileName), {});
        settings.Set("eventServer.url", "");
        settings.Set("geolocation.url", "");
        return settings;
    }
    bool LoadingScreenShown() {
        auto* screen = app_.Scenes().Active().Find("SceneLoader/LoadingScreen");
        return screen != nullptr && screen->IsActiveInHierarchy();
    }

    ScratchFolder folder_;
    engine::Storage storage_;
    engine::Settings settings_;
    engine::PreferenceStore preferences_;
    engine::DeviceInfo device_;
    engine::VirtualClock clock_;
    SeededRandom random_;
    engine::App app_;
    std::unique_ptr<engine::GameView> view_;
    mg::FrameDriver driver_;
    std::unique_ptr<mg::CoreServiceHost> host_;
};

void BM_MainSceneFrame(benchmark::State& state) {
    GameRun game;
    // Attribution answers after a second, the main scene follows two later.
    if (!game.ReachMain(60 * 20)) {
        state.SkipWithError("the main scene never came up");
        return;
    }
    game.DrawFrames(state.range(0) != 0);
    const std::uint64_t before = game.FrameCount();
    for (auto _ : state) {
        game.Frame();
    }
    ExpectEveryFrameRan(state, game.FrameCount() - before);
}
BENCHMARK(BM_MainSceneFrame)->ArgName("draw")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// --- a full New York ---

// The busy kitchen of the end-to-end tests: all twelve stations bought and
// staffed, both managers hired, twenty workers in each crew.
void CopyBusySave(const fs::path& folder) {
    const fs::path prepared = fs::path(MARLOWGATE_SOURCE_DIR) / "tests/e2e/busy_kitchen.data";
    for (const auto& file : fs::directory_iterator(prepared)) {
        fs::copy_file(file.path(), folder / file.path().filename(),
                      fs::copy_options::overwrite_existing);
    }
}

void BM_FullNewYorkFrame(benchmark::State& state) {
    GameRun game(&CopyBusySave);
    if (!game.ReachMain(60 * 20)) {
        state.SkipWithError("the main scene never came up");
        return;
    }
    game.DrawFrames(state.range(0) != 0);
    // Ten seconds in, every crew is out on the column and every picture and
    // label has been drawn once: the steady state.
    for (int i = 0; i < 600; ++i) {
        game.Frame();
    }
    const std::uint64_t before = game.FrameCount();
    const std::uint64_t allocationsBefore = AllocationCount();
    for (auto _ : state) {
        game.Frame();
    }
    const std::uint64_t frames = game.FrameCount() - before;
    ExpectEveryFrameRan(state, frames);
    state.counters["allocs_per_frame"] =
        frames == 0 ? 0.0
                    : static_cast<double>(AllocationCount() - allocationsBefore) /
                          static_cast<double>(frames);
}
BENCHMARK(BM_FullNewYorkFrame)->ArgName("draw")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// --- the busy scene ---

constexpr std::array<const char*, 5> kDishes = {"twemoji/1f354", "twemoji/1f363", "twemoji/1f32e",
                                                "twemoji/1f355", "twemoji/1f35c"};

// The scene's clockwork: the routines a kitchen runs all the time.
class Clockwork final : public engine::Component {
  public:
    Clockwork(engine::Text& counter, engine::Node& bobber) : counter_(counter), bobber_(bobber) {}

  protected:
    void Start() override {
        StartRoutine(Count());
        StartRoutine(Bob());
        StartRoutine(EveryFourthCount());
    }

  private:
    engine::Routine Count() {
        for (;;) {
            co_await engine::WaitSeconds(0.25);
            ++count_;
            counter_.SetText("$" + std::to_string(count_ * 125));
        }
    }
    engine::Routine Bob() {
        const Vec2 home = bobber_.LocalPosition();
        for (;;) {
            co_await engine::NextFrame();
            const auto t = static_cast<float>(Time().seconds);
            bobber_.SetLocalPosition(home.x, home.y + 0.2f * std::sin(6.0f * t));
        }
    }
    engine::Routine EveryFourthCount() {
        for (;;) {
            co_await engine::WaitUntil([this] { return count_ % 4 == 0; });
            bobber_.SetLocalScale(bobber_.LocalScale().x == 1.0f ? 1.1f : 1.0f);
            co_await engine::WaitFrames(20);
        }
    }

    engine::Text& counter_;
    engine::Node& bobber_;
    int count_ = 0;
};

engine::Node& AddUiRect(engine::Node& parent, const std::string& name, Vec2 centre, Vec2 size) {
    engine::Node& node = parent.CreateChild(name);
    node.AddComponent<engine::UiRect>(size, Vec2{0.0f, 0.0f});
    node.SetLocalPosition(centre);
    return node;
}

// 40 nodes; answers how many, so a change to the layout shows in the output.
int BuildBusyScene(engine::Scene& scene, engine::TweenManager& tweens) {
    int nodes = 0;
    auto count = [&nodes](engine::Node& node) -> engine::Node& {
        ++nodes;
        return node;
    };
    count(scene.CreateNode("Camera")).AddComponent<engine::Camera>(8.0f);

    engine::Node& kitchen = count(scene.CreateNode("Kitchen"));
    std::array<engine::Node*, 20> dishes{};
    for (int i = 0; i < 20; ++i) {
        engine::Node& dish = count(kitchen.CreateChild("Dish" + std::to_string(i)));
        dish.AddComponent<engine::Sprite>(kDishes[i % kDishes.size()], Vec2{1.6f, 1.6f})
            .SetSortingOrder(i);
        dish.SetLocalPosition(-3.0f + 2.0f * static_cast<float>(i % 4),
                              5.0f - 2.2f * static_cast<float>(i / 4));
        dishes[i] = &dish;
    }

    engine::Node& hud = count(scene.CreateNode("Hud"));
    hud.AddComponent<engine::Canvas>();
    engine::Node& panel = count(AddUiRect(hud, "Panel", {360, 1180}, {680, 160}));
    panel.AddComponent<engine::Image>(palette::kPanelCream, palette::kRadiusLarge);
    engine::Node& counterNode = count(AddUiRect(panel, "Cash", {340, 110}, {400, 70}));
    auto& counter = counterNode.AddComponent<engine::Text>("$0", 56.0f);
    counter.SetColor(palette::kCocoa);
    counter.SetOutline(palette::kPanelCreamDark, 2.0f);
    engine::Node& bar = count(AddUiRect(panel, "Bar", {340, 30}, {600, 24}));
    bar.AddComponent<engine::Image>(palette::kMustard, 12.0f);

    std::array<engine::Text*, 12> labels{};
    for (int i = 0; i < 12; ++i) {
        const float x = 120.0f + 240.0f * static_cast<float>(i % 3);
        const float y = 80.0f + 70.0f * static_cast<float>(i / 3);
        engine::Node& label = count(AddUiRect(hud, "Label" + std::to_string(i), {x, y}, {220, 56}));
        labels[i] = &label.AddComponent<engine::Text>("Station " + std::to_string(i + 1), 30.0f);
        labels[i]->SetColor(palette::kCocoa);
        labels[i]->SetShadow(palette::kPanelCreamDark, {0.0f, -3.0f});
    }
    for (int i = 0; i < 2; ++i) {
        engine::Node& badge = count(
            AddUiRect(hud, "Badge" + std::to_string(i), {80.0f + 560.0f * i, 1000.0f}, {96, 96}));
        badge.AddComponent<engine::Image>(kDishes[i]);
    }
    counterNode.AddComponent<Clockwork>(counter, *dishes[0]);

    for (int i = 1; i <= 4; ++i) {
        tweens.Scale(*dishes[i * 4], 1.2f, 0.5).SetLoops(-1, engine::LoopType::Yoyo);
    }
    tweens.Rotate(*dishes[2], 360.0f, 2.0).SetLoops(-1).SetEase(engine::Ease::Linear);
    tweens.Fade(*labels[5], 0.3f, 0.8).SetLoops(-1, engine::LoopType::Yoyo);
    return nodes;
}

void BM_BusySceneFrame(benchmark::State& state) {
    engine::App app;
    engine::GameView view(app, OffscreenView());
    engine::VirtualClock clock(TimePoint(std::chrono::seconds(1'800'000'000)),
                               std::chrono::seconds(0));
    mg::FrameDriver driver(app, clock);
    int nodes = 0;
    app.Scenes().Register("Busy", [&](engine::SceneBuilder& builder) {
        nodes = BuildBusyScene(builder.GetScene(), app.Tweens());
    });
    if (!app.Scenes().LoadSceneNow("Busy")) {
        state.SkipWithError("the busy scene did not load");
        return;
    }
    // A second of warm-up: every picture and label rendered once, every
    // routine past its first wait.
    driver.RunFrames(60);
    const std::uint64_t before = app.Time().frameCount;
    for (auto _ : state) {
        driver.RunFrames(1);
    }
    ExpectEveryFrameRan(state, app.Time().frameCount - before);
    state.counters["nodes"] = nodes;
}
BENCHMARK(BM_BusySceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

// The device log stays at warnings: a start-up logs whole save files, which
// would bury the table, and no steady frame logs anything.
int main(int argc, char** argv) {
    spdlog::set_level(spdlog::level::warn);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
