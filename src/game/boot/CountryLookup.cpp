/*
 * Turns one HTTP GET into a shared state that callers wait on: Send starts the request and its
 * callback fills in the response before raising done, and CountryOf reduces the finished state to
 * a lower-case name.
 */
#include "game/boot/CountryLookup.h"

#include "game/boot/Country.h"
#include "platform/http/HttpTimeout.h"

#include <algorithm>
#include <cctype>

namespace mg {

std::shared_ptr<CountryLookup::State> CountryLookup::Send(platform::HttpClient& http,
                                                          const engine::Settings& settings) {
    auto state = std::make_shared<State>();
    const std::string url = settings.GetString(kUrlKey);
    if (url.empty()) {
        state->done = true;
        return state;
    }
    const auto timeout = platform::HttpTimeout(settings.GetDouble(kTimeoutKey, 5.0));
    // Raised before the request goes out, so the state is already complete even if the callback
    // were to run inside http.Send.
    state->sent = true;
    http.Send({platform::HttpMethod::Get, url, "", "", timeout},
              [state](const platform::HttpResponse& response) {
                  state->response = response;
                  state->done = true;
              });
    return state;
}

std::string CountryLookup::CountryOf(const State& state) {
    if (!state.sent || state.response.NetworkError() || state.response.status < 200 ||
        state.response.status >= 300) {
        return {};
    }
    const auto country = Country::FromJson(state.response.body);
    if (!country) {
        return {};
    }
    std::string lower = country->country;
    // std::tolower is undefined for negative values, so each char passes through unsigned char; a
    // UTF-8 byte such as 0xC3 could otherwise be negative.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace mg
