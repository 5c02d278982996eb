// CountryLookup: one GET to the address-geolocation service of the settings
// ("geolocation.url"; an empty address turns the look-up off), awaited by a
// routine without blocking a frame: the request runs on the HTTP worker and
// the routine resumes on the main loop once the answer was dispatched.
//
// The state is shared with the request's callback, so a routine ended early
// (its component destroyed) leaves the callback writing into state that is
// still alive rather than into a freed coroutine frame.
#pragma once

#include "engine/routine/Routine.h"
#include "engine/system/Settings.h"
#include "platform/http/HttpClient.h"

#include <chrono>
#include <memory>
#include <string>

namespace mg {

class CountryLookup {
  public:
    static constexpr const char* kUrlKey = "geolocation.url";
    static constexpr const char* kTimeoutKey = "geolocation.timeoutSeconds";

    struct State {
        bool done = false;
        bool sent = false;
        platform::HttpResponse response;
    };

    // Sends the request; the state's `done` turns true once the answer (or
    // the failure) has been dispatched. Not sent (done at once, sent false)
    // when the address is empty.
    static std::shared_ptr<State> Send(platform::HttpClient& http,
                                       const engine::Settings& settings);

    // The lower-case country name of a successful answer; empty otherwise.
    static std::string CountryOf(const State& state);
};

}  // namespace mg
