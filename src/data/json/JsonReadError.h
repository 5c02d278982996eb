// JsonReadError: a save text that cannot be read into its record.
//
// The message names where the fault is and what was expected, for example
// "AllWorlds[1].workstationList[0].level: expected an integer", so a damaged
// file in a log says which member broke. Path() is that member path alone
// (empty for the document itself).
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace mg {

class JsonReadError : public std::runtime_error {
  public:
    JsonReadError(std::string path, const std::string& problem)
        : std::runtime_error((path.empty() ? std::string("(document)") : path) + ": " + problem),
          path_(std::move(path)) {}

    const std::string& Path() const noexcept { return path_; }

  private:
    std::string path_;
};

}  // namespace mg
