// LogCapture: records every line written to the device log while it lives, so
// a test can assert the game's log lines verbatim.
//
//   LogCapture log;
//   ...                                   // code under test logs
//   EXPECT_THAT(log.Messages(), Contains("Workstation Start"));
//
// It adds a sink to the default logger and lowers the logger's level to
// record everything, and undoes both when destroyed. One at a time, and made
// after DeviceLog::Start, which replaces the default logger.
#pragma once

#include <spdlog/common.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mg::engine {

struct LogLine {
    spdlog::level::level_enum level;
    std::string message;

    friend bool operator==(const LogLine&, const LogLine&) = default;
};

class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    // The messages alone, in order.
    std::vector<std::string> Messages() const;
    bool Contains(std::string_view message) const;
    // How many lines equal `message` exactly.
    std::size_t Count(std::string_view message) const;
    void Clear();

  private:
    class Sink;
    std::shared_ptr<Sink> sink_;
    spdlog::level::level_enum previousLevel_;
};

}  // namespace mg::engine
