/*
 * Loads three name lists from JSON and draws names from them. ParseNameLists rejects a wrongly
 * shaped resource but lets empty lists through; Pick catches those only when a name is needed from
 * one.
 */
#include "chefs/RandomName.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <utility>

namespace mg {
namespace {

std::vector<std::string> ReadList(const nlohmann::json& names, const char* key) {
    const auto member = names.find(key);
    if (member == names.end() || !member->is_array()) {
        throw std::invalid_argument(std::string("Names resource lacks the list \"") + key + "\"");
    }
    std::vector<std::string> list;
    list.reserve(member->size());
    for (const auto& name : *member) {
        if (!name.is_string()) {
            throw std::invalid_argument(std::string("Names resource list \"") + key +
                                        "\" holds a value that is not a text");
        }
        list.push_back(name.get<std::string>());
    }
    return list;
}

}  // namespace

NameLists ParseNameLists(std::string_view jsonText) {
    // With exceptions off, malformed text gives a discarded value, which is not an object, so the
    // check below covers bad syntax too.
    const auto names = nlohmann::json::parse(jsonText, nullptr, /*allow_exceptions=*/false);
    if (!names.is_object()) {
        throw std::invalid_argument("Names resource is not a JSON object");
    }
    return NameLists{ReadList(names, "boys"), ReadList(names, "girls"), ReadList(names, "last")};
}

// Only a reference to the source is kept, so it must outlive this object.
RandomName::RandomName(Random& rand, NameLists lists) : rand_(rand), lists_(std::move(lists)) {}

const std::string& RandomName::Pick(const std::vector<std::string>& list,
                                    std::string_view what) const {
    if (list.empty()) {
        throw std::runtime_error("No " + std::string(what) + " to draw a chef's name from");
    }
    // Needs Range to leave out its upper bound, since an index equal to the size would be past the
    // end.
    return list[static_cast<std::size_t>(rand_.Range(0, static_cast<int>(list.size())))];
}

std::string RandomName::Generate(Sex sex, std::int32_t middle, bool isInital) const {
    const auto& firstNames = sex == Sex::Male ? lists_.Male : lists_.Female;
    const char* firstWhat = sex == Sex::Male ? "boys' names" : "girls' names";
    std::string name = Pick(firstNames, firstWhat);
    // A middle of 0 or less adds nothing. With 1 and initials, the draws Anna, Jane, Smith give
    // "Anna J. Smith".
    for (std::int32_t i = 0; i < middle; ++i) {
        const std::string& middleName = Pick(firstNames, firstWhat);
        name += ' ';
        name += isInital ? middleName.substr(0, 1) + "." : middleName;
    }
    name += ' ';
    name += Pick(lists_.Last, "last names");
    return name;
}

}  // namespace mg
