// Frame update time while the game logs events fast, against an event
// server on 127.0.0.1 that is up (200 at once), down (nobody listens),
// failing (500) or silent (accepts and never answers). Each frame logs
// kEventsPerFrame events and dispatches the HTTP client's answers, as the
// game's frame does (through the main-loop queue); the frame's own work is otherwise empty, so what
// is measured is what event logging costs a frame. Reported per server: the median, 99th percentile
// and longest frame, in microseconds.
//
//   build/bench/events --benchmark_counters_tabular=true
#include "engine/app/App.h"
#include "game/analytics/EventLogger.h"
#include "game/game/NotThreadSafePlayerPref.h"
#include "platform/http/CurlHttpClient.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <spdlog/sinks/null_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kEventsPerFrame = 10;
constexpr int kFrames = 3000;

enum Server { kUp, kDown, kError500, kSilent };

class EventServer {
  public:
    explicit EventServer(Server how) {
        if (how == kDown) {
            url_ = "http://127.0.0.1:9/";  // the discard port: nobody listens
            return;
        }
        server_.set_keep_alive_max_count(1);
        server_.Post(".*", [this, how](const httplib::Request&, httplib::Response& res) {
            if (how == kSilent) {
                while (!stopping_) {
                    std::this_thread::sleep_for(5ms);
                }
                return;
            }
            res.status = how == kError500 ? 500 : 200;
        });
        const int port = server_.bind_to_any_port("127.0.0.1");
        url_ = "http://127.0.0.1:" + std::to_string(port) + "/";
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) {
            std::this_thread::sleep_for(1ms);
        }
    }
    ~EventServer() {
        stopping_ = true;
        if (thread_.joinable()) {
            server_.stop();
            thread_.join();
        }
    }
    const std::string& Url() const { return url_; }

  private:
    httplib::Server server_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::string url_;
};

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[at];
}

void BM_FrameWhileLoggingEvents(benchmark::State& state) {
    const auto how = static_cast<Server>(state.range(0));
    // The log lines are formatted as in the game, then dropped: a terminal
    // would measure itself.
    auto quiet =
        std::make_shared<spdlog::logger>("bench", std::make_shared<spdlog::sinks::null_sink_mt>());
    quiet->set_level(spdlog::level::info);
    const auto previous = spdlog::default_logger();
    spdlog::set_default_logger(quiet);

    EventServer server(how);
    mg::engine::App app;
    // Answers come back through the app's main-loop queue, which each frame drains.
    mg::platform::CurlHttpClient http(app.MainLoop());
    mg::NotThreadSafePlayerPref::Reset();
    mg::EventLogger::Reset();
    mg::EventLogger::Configure({&http, server.Url(), 1s, nullptr});
    mg::EventLogger::SetGame("marlowgate");
    auto logging = app.FrameUpdates().Connect([](double) {
        for (int i = 0; i < kEventsPerFrame; ++i) {
            mg::EventLogger::LogEvent("NetWorth", "", 0.0f, "1.23 K");
        }
    });

    std::vector<double> frames;
    frames.reserve(kFrames);
    for (auto _ : state) {
        const auto began = Clock::now();
        app.Step(1.0 / 60.0);
        frames.push_back(std::chrono::duration<double, std::micro>(Clock::now() - began).count());
    }
    state.counters["median_us"] = Percentile(frames, 0.5);
    state.counters["p99_us"] = Percentile(frames, 0.99);
    state.counters["max_us"] = *std::max_element(frames.begin(), frames.end());
    state.counters["waiting"] = static_cast<double>(mg::EventLogger::Waiting());

    logging.Reset();
    mg::EventLogger::Reset();
    spdlog::set_default_logger(previous);
}

const bool kRegistered = [] {
    for (const auto& [name, how] : {std::pair{"up", kUp}, std::pair{"down", kDown},
                                    std::pair{"500", kError500}, std::pair{"silent", kSilent}}) {
        benchmark::RegisterBenchmark((std::string("FrameWhileLoggingEvents/") + name).c_str(),
                                     BM_FrameWhileLoggingEvents)
            ->Arg(how)
            ->Iterations(kFrames)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
