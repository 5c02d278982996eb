// RandomName: person names for newly hired chefs.
//
// The three lists come from the "names" resource (a JSON object with the
// arrays "boys", "girls" and "last"), parsed by the caller's loader and handed
// in, so this layer never touches the file system. Every draw comes from the
// injected random source the rest of the game rolls with; two chefs hired in
// the same second therefore get independent names.
#pragma once

#include "base/Random.h"
#include "data/records/Sex.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mg {

struct NameLists {
    std::vector<std::string> Male;
    std::vector<std::string> Female;
    std::vector<std::string> Last;
};

// Reads the "names" resource text. Throws std::invalid_argument naming what is
// wrong when the text is not JSON or a list is missing or holds a non-text.
NameLists ParseNameLists(std::string_view jsonText);

class RandomName {
  public:
    RandomName(Random& rand, NameLists lists);

    // "First Last": a first name from the list of the given sex, then a last
    // name. `middle` more first names go between them, each written as its
    // initial ("J.") when `isInital` is set; the game asks for none. Throws
    // std::runtime_error when a list it needs is empty, rather than inventing
    // a name or handing out an empty one (an empty name means "no chef").
    std::string Generate(Sex sex, std::int32_t middle, bool isInital) const;

    const NameLists& Lists() const noexcept { return lists_; }

  private:
    const std::string& Pick(const std::vector<std::string>& list, std::string_view what) const;

    Random& rand_;
    NameLists lists_;
};

}  // namespace mg
