/*
 * Hires in a strict order: find the world, price the hire, check the cash, draw the chef, and only
 * then pay and enlist.
 */
#include "chefs/ChefHireManager.h"

#include "chefs/ChefCatalogue.h"
#include "chefs/WorldChefs.h"

namespace mg {

std::shared_ptr<ChefData> ChefHireManager::HireChef(Economy& economy,
                                                    const ChefDataTruthList& truth, Random& random,
                                                    const RandomName& names) {
    const auto world = economy.SelectedWorld();
    if (!world || !world->hiringData) {
        return nullptr;
    }
    // One text serves both check and charge, and is taken before HireChefToWorld raises the price.
    const std::string cost = HireCost(*world->hiringData).ToString();
    if (!economy.CanPurchaseAmount(cost)) {
        return nullptr;
    }
    auto chef = RandomChef(truth, world->CurrentWorld(), random, names);
    economy.SubtractFromNetWorth(cost);
    HireChefToWorld(*world, chef);
    return chef;
}

}  // namespace mg
