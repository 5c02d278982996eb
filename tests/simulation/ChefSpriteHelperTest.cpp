// The chef looks: regular chefs by world, sex, tier and kind; super chefs by
// name; the empty look for nobody and for anything unknown.
#include "simulation/visuals/ChefSpriteHelper.h"

#include <gtest/gtest.h>

#include <string>

namespace mg {
namespace {

// Sets only the four fields the look depends on; whatever else ChefData holds keeps its default.
// The name is taken by value and moved in, so callers can pass a literal.
ChefData Chef(std::string name, Sex sex, int tier, ChefType type) {
    ChefData chef;
    chef.Name = std::move(name);
    chef.Sex = sex;
    chef.tier = tier;
    chef.ChefType = type;
    return chef;
}

TEST(ChefSpriteHelperTest, LooksFollowTheCatalogueThenTheSuperChefsNames) {
    struct Case {
        ChefData chef;
        WorldType world;
        const char* animator;
    };
    // In the regular rows the name plays no part in the expected look, while the super rows are
    // told apart by name. The accented name is spelt as bytes: a plain e followed by 0xCC 0x81,
    // the UTF-8 form of the combining acute accent U+0301. The r after it is no hex digit, so the
    // escape ends where it should.
    const Case cases[] = {
        {Chef("Any Name", Sex::Male, 1, ChefType::CookSpeed), WorldType::NEW_YORK,
         "NewYorkBlueMaleTier1CookSpeedAnimator"},
        {Chef("Any Name", Sex::Female, 2, ChefType::IngredientsReduced), WorldType::TOKYO,
         "TokyoBlueFemaleTier2IngredientReduceAnimator"},
        {Chef("Any Name", Sex::Male, 2, ChefType::CookSpeed), WorldType::MEXICO_CITY,
         "MexicoCityBlueMaleTier2CookSpeedAnimator"},
        // No such entry in that city.
        {Chef("Any Name", Sex::Male, 2, ChefType::CookSpeed), WorldType::TOKYO,
         "EmptyChefAnimator"},
        {Chef("Ge\xcc\x81rald", Sex::Male, 99, ChefType::Super), WorldType::TOKYO,
         "GeraldAnimator"},
        {Chef("NIKI", Sex::Female, 99, ChefType::Super), WorldType::NEW_YORK, "NikiAnimator"},
        {Chef("Berry", Sex::Male, 99, ChefType::Super), WorldType::MEXICO_CITY, "BerryAnimator"},
        // Without the combining accent it is somebody else.
        {Chef("Gerald", Sex::Male, 99, ChefType::Super), WorldType::TOKYO, "EmptyChefAnimator"},
        {Chef("", Sex::Male, 1, ChefType::CookSpeed), WorldType::NEW_YORK, "EmptyChefAnimator"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChefSpriteHelper::ChefAnimator(&c.chef, c.world), c.animator) << c.chef.Name;
    }
    // A missing chef is answered before the world matters: even NONE gives the empty look here
    // instead of an exception.
    EXPECT_EQ(ChefSpriteHelper::ChefAnimator(nullptr, WorldType::NONE), "EmptyChefAnimator");
    // The profile name shares its stem with the animator name of the same chef, and only the
    // ending differs.
    EXPECT_EQ(ChefSpriteHelper::ChefProfile(&cases[0].chef, WorldType::NEW_YORK),
              "NewYorkBlueMaleTier1CookSpeedProfile");
}

TEST(ChefSpriteHelperTest, EachKnownTierHasItsOwnTextLookAndOthersNone) {
    const auto junior = ChefSpriteHelper::TextMaterial(1);
    const auto sous = ChefSpriteHelper::TextMaterial(2);
    const auto super = ChefSpriteHelper::TextMaterial(99);
    // Has to be an ASSERT, because the comparisons below dereference all three optionals.
    ASSERT_TRUE(junior && sous && super);
    EXPECT_NE(*junior, *sous);
    EXPECT_NE(*sous, *super);
    EXPECT_NE(*junior, *super);
    // 3 and 98 sit just inside the gap between the known tiers 2 and 99, so a look-up by range
    // instead of by exact tier would fail here.
    for (const int tier : {0, 3, 98, -1}) {
        EXPECT_FALSE(ChefSpriteHelper::TextMaterial(tier).has_value()) << tier;
    }
}

}  // namespace
}  // namespace mg
