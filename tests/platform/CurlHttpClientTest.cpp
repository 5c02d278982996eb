// The real client against a real server on the loopback interface: bodies and
// headers as sent, answers handed back only through the main-loop queue, order
// kept, and every failure reported rather than hung on.
//
// Nothing here waits on the clock: a server that must not answer yet blocks on
// a gate the test opens, and the test waits for events (a request arriving, a
// callback running) rather than for time to pass.
#include "engine/app/MainLoopQueue.h"
#include "platform/LoopbackServer.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/http/HttpTimeout.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace mg::platform {
namespace {

using namespace std::chrono_literals;
using mg::testing::LoopbackServer;

// A one-way latch between the test and the server's handler threads: Wait
// blocks until Open, which may be called any number of times.
class Gate {
  public:
    void Open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }
    void Wait() {
        std::unique_lock lock(mutex_);
        opened_.wait(lock, [this] { return open_; });
    }

  private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

// Opens the gate when the test leaves, however it leaves: a handler still
// blocked on it would keep the server from stopping. Declare it after the
// LoopbackServer so it opens first.
class OpenOnExit {
  public:
    explicit OpenOnExit(Gate& gate) : gate_(gate) {}
    ~OpenOnExit() { gate_.Open(); }
    OpenOnExit(const OpenOnExit&) = delete;
    OpenOnExit& operator=(const OpenOnExit&) = delete;

  private:
    Gate& gate_;
};

// Runs what the client posted, as the app does once per frame.
void Drain(engine::MainLoopQueue& loop) {
    loop.Drain([](const std::exception_ptr&) { ADD_FAILURE() << "an answer threw"; });
}

// Drains until `count` callbacks ran in all. A client that never answers
// hangs here, and the test runner's own time-out reports it.
void PumpUntil(engine::MainLoopQueue& loop, const std::size_t& ran, std::size_t count) {
    while (ran < count) {
        Drain(loop);
        std::this_thread::yield();
    }
}

TEST(CurlHttpClient, PostsTheBodyAndHandsTheAnswerBackThroughTheMainLoop) {
    httplib::Server server;
    std::mutex mutex;
    std::string gotBody, gotType;
    Gate answer;
    server.Post("/", [&](const httplib::Request& req, httplib::Response& res) {
        {
            std::lock_guard lock(mutex);
            gotBody = req.body;
            gotType = req.get_header_value("Content-Type");
        }
        answer.Wait();
        res.status = 201;
        res.set_content("ok", "text/plain");
    });
    LoopbackServer loop(server);
    OpenOnExit release(answer);
    engine::MainLoopQueue mainLoop;
    CurlHttpClient client(mainLoop);

    std::size_t ran = 0;
    HttpResponse response;
    std::thread::id ranOn;
    client.Send({HttpMethod::Post, loop.Url(), R"({"a":1})", "application/json"},
                [&](const HttpResponse& r) {
                    response = r;
                    ranOn = std::this_thread::get_id();
                    ++ran;
                });
    EXPECT_EQ(client.Pending(), 1u);
    // The server has not answered, so nothing can have come back yet.
    Drain(mainLoop);
    EXPECT_EQ(ran, 0u);
    answer.Open();
    // Answered, yet the callback waits for the main loop to drain.
    while (mainLoop.Pending() == 0) {
        std::this_thread::yield();
    }
    EXPECT_EQ(ran, 0u);
    EXPECT_EQ(client.Pending(), 1u);
    PumpUntil(mainLoop, ran, 1);

    ASSERT_EQ(ran, 1u);
    // The callback ran inside a drain on this thread, never on the worker.
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_FALSE(response.NetworkError()) << response.error;
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.body, "ok");
    EXPECT_EQ(client.Pending(), 0u);
    std::lock_guard lock(mutex);
    EXPECT_EQ(gotBody, R"({"a":1})");
    EXPECT_EQ(gotType, "application/json");
}

TEST(CurlHttpClient, RequestsReachTheServerInTheOrderSent) {
    httplib::Server server;
    std::mutex mutex;
    std::vector<std::string> seen;
    server.Post("/", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex);
        seen.push_back(req.body);
        res.status = 200;
    });
    server.Get("/where", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"country":"Iceland"})", "application/json");
    });
    LoopbackServer loop(server);
    engine::MainLoopQueue mainLoop;
    CurlHttpClient client(mainLoop);

    std::size_t ran = 0;
    std::vector<std::string> answered;
    for (int i = 0; i < 5; ++i) {
        client.Send({HttpMethod::Post, loop.Url(), std::to_string(i), "text/plain"},
                    [&, i](const HttpResponse&) {
                        answered.push_back(std::to_string(i));
                        ++ran;
                    });
    }
    client.Send({HttpMethod::Get, loop.Url("/where")}, [&](const HttpResponse& r) {
        answered.push_back(r.body);
        ++ran;
    });
    PumpUntil(mainLoop, ran, 6);

    EXPECT_EQ(answered,
              (std::vector<std::string>{"0", "1", "2", "3", "4", R"({"country":"Iceland"})"}));
    std::lock_guard lock(mutex);
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "1", "2", "3", "4"}));
}

TEST(CurlHttpClient, ReportsErrorStatusesAsAnswersAndDeadServersAsNetworkErrors) {
    httplib::Server server;
    server.Get("/missing",
               [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    std::string deadUrl;
    {
        // A port that was just free and now has nobody listening.
        httplib::Server gone;
        LoopbackServer closed(gone);
        deadUrl = closed.Url();
    }
    LoopbackServer loop(server);
    engine::MainLoopQueue mainLoop;
    CurlHttpClient client(mainLoop);

    std::size_t ran = 0;
    std::vector<HttpResponse> answers(3);
    auto keep = [&](std::size_t i) {
        return [&, i](const HttpResponse& r) {
            answers[i] = r;
            ++ran;
        };
    };
    client.Send({HttpMethod::Get, loop.Url("/missing")}, keep(0));
    client.Send({HttpMethod::Post, deadUrl, "{}", "application/json"}, keep(1));
    client.Send({HttpMethod::Get, "file:///etc/passwd"}, keep(2));
    PumpUntil(mainLoop, ran, 3);

    EXPECT_FALSE(answers[0].NetworkError());
    EXPECT_EQ(answers[0].status, 404);
    for (std::size_t i = 1; i < answers.size(); ++i) {
        EXPECT_TRUE(answers[i].NetworkError()) << "request " << i;
        EXPECT_EQ(answers[i].status, 0) << "request " << i;
        EXPECT_TRUE(answers[i].body.empty()) << "request " << i;
    }
}

TEST(CurlHttpClient, ReportsAServerThatNeverAnswersAsATimeOut) {
    httplib::Server server;
    Gate answer;
    server.Get("/", [&](const httplib::Request&, httplib::Response& res) {
        answer.Wait();
        res.status = 200;
        res.set_content("too late", "text/plain");
    });
    LoopbackServer loop(server);
    OpenOnExit release(answer);
    engine::MainLoopQueue mainLoop;
    CurlHttpClient client(mainLoop);

    // The server answers only after the test has seen the outcome, so however
    // slow the machine, the client's time-out is the only way this can end.
    std::size_t ran = 0;
    HttpResponse response;
    client.Send({HttpMethod::Get, loop.Url(), "", "", 50ms}, [&](const HttpResponse& r) {
        response = r;
        ++ran;
    });
    PumpUntil(mainLoop, ran, 1);

    EXPECT_TRUE(response.NetworkError());
    EXPECT_EQ(response.status, 0);
    EXPECT_TRUE(response.body.empty());
    // curl words it "timed out" in its detailed text, "Timeout" in the plain one.
    std::string error = response.error;
    for (char& c : error) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    EXPECT_TRUE(error.find("timed out") != std::string::npos ||
                error.find("timeout") != std::string::npos)
        << "reported as a time-out, not some other failure: " << response.error;
}

TEST(CurlHttpClient, ShutDownDropsTheTransferUnderWayAndTheQueueWithoutCallbacks) {
    httplib::Server server;
    Gate arrived;
    Gate answer;
    server.Get("/", [&](const httplib::Request&, httplib::Response& res) {
        arrived.Open();
        answer.Wait();
        res.status = 200;
    });
    LoopbackServer loop(server);
    OpenOnExit release(answer);

    std::size_t ran = 0;
    {
        engine::MainLoopQueue mainLoop;
        CurlHttpClient client(mainLoop);
        // Time-outs far beyond any test run: if the destructor waited for the
        // transfer instead of dropping it, it would never return while the
        // server holds its answer back.
        client.Send({HttpMethod::Get, loop.Url(), "", "", 24h},
                    [&](const HttpResponse&) { ++ran; });
        client.Send({HttpMethod::Get, loop.Url(), "", "", 24h},
                    [&](const HttpResponse&) { ++ran; });
        arrived.Wait();  // the first transfer is under way, the second queued
        EXPECT_EQ(client.Pending(), 2u);
    }
    // The client is gone and the server has still not answered.
    EXPECT_EQ(ran, 0u);
}

TEST(CurlHttpClient, AnAnswerStillInTheQueueWhenTheClientGoesRunsNothing) {
    httplib::Server server;
    server.Get("/", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
    LoopbackServer loop(server);
    engine::MainLoopQueue mainLoop;

    std::size_t ran = 0;
    {
        CurlHttpClient client(mainLoop);
        client.Send({HttpMethod::Get, loop.Url()}, [&](const HttpResponse&) { ++ran; });
        while (mainLoop.Pending() == 0) {
            std::this_thread::yield();
        }
    }
    Drain(mainLoop);
    EXPECT_EQ(ran, 0u);
}

}  // namespace
}  // namespace mg::platform

namespace mg::platform {
namespace {

// One worker carries every request in turn, so no setting may leave one
// without a time-out: a silent server would hold all later events.
TEST(HttpTimeoutTest, EverySettingGivesAFiniteTimeOut) {
    using std::chrono::milliseconds;
    const struct {
        double seconds;
        milliseconds expected;
    } cases[] = {
        {1.0, milliseconds(1000)},
        {0.0001, milliseconds(1)},  // never 0, which would mean none
        {0.0, kDefaultHttpTimeout},
        {-1.0, kDefaultHttpTimeout},
        {std::numeric_limits<double>::quiet_NaN(), kDefaultHttpTimeout},
        {std::numeric_limits<double>::infinity(), kDefaultHttpTimeout},
        {1e17, kLongestHttpTimeout},  // would overflow a plain conversion
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HttpTimeout(c.seconds), c.expected) << c.seconds;
    }
    EXPECT_EQ(UsableHttpTimeout(milliseconds(0)), kDefaultHttpTimeout);
    EXPECT_EQ(UsableHttpTimeout(milliseconds(-5)), kDefaultHttpTimeout);
    EXPECT_EQ(UsableHttpTimeout(milliseconds(250)), milliseconds(250));
    EXPECT_EQ(UsableHttpTimeout(std::chrono::hours(24)), kLongestHttpTimeout);
}

}  // namespace
}  // namespace mg::platform
