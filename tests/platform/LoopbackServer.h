// A cpp-httplib server bound to 127.0.0.1 on a free port, listening on its own
// thread for the life of the object. Shared by the tests that need a real
// server on the other end of the game's HTTP client.
#pragma once

#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

namespace mg::testing {

class LoopbackServer {
  public:
    explicit LoopbackServer(httplib::Server& server) : server_(server) {
        // One request per connection: stopping then never waits out a client's
        // idle keep-alive connection.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return port_; }
    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    httplib::Server& server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace mg::testing
