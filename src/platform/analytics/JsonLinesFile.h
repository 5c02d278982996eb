// JsonLinesFile: an append-only log of JSON objects, one per line, the form the
// analytics stand-ins record their events in so that tests and developers can
// read exactly what the game reported.
//
// Each line is written and flushed whole, so a crash loses at most the event
// being written and never damages earlier lines. A file that cannot be opened
// turns the stand-in into a no-op that says so once: analytics must never stop
// the game.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace mg::platform {

class JsonLinesFile {
  public:
    explicit JsonLinesFile(std::filesystem::path path);

    void Append(const nlohmann::ordered_json& line);

    const std::filesystem::path& Path() const { return path_; }

    // Every line of a file in this form, parsed; lines that do not parse are
    // skipped. For tests and tools.
    static std::vector<nlohmann::json> ReadAll(const std::filesystem::path& path);

  private:
    std::filesystem::path path_;
    std::mutex mutex_;
    std::ofstream out_;
    bool failed_ = false;
};

}  // namespace mg::platform
