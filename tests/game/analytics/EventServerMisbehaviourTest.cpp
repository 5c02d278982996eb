// The event logger when the event server misbehaves: the queue of waiting
// events stays bounded and says what it dropped, and against a real server
// on the loopback interface that refuses, fails, holds or drips, LogEvent
// returns at once, frames keep stepping while the server holds a request,
// and the failure becomes one log line after the time-out.
#include "engine/app/App.h"
#include "engine/system/LogCapture.h"
#include "game/analytics/EventLogger.h"
#include "game/game/NotThreadSafePlayerPref.h"
#include "platform/LoopbackServer.h"
#include "platform/http/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace mg {
namespace {

using namespace std::chrono_literals;

// Holds every request until answered by hand.
class HeldHttpClient final : public platform::HttpClient {
  public:
    struct Held {
        platform::HttpRequest request;
        platform::HttpCallback callback;
    };
    std::deque<Held> held;

    void Send(platform::HttpRequest request, platform::HttpCallback callback) override {
        held.push_back({std::move(request), std::move(callback)});
    }
    std::size_t Pending() const override { return held.size(); }
    void Fail(const std::string& error) {
        auto next = std::move(held.front());
        held.pop_front();
        next.callback(platform::HttpResponse{0, "", error});
    }
};

std::string EventNameOf(const std::string& body) {
    const auto at = body.find(R"("eventName":")") + 13;
    return body.substr(at, body.find('"', at) - at);
}

class EventQueueTest : public ::testing::Test {
  protected:
    EventQueueTest() {
        NotThreadSafePlayerPref::Reset();
        EventLogger::Reset();
        EventLogger::Configure({&http_, "http://127.0.0.1:9/", 1s, nullptr});
        EventLogger::SetGame("marlowgate");
    }
    ~EventQueueTest() override { EventLogger::Reset(); }

    HeldHttpClient http_;
    engine::LogCapture log_;
};

TEST_F(EventQueueTest, ASilentServerHoldsOneEventWhileTheRestWaitBoundedDroppingTheOldest) {
    const int logged = 150;
    for (int i = 0; i < logged; ++i) {
        EventLogger::LogEvent("E" + std::to_string(i));
    }
    // One event in the client, so its worker is free for other requests
    // behind it; the queue dropped the oldest beyond its bound.
    ASSERT_EQ(http_.held.size(), 1u);
    EXPECT_EQ(EventNameOf(http_.held.front().request.body), "E0");
    EXPECT_EQ(EventLogger::Waiting(), EventLogger::kMostWaiting + 1);

    http_.Fail("Operation timed out");
    EXPECT_TRUE(log_.Contains("[ZORVIK Logger] Event Log Exception: Operation timed out"));
    const std::size_t dropped = logged - 1 - EventLogger::kMostWaiting;
    EXPECT_TRUE(log_.Contains("[ZORVIK Logger] " + std::to_string(dropped) +
                              " events were dropped: the event server is not keeping up"));
    ASSERT_EQ(http_.held.size(), 1u);
    EXPECT_EQ(EventNameOf(http_.held.front().request.body), "E" + std::to_string(1 + dropped));

    EventLogger::Shutdown();
    EXPECT_TRUE(log_.Contains("[ZORVIK Logger] " + std::to_string(EventLogger::kMostWaiting) +
                              " events were still waiting at quit"));
    EXPECT_EQ(EventLogger::Waiting(), 0u);
}

// A latch on the server side: handlers wait on it, the test counts them and
// opens it.
class Gate {
  public:
    // Waits until opened or `longest` passes; counts itself as held meanwhile.
    void Hold(std::chrono::milliseconds longest) {
        std::unique_lock lock(mutex_);
        ++held_;
        changed_.notify_all();
        changed_.wait_for(lock, longest, [this] { return open_; });
        --held_;
    }
    bool Open() const {
        std::lock_guard lock(mutex_);
        return open_;
    }
    void Release() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    // A hold that outlasts one wait (a response dripped over many).
    void Begin() {
        std::lock_guard lock(mutex_);
        ++held_;
        changed_.notify_all();
    }
    void End() {
        std::lock_guard lock(mutex_);
        --held_;
    }
    int Held() const {
        std::lock_guard lock(mutex_);
        return held_;
    }
    bool WaitHeld(std::chrono::milliseconds longest) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, longest, [this] { return held_ > 0; });
    }

  private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int held_ = 0;
    bool open_ = false;
};

enum class Misbehaviour { NoListener, Error500, NeverAnswers, AnswersAfter10s, DripsBytes };

struct ServerCase {
    const char* name;
    Misbehaviour how;
    // The start of the log line the first event ends in.
    const char* line;
    // Whether the server holds requests, so frames can be counted against it.
    bool holds;
};

class MisbehavingServerTest : public ::testing::TestWithParam<ServerCase> {
  protected:
    void SetUp() override {
        NotThreadSafePlayerPref::Reset();
        EventLogger::Reset();
        std::string url = "http://127.0.0.1:9/";  // the discard port: nobody listens
        if (GetParam().how != Misbehaviour::NoListener) {
            server_.Post(".*",
                         [this](const httplib::Request&, httplib::Response& res) { Answer(res); });
            loop_ = std::make_unique<testing::LoopbackServer>(server_);
            url = loop_->Url();
        }
        EventLogger::Configure({&http_, url, 1s, nullptr});
        EventLogger::SetGame("marlowgate");
    }
    void TearDown() override {
        gate_.Release();
        EventLogger::Reset();
        loop_.reset();
    }

    void Answer(httplib::Response& res) {
        switch (GetParam().how) {
            case Misbehaviour::Error500:
                res.status = 500;
                return;
            case Misbehaviour::NeverAnswers:
                gate_.Hold(60s);
                return;
            case Misbehaviour::AnswersAfter10s:
                gate_.Hold(10s);
                res.status = 200;
                return;
            case Misbehaviour::DripsBytes:
                // The whole drip counts as held, not only the waits between
                // its bytes, so no frame falls between two of them.
                gate_.Begin();
                res.set_chunked_content_provider(
                    "application/json",
                    [this](std::size_t, httplib::DataSink& sink) {
                        gate_.Hold(200ms);
                        return !gate_.Open() && sink.write(" ", 1);
                    },
                    [this](bool) { gate_.End(); });
                return;
            case Misbehaviour::NoListener:
                return;
        }
    }

    bool LogHas(std::string_view start) const {
        for (const auto& line : log_.Messages()) {
            if (line.rfind(start, 0) == 0) {
                return true;
            }
        }
        return false;
    }

    engine::LogCapture log_;
    Gate gate_;
    httplib::Server server_;
    std::unique_ptr<testing::LoopbackServer> loop_;
    // Answers come back through the app's main-loop queue, which each frame drains.
    engine::App app_;
    platform::CurlHttpClient http_{app_.MainLoop()};
};

TEST_P(MisbehavingServerTest, LogEventReturnsAtOnceAndFramesKeepStepping) {
    const ServerCase& c = GetParam();
    EventLogger::LogEvent("GameStart");
    if (c.holds) {
        ASSERT_TRUE(gate_.WaitHeld(5s)) << "the server never got the request";
    }
    // Frames logging an event each, while the server holds the first one.
    int framesWhileHeld = 0;
    auto logEachFrame = app_.FrameUpdates().Connect([&](double) {
        EventLogger::LogEvent("NetWorth");
        framesWhileHeld += gate_.Held() > 0 ? 1 : 0;
    });
    app_.Step(1.0 / 60.0, 600);
    if (c.holds) {
        EXPECT_EQ(framesWhileHeld, 600);
    }
    EXPECT_LE(EventLogger::Waiting(), EventLogger::kMostWaiting + 1);

    // The first event's outcome arrives as one line, within its time-out.
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (!LogHas(c.line) && std::chrono::steady_clock::now() < end) {
        app_.Step(1.0 / 60.0);
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_TRUE(LogHas(c.line)) << c.line;
    logEachFrame.Reset();
}

INSTANTIATE_TEST_SUITE_P(
    Servers, MisbehavingServerTest,
    ::testing::Values(ServerCase{"NoListener", Misbehaviour::NoListener,
                                 "[ZORVIK Logger] Event Log Exception: ", false},
                      ServerCase{"Error500", Misbehaviour::Error500,
                                 "[ZORVIK Logger] Event Log Response 500 ", false},
                      ServerCase{"NeverAnswers", Misbehaviour::NeverAnswers,
                                 "[ZORVIK Logger] Event Log Exception: Operation timed out", true},
                      ServerCase{"AnswersAfter10s", Misbehaviour::AnswersAfter10s,
                                 "[ZORVIK Logger] Event Log Exception: Operation timed out", true},
                      ServerCase{"DripsBytes", Misbehaviour::DripsBytes,
                                 "[ZORVIK Logger] Event Log Exception: Operation timed out", true}),
    [](const ::testing::TestParamInfo<ServerCase>& info) { return info.param.name; });

}  // namespace
}  // namespace mg
