// The command line of `marlowgate`, parsed with CLI11.
//
// Parsing never exits the process: it answers either the options to run
// with, or what to print and the exit code (0 for --help and --version, 2 for
// anything it cannot use, with one line naming the offending argument), so
// main() stays a few lines and the rules are tested without a process.
#pragma once

#include "engine/system/LocalTime.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mg {

struct LaunchOptions {
    bool headless = false;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> dataDir;
    // Where the headless wall clock starts; the real time when absent.
    std::optional<engine::LocalDateTime> now;
};

struct CommandLineResult {
    // Set when the game should run.
    std::optional<LaunchOptions> options;
    int exitCode = 0;
    std::string out;  // for stdout (help, version)
    std::string err;  // for stderr: one line
};

inline constexpr int kExitUsage = 2;

CommandLineResult ParseCommandLine(const std::vector<std::string>& args, std::string_view version);

}  // namespace mg
