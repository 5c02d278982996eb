/*
 * Collects log lines in memory through a sink hooked into spdlog's default logger. The constructor
 * attaches the sink and opens the level, the destructor reverses both, and the query methods work
 * on a copy taken under the sink's mutex, so logging may go on while they run.
 */
#include "engine/system/LogCapture.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

namespace mg::engine {

class LogCapture::Sink final : public spdlog::sinks::base_sink<std::mutex> {
  public:
    std::vector<LogLine> Lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

  protected:
    // base_sink calls this with `mutex_` already held; locking it again here would deadlock. The
    // payload is a view into the message, so its text is copied.
    void sink_it_(const spdlog::details::log_msg& msg) override {
        lines_.push_back({msg.level, std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}

  private:
    std::vector<LogLine> lines_;
};

// The old level is read here, before the body changes it.
LogCapture::LogCapture()
    : sink_(std::make_shared<Sink>()), previousLevel_(spdlog::default_logger()->level()) {
    auto logger = spdlog::default_logger();
    logger->sinks().push_back(sink_);
    logger->set_level(spdlog::level::trace);
}

LogCapture::~LogCapture() {
    auto logger = spdlog::default_logger();
    auto& sinks = logger->sinks();
    // Compares pointers, so other sinks stay attached.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    logger->set_level(previousLevel_);
}

std::vector<LogLine> LogCapture::Lines() const {
    return sink_->Lines();
}

std::vector<std::string> LogCapture::Messages() const {
    std::vector<std::string> messages;
    for (auto& line : sink_->Lines()) {
        messages.push_back(std::move(line.message));
    }
    return messages;
}

bool LogCapture::Contains(std::string_view message) const {
    return Count(message) > 0;
}

std::size_t LogCapture::Count(std::string_view message) const {
    const auto lines = sink_->Lines();
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const LogLine& line) { return line.message == message; }));
}

void LogCapture::Clear() {
    sink_->Clear();
}

}  // namespace mg::engine
