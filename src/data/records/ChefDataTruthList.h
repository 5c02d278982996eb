// ChefDataTruthList: the chef catalogue, one authored asset ("ChefDataTruth")
// shared by the game controller, the shop and the hire manager.
//
// Seventeen entries, each a member named as the entry: the three super chefs,
// then each city's regular chefs. The file is one JSON object whose members
// are these names, each a chef record. Hiring copies an entry; the shop hands
// out the super chefs' own records, so entries are shared_ptr.
#pragma once

#include "data/records/ChefData.h"

#include <memory>

namespace mg {

struct ChefDataTruthList {
    // Super chefs, for every world.
    std::shared_ptr<ChefData> Gerald;
    std::shared_ptr<ChefData> Niki;
    std::shared_ptr<ChefData> Berry;
    // Regular chefs, by city; sex, tier and kind as each name says.
    std::shared_ptr<ChefData> NewYorkBlueMaleTier1CookSpeed;
    std::shared_ptr<ChefData> NewYorkBlueMaleTier1IngredientReduce;
    std::shared_ptr<ChefData> NewYorkBlueFemaleTier2IngredientReduce;
    std::shared_ptr<ChefData> NewYorkBlueFemaleTier1ProductionIncrease;
    std::shared_ptr<ChefData> NewYorkBlueMaleTier2ProductionIncrease;
    std::shared_ptr<ChefData> TokyoBlueMaleTier1CookSpeed;
    std::shared_ptr<ChefData> TokyoBlueFemaleTier1CookSpeed;
    std::shared_ptr<ChefData> TokyoBlueFemaleTier1IngredientReduce;
    std::shared_ptr<ChefData> TokyoBlueFemaleTier2IngredientReduce;
    std::shared_ptr<ChefData> TokyoBlueMaleTier1ProductionIncrease;
    std::shared_ptr<ChefData> MexicoCityBlueMaleTier1CookSpeed;
    std::shared_ptr<ChefData> MexicoCityBlueMaleTier2CookSpeed;
    std::shared_ptr<ChefData> MexicoCityBlueFemaleTier1IngredientReduce;
    std::shared_ptr<ChefData> MexicoCityBlueFemaleTier1ProductionIncrease;

    template <class V>
    void Fields(V& v) {
        v("Gerald", Gerald);
        v("Niki", Niki);
        v("Berry", Berry);
        v("NewYorkBlueMaleTier1CookSpeed", NewYorkBlueMaleTier1CookSpeed);
        v("NewYorkBlueMaleTier1IngredientReduce", NewYorkBlueMaleTier1IngredientReduce);
        v("NewYorkBlueFemaleTier2IngredientReduce", NewYorkBlueFemaleTier2IngredientReduce);
        v("NewYorkBlueFemaleTier1ProductionIncrease", NewYorkBlueFemaleTier1ProductionIncrease);
        v("NewYorkBlueMaleTier2ProductionIncrease", NewYorkBlueMaleTier2ProductionIncrease);
        v("TokyoBlueMaleTier1CookSpeed", TokyoBlueMaleTier1CookSpeed);
        v("TokyoBlueFemaleTier1CookSpeed", TokyoBlueFemaleTier1CookSpeed);
        v("TokyoBlueFemaleTier1IngredientReduce", TokyoBlueFemaleTier1IngredientReduce);
        v("TokyoBlueFemaleTier2IngredientReduce", TokyoBlueFemaleTier2IngredientReduce);
        v("TokyoBlueMaleTier1ProductionIncrease", TokyoBlueMaleTier1ProductionIncrease);
        v("MexicoCityBlueMaleTier1CookSpeed", MexicoCityBlueMaleTier1CookSpeed);
        v("MexicoCityBlueMaleTier2CookSpeed", MexicoCityBlueMaleTier2CookSpeed);
        v("MexicoCityBlueFemaleTier1IngredientReduce", MexicoCityBlueFemaleTier1IngredientReduce);
        v("MexicoCityBlueFemaleTier1ProductionIncrease",
          MexicoCityBlueFemaleTier1ProductionIncrease);
    }
};

}  // namespace mg
