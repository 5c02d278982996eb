// HttpClient: the one door the game has to the network.
//
// Send never blocks: it queues the request and returns. The transfer runs on a
// worker thread, and its result waits there until the main loop calls
// DispatchCompleted, which runs the callbacks on the caller's thread. So game
// code (and the records it touches from callbacks) only ever runs on the main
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

    // Queues the request; the callback runs later from DispatchCompleted, at most
    // once. Requests go out in the order they were sent.
    virtual void Send(HttpRequest request, HttpCallback callback) = 0;

    // Runs the callbacks of every request finished so far, in the order they
    // finished, and returns how many ran. Call once per frame.
    virtual std::size_t DispatchCompleted() = 0;

    // Requests sent whose callbacks have not run yet.
    virtual std::size_t Pending() const = 0;
};

}  // namespace mg::platform
