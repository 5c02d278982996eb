/*
 * Appends JSON objects to a text file, one per line, and reads such files back. The file is opened
 * by the first Append and stays open; a failed open is remembered, so later appends return at
 * once.
 */
#include "platform/analytics/JsonLinesFile.h"

#include <spdlog/spdlog.h>

namespace mg::platform {

JsonLinesFile::JsonLinesFile(std::filesystem::path path) : path_(std::move(path)) {}

void JsonLinesFile::Append(const nlohmann::ordered_json& line) {
    // Covers the opening, the failure flag and the write, so lines from different threads cannot
    // mix.
    std::lock_guard lock(mutex_);
    if (failed_) {
        return;
    }
    if (!out_.is_open()) {
        out_.open(path_, std::ios::app | std::ios::binary);
        if (!out_) {
            failed_ = true;
            spdlog::warn("Analytics stand-in cannot write {}; its events are dropped",
                         path_.string());
            return;
        }
    }
    // Invalid UTF-8 in a caller's text is replaced rather than thrown: one odd
    // event name must not take the game down.
    out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out_.flush();
}

std::vector<nlohmann::json> JsonLinesFile::ReadAll(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path, std::ios::binary);
    std::string text;
    while (std::getline(in, text)) {
        // With exceptions turned off, a bad line yields a discarded value instead of throwing.
        auto parsed = nlohmann::json::parse(text, nullptr, false);
        if (!parsed.is_discarded()) {
            lines.push_back(std::move(parsed));
        }
    }
    return lines;
}

}  // namespace mg::platform
