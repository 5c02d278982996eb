/*
 * Builds loggers over a console sink and, when possible, a rotating file sink, and installs them
 * as spdlog's default. Start and Stop each replace the whole logger instead of editing the sinks
 * of the current one.
 */
#include "engine/system/DeviceLog.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <memory>
#include <vector>

namespace mg::engine {
namespace {

constexpr const char* kLoggerName = "marlowgate";

std::shared_ptr<spdlog::sinks::sink> ConsoleSink() {
    auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    // Only the level name, between the two colour markers, is coloured.
    sink->set_pattern("%^%l%$ %v");
    return sink;
}

}  // namespace

void DeviceLog::Start(const std::optional<std::filesystem::path>& folder,
                      spdlog::level::level_enum level) {
    std::vector<spdlog::sink_ptr> sinks{ConsoleSink()};
    std::string fileProblem;
    if (folder) {
        // The file sink opens its file on construction and throws on failure; catching that here
        // leaves the console sink as the only one.
        try {
            auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
                (*folder / kFileName).string(), kMaxFileBytes, kMaxFiles);
            file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
            sinks.push_back(std::move(file));
        } catch (const spdlog::spdlog_ex& error) {
            fileProblem = error.what();
        }
    }
    auto logger = std::make_shared<spdlog::logger>(kLoggerName, sinks.begin(), sinks.end());
    logger->set_level(level);
    // Warnings and errors are flushed at once, while lower levels may sit in the file buffer until
    // a later flush.
    logger->flush_on(spdlog::level::warn);
    spdlog::set_default_logger(std::move(logger));
    // Reported only after the new logger is installed, so the warning goes through it.
    if (!fileProblem.empty()) {
        spdlog::warn("The log file could not be opened, logging to the console only: {}",
                     fileProblem);
    }
}

void DeviceLog::Stop() {
    spdlog::default_logger()->flush();
    auto logger = std::make_shared<spdlog::logger>(kLoggerName, ConsoleSink());
    // Read before the swap, while the default logger is still the outgoing one, so the level
    // chosen at Start carries over.
    logger->set_level(spdlog::default_logger()->level());
    spdlog::set_default_logger(std::move(logger));
}

}  // namespace mg::engine
