// JsonPath: where in a document the reader is, kept as a stack of member names
// and list indices and only turned into text for an error message
// ("AllWorlds[1].workstationList[0].level").
#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace mg::json_detail {

class JsonPath {
  public:
    void Push(const char* member) { segments_.emplace_back(member); }
    void Push(std::size_t index) { segments_.emplace_back(index); }
    void Pop() { segments_.pop_back(); }

    std::string ToString() const {
        std::string text;
        for (const auto& segment : segments_) {
            if (const auto* member = std::get_if<const char*>(&segment)) {
                if (!text.empty()) {
                    text += '.';
                }
                text += *member;
            } else {
                text += '[' + std::to_string(std::get<std::size_t>(segment)) + ']';
            }
        }
        return text;
    }

  private:
    std::vector<std::variant<const char*, std::size_t>> segments_;
};

// Pushes a segment for the length of a scope.
class JsonPathScope {
  public:
    template <class Segment>
    JsonPathScope(JsonPath& path, Segment segment) : path_(path) {
        path_.Push(segment);
    }
    ~JsonPathScope() { path_.Pop(); }
    JsonPathScope(const JsonPathScope&) = delete;
    JsonPathScope& operator=(const JsonPathScope&) = delete;

  private:
    JsonPath& path_;
};

}  // namespace mg::json_detail
