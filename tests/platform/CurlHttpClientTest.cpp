// The real client against a real server on the loopback interface: bodies and
// headers as sent, answers handed back only through DispatchCompleted, order
// kept, and every failure reported rather than hung on.
#include "platform/LoopbackServer.h"
#include "platform/http/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace mg::platform {
namespace {

using namespace std::chrono_literals;
using mg::testing::LoopbackServer;

// Dispatches until `count` callbacks ran in all or the deadline passed.
void PumpUntil(HttpClient& client, const std::size_t& ran, std::size_t count,
               std::chrono::milliseconds deadline = 5s) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (ran < count && std::chrono::steady_clock::now() < end) {
        client.DispatchCompleted();
        std::this_thread::sleep_for(2ms);
    }
}

TEST(CurlHttpClient, PostsTheBodyAndHandsTheAnswerBackOnDispatch) {
    httplib::Server server;
    std::mutex mutex;
    std::string gotBody, gotType;
    server.Post("/", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex);
        gotBody = req.body;
        gotType = req.get_header_value("Content-Type");
        res.status = 201;
        res.set_content("ok", "text/plain");
    });
    LoopbackServer loop(server);
    CurlHttpClient client;

    std::size_t ran = 0;
    HttpResponse answer;
    client.Send({HttpMethod::Post, loop.Url(), R"({"a":1})", "application/json"},
                [&](const HttpResponse& r) {
                    answer = r;
                    ++ran;
                });
    EXPECT_EQ(client.Pending(), 1u);
    // Nothing runs on the caller's thread until it dispatches.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(ran, 0u);
    PumpUntil(client, ran, 1);

    ASSERT_EQ(ran, 1u);
    EXPECT_FALSE(answer.NetworkError()) << answer.error;
    EXPECT_EQ(answer.status, 201);
    EXPECT_EQ(answer.body, "ok");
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
    CurlHttpClient client;

    std::size_t ran = 0;
    std::string getBody;
    for (int i = 0; i < 5; ++i) {
        client.Send({HttpMethod::Post, loop.Url(), std::to_string(i), "text/plain"},
                    [&](const HttpResponse&) { ++ran; });
    }
    client.Send({HttpMethod::Get, loop.Url("/where")}, [&](const HttpResponse& r) {
        getBody = r.body;
        ++ran;
    });
    PumpUntil(client, ran, 6);

    ASSERT_EQ(ran, 6u);
    EXPECT_EQ(getBody, R"({"country":"Iceland"})");
    std::lock_guard lock(mutex);
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "1", "2", "3", "4"}));
}

TEST(CurlHttpClient, ReportsErrorStatusesAsAnswersAndDeadServersAsNetworkErrors) {
    httplib::Server server;
    server.Get("/missing",
               [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(600ms);
        res.status = 200;
    });
    std::string deadUrl;
    {
        // A port that was just free and now has nobody listening.
        httplib::Server gone;
        LoopbackServer closed(gone);
        deadUrl = closed.Url();
    }
    LoopbackServer loop(server);
    CurlHttpClient client;

    std::size_t ran = 0;
    std::vector<HttpResponse> answers(4);
    auto keep = [&](std::size_t i) {
        return [&, i](const HttpResponse& r) {
            answers[i] = r;
            ++ran;
        };
    };
    client.Send({HttpMethod::Get, loop.Url("/missing")}, keep(0));
    client.Send({HttpMethod::Post, deadUrl, "{}", "application/json"}, keep(1));
    client.Send({HttpMethod::Get, loop.Url("/slow"), "", "", 200ms}, keep(2));
    client.Send({HttpMethod::Get, "file:///etc/passwd"}, keep(3));
    PumpUntil(client, ran, 4);

    ASSERT_EQ(ran, 4u);
    EXPECT_FALSE(answers[0].NetworkError());
    EXPECT_EQ(answers[0].status, 404);
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_TRUE(answers[i].NetworkError()) << "request " << i;
        EXPECT_EQ(answers[i].status, 0) << "request " << i;
    }
}

TEST(CurlHttpClient, ShutsDownPromptlyWithATransferUnderWay) {
    httplib::Server server;
    server.Get("/", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(1s);
        res.status = 200;
    });
    LoopbackServer loop(server);
    bool ran = false;
    const auto start = std::chrono::steady_clock::now();
    {
        CurlHttpClient client;
        client.Send({HttpMethod::Get, loop.Url(), "", "", 10s},
                    [&](const HttpResponse&) { ran = true; });
        client.Send({HttpMethod::Get, loop.Url(), "", "", 10s},
                    [&](const HttpResponse&) { ran = true; });
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_FALSE(ran);
    // Before the server's answer: the transfer was dropped, not waited out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 900ms);
}

}  // namespace
}  // namespace mg::platform
