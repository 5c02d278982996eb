// The idle manager's share of a frame's cost. Every cash change recomputes
// the idle cash rate and stamps the time under "sysIdle"; the preference
// file (a small atomic write) follows at most once a second. The clock moves
// a frame per step, so every stamp differs and a due write really happens.
//
//   NetWorthChange   one cash change a frame apart: the rate over the
//                    selected world (a sample three-world economy, Tokyo's 11
//                    stations staffed, both managers hired) and the stamp,
//                    with the write of every sixtieth.
//   SecondOfPlay     60 frames with 20 deliveries, the rate a full crew of 20
//                    delivery workers reaches at top speed.
//   SaveTimeOnly     the stamp and its atomic write, as a pause does.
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

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace {

const mg::Ticks kFrame = std::chrono::duration_cast<mg::Ticks>(std::chrono::microseconds(16'667));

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
        run.clock.Advance(kFrame);
        run.economy->netWorth.Set(std::to_string(++cash));
    }
}
BENCHMARK(NetWorthChange)->Unit(benchmark::kMicrosecond);

void SecondOfPlay(benchmark::State& state) {
    IdleRun run;
    int cash = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < 60; ++frame) {
            run.clock.Advance(kFrame);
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
        run.clock.Advance(kFrame);
        run.manager->SaveTime();
    }
}
BENCHMARK(SaveTimeOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
