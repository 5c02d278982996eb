/*
 * Formats a chef record's figures as card text and makes the blank record that stands for no chef.
 */
#include "chefs/ChefRules.h"

#include "economy/NumberText.h"

namespace mg {

bool IsAssignedToStation(const ChefData& chef) {
    return !chef.AssignedStation.empty();
}

std::string FirstGeneratorReduceDescription(const ChefData& chef) {
    return PercentText(chef.FirstGeneratorReduceFactor.ToDouble(), 0);
}

std::string SecondGeneratorIncreaseFactorDescription(const ChefData& chef) {
    return PercentText(chef.SecondGeneratorIncreaseFactor.ToDouble(), 0);
}

std::string WorkSpeedDescription(const ChefData& chef) {
    return "-" + ShortestFloatText(chef.WorkTimeReducer) + " sec";
}

// Builds a new record on each call, so filling one in leaves others alone; the clears keep both
// texts empty whatever the defaults.
std::shared_ptr<ChefData> UnassignedEmptyChefData() {
    auto chef = std::make_shared<ChefData>();
    chef->Name.clear();
    chef->AssignedStation.clear();
    return chef;
}

}  // namespace mg
