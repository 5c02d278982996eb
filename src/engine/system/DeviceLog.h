// DeviceLog: the one log of the game, built on spdlog's default logger.
//
// Game code writes through the Info/Warning/Error helpers below (or spdlog's
// own free functions, which reach the same logger). Start() points the logger
// at the console (stderr, so a headless run's summary on stdout stays clean)
// and at a rotating file in the data folder. Tests install a LogCapture to see
// the exact lines, because many log lines are part of the game's behaviour.
//
// spdlog's default logger is process-wide by nature; Start() and LogCapture
// are the only places that change it, and both put things back when asked.
#pragma once

#include <spdlog/spdlog.h>

#include <filesystem>
#include <optional>
#include <string_view>

namespace mg::engine {

class DeviceLog {
  public:
    static constexpr std::string_view kFileName = "marlowgate.log";
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;
    static constexpr std::size_t kMaxFiles = 3;

    // Console always; the rotating file too when a folder is given. A file
    // that cannot be opened leaves the console log and says why on it.
    static void Start(const std::optional<std::filesystem::path>& folder,
                      spdlog::level::level_enum level = spdlog::level::info);
    // Flushes and drops the file, back to the console alone.
    static void Stop();
};

inline void LogInfo(std::string_view message) {
    spdlog::info("{}", message);
}
inline void LogWarning(std::string_view message) {
    spdlog::warn("{}", message);
}
inline void LogError(std::string_view message) {
    spdlog::error("{}", message);
}

}  // namespace mg::engine
