/*
 * Keeps the list of bought super chefs in the economy and answers questions about it by name;
 * entries are dereferenced unchecked, so none may be null.
 */
#include "chefs/SuperChefs.h"

#include <algorithm>
#include <utility>

namespace mg {

void BuySuperChef(Economy& economy, std::shared_ptr<ChefData> chef) {
    economy.SuperChefs.push_back(std::move(chef));
}

bool HasSuperChef(const Economy& economy, const ChefData& chef) {
    return HiredSuperChef(economy, chef.Name);
}

bool HiredSuperChef(const Economy& economy, std::string_view name) {
    return std::any_of(economy.SuperChefs.begin(), economy.SuperChefs.end(),
                       [&](const auto& chef) { return chef->Name == name; });
}

bool HasSuperChefs(const Economy& economy) {
    return !economy.SuperChefs.empty();
}

// Goes on after a match, so duplicates are freed as well. A station's own copy is not touched
// here.
void UnassignSuperChef(Economy& economy, std::string_view name) {
    for (const auto& chef : economy.SuperChefs) {
        if (chef->Name == name) {
            chef->AssignedStation.clear();
        }
    }
}

}  // namespace mg
