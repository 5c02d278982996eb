// The idle manager's share of a frame's cost. Every cash change recomputes
// the idle cash rate and stores the time under "sysIdle", flushing the
// preference file at once (a crash must not turn into a false absence), so
// a busy kitchen pays for one small atomic file write per delivery.
//
//   NetWorthChange   one cash change: the rate over the selected world (a
//                    sample three-world economy, Tokyo's 11 stations staffed,
//                    both managers hired) and the flushed "sysIdle".
//   SecondOfPlay     60 frames with 20 deliveries, the rate a full crew of 20
//                    delivery workers reaches at top speed.
//   SaveTimeOnly     the flush alone.
#include "../tests/data/records/SampleEconomy.h"
#include "TestClock.h"
#include "data/records/GameSettings.h"
#include "data/time/TimeStamp.h"
#include "engine/app/App.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/PreferenceStore.h"
#include "engine/system/Storage.h"
#include "idle/IdleManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

struct IdleRun {
    IdleRun() : folder(std::filesystem::temp_directory_path() / "mg-bench-idle") {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        preferences = std::make_unique<mg::engine::PreferenceStore>(
            mg::engine::Storage::Open(folder).Value());
        settings.maxIdleMinutes = 480;
        settings.NextDayRewardState = mg::NotificationState::Received;  // no reminder to reschedule
        app.Scenes().Register("Idle", [](mg::engine::SceneBuilder&) {});
        app.Scenes().LoadSceneNow("Idle");
        mg::engine::Node& node = app.ActiveScene().CreateNode("IdleManager");
        manager = &node.AddComponent<mg::IdleManager>(*economy, settings, *preferences, clock);
        app.Step(1.0 / 60.0);
    }
    ~IdleRun() { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    std::shared_ptr<mg::Economy> economy = mg::test::SampleEconomy();
    mg::GameSettings settings;
    mg::test::TestClock clock{mg::TimeStamp::kEarliest + mg::Ticks{639'000'000'000'000'000}};
    std::unique_ptr<mg::engine::PreferenceStore> preferences;
    mg::engine::App app{mg::engine::AppOptions{.pollSdlEvents = false}};
    mg::IdleManager* manager = nullptr;
};

void NetWorthChange(benchmark::State& state) {
    IdleRun run;
    int cash = 0;
    for (auto _ : state) {
        run.economy->netWorth.Set(std::to_string(++cash));
    }
}
BENCHMARK(NetWorthChange)->Unit(benchmark::kMicrosecond);

void SecondOfPlay(benchmark::State& state) {
    IdleRun run;
    int cash = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < 60; ++frame) {
            if (frame % 3 == 0) {
                run.economy->netWorth.Set(std::to_string(++cash));
            }
            run.app.Step(1.0 / 60.0);
        }
    }
}
BENCHMARK(SecondOfPlay)->Unit(benchmark::kMillisecond);

void SaveTimeOnly(benchmark::State& state) {
    IdleRun run;
    for (auto _ : state) {
        run.manager->SaveTime();
    }
}
BENCHMARK(SaveTimeOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
