// Thrown when a packaged resource the game cannot run without is missing or
// unreadable. The message names the file and how to get it back.
#pragma once

#include <stdexcept>

namespace mg::engine {

class ResourceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace mg::engine
