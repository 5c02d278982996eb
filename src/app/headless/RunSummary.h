// RunSummary: the few lines a headless run prints when it ends, so a tester
// sees at a glance where the game got to. Scenes add what they know
// ("Cash", "Super cash", "Levels"); the runner adds the frames and the clock.
// Lines keep the order in which their keys first appeared.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mg {

class RunSummary {
  public:
    void Set(std::string_view key, std::string value);
    // "Key: value" lines, one per key.
    std::string Format() const;

  private:
    std::vector<std::pair<std::string, std::string>> lines_;
};

}  // namespace mg
