/*
 * Sells one chef to the selected world: after the checks the chef is drawn, the cash is taken and
 * the chef is handed to the world.
 */
#include "chefs/catalogue/ChefHireManager.h"

#include "chefs/catalogue/ChefCatalogue.h"
#include "chefs/catalogue/WorldChefs.h"

namespace mg {

std::shared_ptr<ChefData> ChefHireManager::HireChef(Economy& economy,
                                                    const ChefDataTruthList& truth,
                                                    engine::Random& random,
                                                    const RandomName& names) {
    const auto world = economy.SelectedWorld();
    // No selected world and no hiring data give the same null as too little cash, so a caller
    // cannot tell them apart.
    if (!world || !world->hiringData) {
        return nullptr;
    }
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
