/*
 * Makes independent chef records, either from an existing chef or blank.
 */
#include "economy/ChefCopies.h"

namespace mg {

std::shared_ptr<ChefData> CopyChef(const ChefData& chef) {
    return std::make_shared<ChefData>(chef);
}

std::shared_ptr<ChefData> EmptyChef() {
    // Name is left empty here, which is what makes HasAssignedChef report no chef.
    auto chef = std::make_shared<ChefData>();
    chef->FirstGeneratorReduceFactor = BigDouble::Zero();
    chef->SecondGeneratorIncreaseFactor = BigDouble::Zero();
    chef->WorkTimeReducer = 0.0f;
    chef->tier = 0;
    chef->ChefType = ChefType::Unassigned;
    chef->Sex = Sex::Male;
    return chef;
}

}  // namespace mg
