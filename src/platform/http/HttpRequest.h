// The plain values that cross the HTTP client's interface: what to send and
// what came back. Kept free of libcurl so callers and fakes need no curl
// headers.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace mg::platform {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    // Sent as-is for a POST; ignored for a GET.
    std::string body;
    // The Content-Type header of a POST; none when empty.
    std::string contentType;
    // The whole exchange, connection included, must end within this time.
    std::chrono::milliseconds timeout{5000};
};

struct HttpResponse {
    // The HTTP status code; 0 when no answer came (see error).
    long status = 0;
    std::string body;
    // Empty when an answer arrived (whatever its status); otherwise why none did:
    // refused connection, time-out, bad address, client shut down.
    std::string error;

    bool NetworkError() const { return !error.empty(); }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

}  // namespace mg::platform
