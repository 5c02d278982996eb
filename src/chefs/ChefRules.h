// ChefRules: what a chef record says about itself on the chef cards.
//
// A chef's ingredient factor is below 1 when it saves ingredients and its
// production factor above 1 when it raises output; the cards show both as
// whole percentages ("90%", "125%") and the time bonus as "-0.5 sec".
#pragma once

#include "data/records/ChefData.h"

#include <memory>
#include <string>

namespace mg {

// Working at a station (AssignedStation set).
bool IsAssignedToStation(const ChefData& chef);

std::string FirstGeneratorReduceDescription(const ChefData& chef);
std::string SecondGeneratorIncreaseFactorDescription(const ChefData& chef);
std::string WorkSpeedDescription(const ChefData& chef);

// A chef with no name and no station; every other field at its default.
std::shared_ptr<ChefData> UnassignedEmptyChefData();

}  // namespace mg
