/*
 * Turns random rolls into a chef record by table lookup. Each city has a constant table of member
 * pointers into ChefDataTruthList, indexed by kind, then by the first roll, then by the second, so
 * the tables hold no chefs themselves and work with whichever catalogue is passed in. RandomChef
 * rolls the kind, lets RandomChefInWorld look up the entry, then copies and names it. The
 * remaining functions restore catalogue figures on an existing chef, word a tier and list three
 * fixed entries.
 */
#include "chefs/ChefCatalogue.h"

#include <array>
#include <stdexcept>

namespace mg {
namespace {

using Entry = std::shared_ptr<ChefData> ChefDataTruthList::*;
using T = ChefDataTruthList;

// One cell of a world's table: the entry for r2 low and for r2 not low (the
// same entry where the table ignores r2).
struct Pick {
    Entry secondLow;
    Entry secondHigh;
};
// Fills both halves, so the second roll is still drawn but makes no difference to the cell.
constexpr Pick Always(Entry entry) {
    return {entry, entry};
}

// Per kind (cook speed, ingredients, production, any other) the cells for r1
// low and r1 not low.
using WorldTable = std::array<std::array<Pick, 2>, 4>;

constexpr WorldTable kNewYork{{
    {Always(&T::NewYorkBlueMaleTier1CookSpeed), Always(&T::NewYorkBlueMaleTier1CookSpeed)},
    {Always(&T::NewYorkBlueMaleTier1IngredientReduce),
     Always(&T::NewYorkBlueFemaleTier2IngredientReduce)},
    {Always(&T::NewYorkBlueFemaleTier1ProductionIncrease),
     Always(&T::NewYorkBlueMaleTier2ProductionIncrease)},
    {Always(&T::NewYorkBlueMaleTier1CookSpeed), Always(&T::NewYorkBlueMaleTier1CookSpeed)},
}};

constexpr WorldTable kTokyo{{
    {Pick{&T::TokyoBlueFemaleTier1CookSpeed, &T::TokyoBlueMaleTier1CookSpeed},
     Always(&T::TokyoBlueMaleTier1CookSpeed)},
    {Always(&T::TokyoBlueFemaleTier1IngredientReduce),
     Always(&T::TokyoBlueFemaleTier2IngredientReduce)},
    {Always(&T::TokyoBlueMaleTier1ProductionIncrease), Always(&T::TokyoBlueMaleTier1CookSpeed)},
    {Always(&T::TokyoBlueMaleTier1CookSpeed), Always(&T::TokyoBlueMaleTier1CookSpeed)},
}};

// The kind only chooses a row; the entry found there may be of another kind. In Mexico City an
// ingredients hire with r1 = 0.8 and r2 = 0.3 lands here and gets the production chef, and with r2
// = 0.5 the cook speed chef.
constexpr Pick kMexicoCityMixed{&T::MexicoCityBlueFemaleTier1ProductionIncrease,
                                &T::MexicoCityBlueMaleTier1CookSpeed};
constexpr WorldTable kMexicoCity{{
    {Always(&T::MexicoCityBlueMaleTier1CookSpeed), Always(&T::MexicoCityBlueMaleTier2CookSpeed)},
    {Always(&T::MexicoCityBlueFemaleTier1IngredientReduce), kMexicoCityMixed},
    {Always(&T::MexicoCityBlueFemaleTier1ProductionIncrease), kMexicoCityMixed},
    {kMexicoCityMixed, kMexicoCityMixed},
}};

const WorldTable* TableFor(WorldType worldType) {
    switch (worldType) {
        case WorldType::NEW_YORK:
            return &kNewYork;
        case WorldType::TOKYO:
            return &kTokyo;
        case WorldType::MEXICO_CITY:
            return &kMexicoCity;
        case WorldType::NONE:
            break;
    }
    return nullptr;
}

// The numbers must match the row order of WorldTable. RollKind yields only the first three kinds,
// so row 3 serves callers that pass Unassigned or Super to RandomChefInWorld.
std::size_t KindRow(ChefType type) {
    switch (type) {
        case ChefType::CookSpeed:
            return 0;
        case ChefType::IngredientsReduced:
            return 1;
        case ChefType::ProductionIncreased:
            return 2;
        case ChefType::Unassigned:
        case ChefType::Super:
            break;
    }
    return 3;
}

ChefType RollKind(Random& random) {
    const float roll = random.Value();
    if (roll < kCookSpeedRollBelow) {
        return ChefType::CookSpeed;
    }
    if (roll < kIngredientsRollBelow) {
        return ChefType::IngredientsReduced;
    }
    return ChefType::ProductionIncreased;
}

}  // namespace

std::shared_ptr<ChefData> RandomChefInWorld(const ChefDataTruthList& truth, ChefType type,
                                            WorldType worldType, Random& random) {
    // Both rolls are drawn whatever the cell, so every hire uses the source alike.
    const bool firstLow = random.Value() < kFirstPickLowBelow;
    const bool secondLow = random.Value() < kSecondPickLowBelow;
    const WorldTable* table = TableFor(worldType);
    // Reached after both rolls, so an unknown world still uses up two numbers.
    if (table == nullptr) {
        return nullptr;
    }
    const Pick& pick = (*table)[KindRow(type)][firstLow ? 0 : 1];
    // Applies the member pointer to this catalogue and shares its record; an entry the catalogue
    // left empty comes back as null, just like an unknown world.
    return truth.*(secondLow ? pick.secondLow : pick.secondHigh);
}

std::shared_ptr<ChefData> RandomChef(const ChefDataTruthList& truth, WorldType worldType,
                                     Random& random, const RandomName& names) {
    const ChefType kind = RollKind(random);
    const auto entry = RandomChefInWorld(truth, kind, worldType, random);
    if (!entry) {
        throw std::invalid_argument("Random Chef Not Found");
    }
    auto chef = CopyChef(*entry);
    // The sex comes from the drawn entry, so the name has to wait until the entry is known.
    // Renaming touches only the copy.
    chef->Name = RandomChefName(names, chef->Sex);
    return chef;
}

std::string RandomChefName(const RandomName& names, Sex sex) {
    return names.Generate(sex, 0, false);
}

void RedoLegacyChefProperties(ChefData& chef, const ChefData& truth) {
    chef.FirstGeneratorReduceFactor = truth.FirstGeneratorReduceFactor;
    chef.SecondGeneratorIncreaseFactor = truth.SecondGeneratorIncreaseFactor;
    chef.WorkTimeReducer = truth.WorkTimeReducer;
    chef.tier = truth.tier;
    chef.ChefType = truth.ChefType;
    chef.Sex = truth.Sex;
}

std::string TierDisplayName(std::int32_t tier) {
    switch (tier) {
        case 1:
            return "Junior Chef";
        case 2:
            return "Sous Chef";
        case 99:
            return "Super Chef";
        default:
            throw std::invalid_argument("Chef Tier Not Valid: " + std::to_string(tier));
    }
}

// Shares the catalogue's own records, so a change made through this list shows in the catalogue
// too.
std::vector<std::shared_ptr<ChefData>> AllChefs(const ChefDataTruthList& truth) {
    return {truth.Gerald, truth.Niki, truth.Berry};
}

}  // namespace mg
