// CurlHttpClient: HttpClient over libcurl's easy interface on one worker
// thread.
//
// One thread, one transfer at a time, taken from a FIFO: the event server sees
// events in the order the game logged them, and the worker never competes with
// the main loop for more than one core. Every transfer carries its own time-out,
// so a dead server delays the queue by at most that much per request.
//
// A finished transfer is posted to the main-loop queue as a task that runs its
// callback: the queue is the one way answers from other threads come back,
// for this client as for the services to come.
//
// Transfers run through a multi handle so that destruction stops the worker at
// once: curl_multi_wakeup breaks the wait, the transfer under way is dropped,
// queued requests are dropped, and no callback runs after the destructor
// returns, not even one whose answer already waits in the queue (fire and
// forget is the contract of every caller).
#pragma once

#include "engine/app/MainLoopQueue.h"
#include "platform/http/HttpClient.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace mg::platform {

class CurlHttpClient final : public HttpClient {
  public:
    // Answers are posted to `mainLoop`, which must outlive the client.
    explicit CurlHttpClient(engine::MainLoopQueue& mainLoop);
    ~CurlHttpClient() override;

    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void Send(HttpRequest request, HttpCallback callback) override;
    std::size_t Pending() const override;

  private:
    struct Job {
        HttpRequest request;
        HttpCallback callback;
    };

    void Run();
    HttpResponse Perform(const HttpRequest& request) const;
    void PostAnswer(HttpResponse response, HttpCallback callback);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::size_t pending_ = 0;
    std::atomic<bool> stopping_{false};
    engine::MainLoopQueue& mainLoop_;
    // Cleared by the destructor; an answer still in the queue then runs nothing.
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
    void* multi_ = nullptr;  // the CURLM handle (curl declares it void); used by the worker
    std::thread worker_;
};

}  // namespace mg::platform
