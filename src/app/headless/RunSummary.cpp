/*
 * Holds the lines in a plain vector that Set searches by key and Format prints from front to back.
 */
#include "app/headless/RunSummary.h"

#include <algorithm>

namespace mg {

void RunSummary::Set(std::string_view key, std::string value) {
    const auto it = std::find_if(lines_.begin(), lines_.end(),
                                 [&](const auto& line) { return line.first == key; });
    if (it != lines_.end()) {
        // A repeated key keeps its place: "Cash", "World", then "Cash" again still prints "Cash"
        // first.
        it->second = std::move(value);
    } else {
        lines_.emplace_back(std::string(key), std::move(value));
    }
}

std::string RunSummary::Format() const {
    std::string text;
    for (const auto& [key, value] : lines_) {
        text.append(key).append(": ").append(value).append("\n");
    }
    return text;
}

}  // namespace mg
