// The event logger against a real server on the loopback interface: the exact
// body, the order of the members, `value` as a number, the response and
// failure lines, and the one refusal.
#include "engine/system/LogCapture.h"
#include "game/analytics/EventLogger.h"
#include "game/game/NotThreadSafePlayerPref.h"
#include "platform/LoopbackServer.h"
#include "platform/http/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace mg {
namespace {

using namespace std::chrono_literals;

// One request as the server saw it, copied out because the request object belongs to the handler
// call.
struct Received {
    std::string path, contentType, body;
};

// Runs the logger through a real HTTP client against a local server. The server's thread fills
// received_, while answers wait in mainLoop_ until the test calls Drain.
class EventLoggerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server_.Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
            // The handler runs on a server thread while the test reads the same vector.
            std::lock_guard lock(mutex_);
            received_.push_back({req.path, req.get_header_value("Content-Type"), req.body});
            res.status = 200;
        });
        loop_ = std::make_unique<testing::LoopbackServer>(server_);
        // Preferences and logger are shared by the whole process, so both are reset before and
        // after each test to keep values from leaking into the next one.
        NotThreadSafePlayerPref::Reset();
        auto& prefs = NotThreadSafePlayerPref::Instance();
        prefs.SessionId = "4242";
        prefs.Platform = "Pixel 7";
        prefs.UUID = "u-1";
        prefs.AdvertisingChannel = "Facebook";
        prefs.AdvertisingCampaign = "spring";
        prefs.OS = "Android OS 14";
        prefs.Version = "1.2.3";
        EventLogger::Reset();
        EventLogger::Configure({&http_, loop_->Url(), 2s, nullptr});
    }
    void TearDown() override {
        EventLogger::Reset();
        NotThreadSafePlayerPref::Reset();
    }

    // Pumps the client until every request has had its answer dispatched.
    void Drain() {
        // Each dispatched answer lets the logger send its next waiting event, so the loop works
        // through the whole queue. The 5 s limit turns a lost answer into a failed expectation
        // instead of a hang.
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (http_.Pending() > 0 && std::chrono::steady_clock::now() < end) {
            // Callbacks run here, on the test's thread; an exception escaping one fails the test.
            mainLoop_.Drain([](const std::exception_ptr&) { ADD_FAILURE(); });
            std::this_thread::sleep_for(2ms);
        }
    }
    std::vector<Received> ReceivedSoFar() {
        std::lock_guard lock(mutex_);
        return received_;
    }

    engine::LogCapture log_;
    httplib::Server server_;
    std::unique_ptr<testing::LoopbackServer> loop_;
    engine::MainLoopQueue mainLoop_;
    // Declared after mainLoop_, which it refers to, so it is built later and destroyed earlier.
    platform::CurlHttpClient http_{mainLoop_};
    std::mutex mutex_;
    std::vector<Received> received_;
};

TEST_F(EventLoggerTest, PostsTheWholeRecordToTheRootPathAndLogsTheResponse) {
    EventLogger::SetGame("marlowgate");
    EventLogger::LogEvent("Purchase", "USD", 1.99f, "com.zorvik.marlow.supercash1000");
    Drain();

    // Compared as text, so member order counts. The value must read 1.99; the float widened to
    // double would print as 1.9900000095367432.
    const std::string expected =
        R"({"name":"GameEvent","attributes":{"sessionId":"4242","eventName":"Purchase",)"
        R"("platform":"Pixel 7","uuid":"u-1","entry":"USD","data":"com.zorvik.marlow.supercash1000",)"
        R"("value":1.99,"advertisingChannel":"Facebook","advertisingCampaign":"spring","domain":"",)"
        R"("operatingSystemName":"Android OS 14","browserName":"1.2.3","game":"marlowgate"}})";
    const auto got = ReceivedSoFar();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].path, "/");
    EXPECT_EQ(got[0].contentType, "application/json");
    EXPECT_EQ(got[0].body, expected);
    EXPECT_TRUE(log_.Contains("[ZORVIK Logger] Event Log Request: " + expected));
    // The handler sets only a status, so the text after 200 is the request's body, not the
    // server's.
    EXPECT_TRUE(log_.Contains("[ZORVIK Logger] Event Log Response 200 " + expected));
}

TEST_F(EventLoggerTest, ABootSceneEventCarriesAnEmptyGameAndZeroAsANumber) {
    // Drops the values SetUp stored, so the preference fields come out as empty strings. SetGame
    // is not called either: a name alone is enough to send.
    NotThreadSafePlayerPref::Reset();
    EventLogger::LogEvent("NewUserGameStart");
    Drain();

    const auto got = ReceivedSoFar();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].body,
              R"({"name":"GameEvent","attributes":{"sessionId":"","eventName":"NewUserGameStart",)"
              R"("platform":"","uuid":"","entry":"","data":"","value":0.0,"advertisingChannel":"",)"
              R"("advertisingCampaign":"","domain":"","operatingSystemName":"","browserName":"",)"
              R"("game":""}})");
}

TEST_F(EventLoggerTest, RefusesAnEventWithNeitherNameNorGameButSendsOneWithAGame) {
    try {
        EventLogger::LogEvent("");
        // Reached only when nothing was thrown: the refusal comes from the call itself, not from a
        // later answer.
        FAIL() << "expected the argument error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "[ZORVIK LOGGER] GAMENAME MUST BE SET");
    }
    EventLogger::SetGame("marlowgate");
    EventLogger::LogEvent("");
    Drain();
    // One request, not two: the refused event was never queued.
    ASSERT_EQ(ReceivedSoFar().size(), 1u);
}

TEST_F(EventLoggerTest, KeepsTheOrderOfEventsAndOnlyLogsWhenTheServerIsDown) {
    EventLogger::SetGame("marlowgate");
    for (const char* name : {"GameStart", "NetWorth", "SuperCash"}) {
        EventLogger::LogEvent(name);
    }
    Drain();
    const auto got = ReceivedSoFar();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_NE(got[0].body.find(R"("eventName":"GameStart")"), std::string::npos);
    EXPECT_NE(got[2].body.find(R"("eventName":"SuperCash")"), std::string::npos);

    // Read before the reset, which destroys the object that knows the address.
    const std::string deadUrl = loop_->Url();
    loop_.reset();
    EventLogger::Configure({&http_, deadUrl, 2s, nullptr});
    // Forgets the earlier lines, so an exception line found below belongs to the event sent after
    // the server went away.
    log_.Clear();
    EventLogger::LogEvent("GameStart");  // returns at once; the failure comes later
    Drain();
    bool sawException = false;
    for (const auto& line : log_.Messages()) {
        // A match at position 0 means the line starts with this text; the error after it is left
        // open.
        sawException |= line.rfind("[ZORVIK Logger] Event Log Exception: ", 0) == 0;
    }
    EXPECT_TRUE(sawException);
}

TEST_F(EventLoggerTest, AnEmptyServerAddressTurnsPostingOff) {
    EventLogger::Configure({&http_, "", 2s, nullptr});
    EventLogger::SetGame("marlowgate");
    EventLogger::LogEvent("GameStart");
    // Checked before Drain, so it shows that nothing was handed to the client at all.
    EXPECT_EQ(http_.Pending(), 0u);
    bool logged = false;
    for (const auto& line : log_.Messages()) {
        logged |= line.rfind("[ZORVIK Logger] Event Log Request: ", 0) == 0;
    }
    // The request line is still written with posting off.
    EXPECT_TRUE(logged);
    Drain();
    // The server is still listening here, so a stray post would have been recorded.
    EXPECT_TRUE(ReceivedSoFar().empty());
}

}  // namespace
}  // namespace mg
