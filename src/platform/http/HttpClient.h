// HttpClient: the one door the game has to the network.
//
// Send never blocks: it queues the request and returns. The transfer runs on a
// worker thread, and its answer is posted to the app's main-loop queue, which
// runs the callback on the main thread when the loop next turns. So game code
// (and the records it touches from callbacks) only ever runs on the main
// thread and nothing in the game needs a lock.
//
// An interface so scenes and tests can put a scripted client in its place; the
// real one is CurlHttpClient.
#pragma once

#include "platform/http/HttpRequest.h"

#include <cstddef>

namespace mg::platform {

class HttpClient {
  public:
    virtual ~HttpClient() = default;

    // Queues the request; the callback runs later on the main loop, at most
    // once. Requests go out in the order they were sent, and their answers
    // come back in the order they finished.
    virtual void Send(HttpRequest request, HttpCallback callback) = 0;

    // Requests sent whose callbacks have not run yet.
    virtual std::size_t Pending() const = 0;
};

}  // namespace mg::platform
