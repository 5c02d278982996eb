/*
 * Checks how three random rolls choose a chef from the catalogue, and how chefs are copied, named
 * and refreshed from it. The draw tests script both the rolls and the name indices, so each result
 * is fixed, and they run one shared test body over a table of rolls per city. The look-up returns
 * the shared catalogue entry, while hiring copies it before giving it a name, so several tests
 * compare pointers as well as values. Worlds and tiers without an entry must end in an exception
 * with a fixed text.
 */
#include "ChefFixtures.h"
#include "chefs/ChefCatalogue.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace mg {
namespace {

using test::ScriptedRandom;

// The three rolls are listed in the order they are drawn: first the kind, then two more whose
// meaning depends on the world and the kind. `entry` is the catalogue's field name for the
// expected chef.
struct DrawCase {
    WorldType world;
    float kind;
    float first;
    float second;
    const char* entry;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print a failing parameter.
// Without it the struct would be shown as raw bytes.
void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << "world " << static_cast<int>(c.world) << " rolls " << c.kind << ", " << c.first << ", "
        << c.second << " -> " << c.entry;
}

class RandomChefTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(RandomChefTest, RollsPickTheEntryAndTheCopyGetsAFreshName) {
    const auto& c = GetParam();
    const auto truth = test::NamedCatalogue();
    ScriptedRandom random;
    random.values = {c.kind, c.first, c.second};
    // The first index picks the given name and the second the last name. Index 1 gives "Bo" from
    // the male list or "Di" from the female one, index 0 gives "Eve".
    random.indices = {1, 0};
    const RandomName names(random, NameLists{{"Al", "Bo"}, {"Cy", "Di"}, {"Eve"}});

    const auto chef = RandomChef(*truth, c.world, random, names);

    const ChefData* entry = nullptr;
    test::ForEachEntry(*truth, [&](const char* name, std::shared_ptr<ChefData>& e) {
        // Compares the text. Comparing the two `const char*` directly would compare addresses.
        if (std::string_view(name) == c.entry) {
            entry = e.get();
        }
    });
    // Also catches a misspelled entry name in the tables, before the pointer is read below.
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(chef.get(), entry) << "hiring must copy, not hand out the catalogue entry";
    // In this catalogue each entry is named after its field, so a hire that renamed the shared
    // entry instead of the copy would show up here.
    EXPECT_EQ(entry->Name, c.entry) << "the catalogue entry keeps its name";
    EXPECT_EQ(chef->Sex, entry->Sex);
    EXPECT_EQ(chef->tier, entry->tier);
    EXPECT_EQ(chef->ChefType, entry->ChefType);
    EXPECT_EQ(chef->Name, entry->Sex == Sex::Male ? "Bo Eve" : "Di Eve");
    // The number of draws must not depend on the outcome. The cook-speed cases for New York end at
    // the same chef whatever the later rolls are, yet those rolls are still used up.
    EXPECT_TRUE(random.values.empty() && random.indices.empty()) << "every roll is drawn";
}

constexpr auto NY = WorldType::NEW_YORK;
constexpr auto TK = WorldType::TOKYO;
constexpr auto MX = WorldType::MEXICO_CITY;

// The first roll after the kind is split at 0.7: 0.69 is still low and 0.7 is not, as the two
// production cases show. Rolls of exactly 1.0 are included, so the top of the range must find an
// entry too.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, RandomChefTest,
    ::testing::Values(
        // Kind: below 0.32 cook speed, 0.32 up to 0.66 ingredients, 0.66 on production.
        DrawCase{NY, 0.31f, 0.0f, 0.0f, "NewYorkBlueMaleTier1CookSpeed"},
        DrawCase{NY, 0.32f, 0.0f, 0.0f, "NewYorkBlueMaleTier1IngredientReduce"},
        DrawCase{NY, 0.65f, 0.7f, 0.0f, "NewYorkBlueFemaleTier2IngredientReduce"},
        DrawCase{NY, 0.66f, 0.69f, 0.0f, "NewYorkBlueFemaleTier1ProductionIncrease"},
        DrawCase{NY, 1.0f, 0.7f, 0.0f, "NewYorkBlueMaleTier2ProductionIncrease"},
        DrawCase{NY, 0.0f, 1.0f, 1.0f, "NewYorkBlueMaleTier1CookSpeed"}));

INSTANTIATE_TEST_SUITE_P(
    Tokyo, RandomChefTest,
    ::testing::Values(DrawCase{TK, 0.1f, 0.1f, 0.49f, "TokyoBlueFemaleTier1CookSpeed"},
                      DrawCase{TK, 0.1f, 0.1f, 0.5f, "TokyoBlueMaleTier1CookSpeed"},
                      DrawCase{TK, 0.1f, 0.7f, 0.0f, "TokyoBlueMaleTier1CookSpeed"},
                      DrawCase{TK, 0.5f, 0.2f, 0.0f, "TokyoBlueFemaleTier1IngredientReduce"},
                      DrawCase{TK, 0.5f, 0.8f, 0.0f, "TokyoBlueFemaleTier2IngredientReduce"},
                      DrawCase{TK, 0.9f, 0.3f, 0.0f, "TokyoBlueMaleTier1ProductionIncrease"},
                      // Production with r1 not low falls back to the cook-speed chef.
                      DrawCase{TK, 0.9f, 0.7f, 0.0f, "TokyoBlueMaleTier1CookSpeed"}));

// Here the kind roll does not settle the kind of chef. An ingredient roll of 0.5 with a high first
// roll of 0.9 leaves the choice to the second roll: 0.1 gives a production chef and 0.5 the
// cook-speed one.
INSTANTIATE_TEST_SUITE_P(
    MexicoCity, RandomChefTest,
    ::testing::Values(DrawCase{MX, 0.1f, 0.1f, 0.0f, "MexicoCityBlueMaleTier1CookSpeed"},
                      DrawCase{MX, 0.1f, 0.9f, 0.0f, "MexicoCityBlueMaleTier2CookSpeed"},
                      DrawCase{MX, 0.5f, 0.1f, 0.9f, "MexicoCityBlueFemaleTier1IngredientReduce"},
                      DrawCase{MX, 0.5f, 0.9f, 0.1f, "MexicoCityBlueFemaleTier1ProductionIncrease"},
                      DrawCase{MX, 0.5f, 0.9f, 0.5f, "MexicoCityBlueMaleTier1CookSpeed"},
                      DrawCase{MX, 0.7f, 0.1f, 0.9f, "MexicoCityBlueFemaleTier1ProductionIncrease"},
                      DrawCase{MX, 0.7f, 0.9f, 0.4f, "MexicoCityBlueFemaleTier1ProductionIncrease"},
                      DrawCase{MX, 0.7f, 0.9f, 0.6f, "MexicoCityBlueMaleTier1CookSpeed"}));

TEST(ChefCatalogueTest, AnyOtherKindGetsTheWorldsFallbackEntry) {
    const auto truth = test::NamedCatalogue();
    ScriptedRandom random;
    // Enough for two rolls in each of the three calls. The kind is passed in, so no roll is needed
    // for it.
    random.values = {0.1f, 0.9f, 0.1f, 0.9f, 0.9f, 0.9f};
    // Compares pointers: this function hands out the catalogue's own entry, and the copying
    // happens in `RandomChef`.
    EXPECT_EQ(RandomChefInWorld(*truth, ChefType::Super, WorldType::NEW_YORK, random),
              truth->NewYorkBlueMaleTier1CookSpeed);
    EXPECT_EQ(RandomChefInWorld(*truth, ChefType::Unassigned, WorldType::TOKYO, random),
              truth->TokyoBlueMaleTier1CookSpeed);
    EXPECT_EQ(RandomChefInWorld(*truth, ChefType::Super, WorldType::MEXICO_CITY, random),
              truth->MexicoCityBlueMaleTier1CookSpeed);
}

TEST(ChefCatalogueTest, AWorldOutsideTheCitiesHasNoChefs) {
    const auto truth = test::NamedCatalogue();
    ScriptedRandom random;
    // No name indices are scripted, because the look-up has to fail before a name is needed.
    random.values = {0.1f, 0.1f, 0.1f};
    const RandomName names(random, NameLists{{"Al"}, {"Cy"}, {"Eve"}});
    try {
        RandomChef(*truth, WorldType::NONE, random, names);
        FAIL() << "no chef for a world outside the three cities";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Random Chef Not Found");
    }
    EXPECT_TRUE(random.values.empty()) << "the three rolls are drawn before the look-up fails";

    // With this entry gone, the rolls 0.1 and 0.9 lead to an empty slot of a valid city. That must
    // raise the same exception type as an unknown world, not a read through a null pointer.
    truth->TokyoBlueMaleTier1CookSpeed.reset();
    random.values = {0.1f, 0.9f, 0.1f};
    EXPECT_THROW(RandomChef(*truth, WorldType::TOKYO, random, names), std::invalid_argument);
}

TEST(ChefCatalogueTest, TierNames) {
    EXPECT_EQ(TierDisplayName(1), "Junior Chef");
    EXPECT_EQ(TierDisplayName(2), "Sous Chef");
    EXPECT_EQ(TierDisplayName(99), "Super Chef");
    // Tiers are not a range: 3 lies between the valid 2 and 99 and is still refused. The message
    // carries the number, so a bad value can be traced.
    for (const int tier : {0, 3, -1}) {
        try {
            TierDisplayName(tier);
            FAIL() << "tier " << tier;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), "Chef Tier Not Valid: " + std::to_string(tier));
        }
    }
}

TEST(ChefCatalogueTest, LegacyChefsTakeTheCatalogueFiguresButKeepWhoTheyAre) {
    const auto truth = test::NamedCatalogue();
    ChefData thomas;
    thomas.Name = "Thomas";
    thomas.AssignedStation = "burger";
    // No catalogue entry has tier 7, so the 2 expected below can only have come from the entry
    // passed in.
    thomas.tier = 7;

    RedoLegacyChefProperties(thomas, *truth->NewYorkBlueMaleTier2ProductionIncrease);
    // The name and the assigned station belong to the player's own chef and must survive the
    // refresh. Tier, kind and factors are taken over from the catalogue.
    EXPECT_EQ(thomas.Name, "Thomas");
    EXPECT_EQ(thomas.AssignedStation, "burger");
    EXPECT_EQ(thomas.tier, 2);
    EXPECT_EQ(thomas.ChefType, ChefType::ProductionIncreased);
    EXPECT_EQ(thomas.SecondGeneratorIncreaseFactor, BigDouble(1.25));
    EXPECT_FLOAT_EQ(thomas.WorkTimeReducer, 0.5f);
}

TEST(ChefCatalogueTest, SuperChefsInShopOrderAndTheEmptyChef) {
    const auto truth = test::NamedCatalogue();
    const auto all = AllChefs(*truth);
    ASSERT_EQ(all.size(), 3u);
    // The order is part of the contract, and the pointers must be the catalogue's own entries
    // rather than copies.
    EXPECT_EQ(all[0], truth->Gerald);
    EXPECT_EQ(all[1], truth->Niki);
    EXPECT_EQ(all[2], truth->Berry);

    const auto empty = EmptyChef();
    EXPECT_TRUE(empty->Name.empty() && empty->AssignedStation.empty());
    // The empty chef's factors are zero, not one, so code that multiplies by them has to check for
    // an empty chef first.
    EXPECT_TRUE(empty->FirstGeneratorReduceFactor.IsZero());
    EXPECT_TRUE(empty->SecondGeneratorIncreaseFactor.IsZero());
    EXPECT_EQ(empty->tier, 0);
    EXPECT_EQ(empty->ChefType, ChefType::Unassigned);
    EXPECT_EQ(empty->Sex, Sex::Male);

    const auto copy = CopyChef(*truth->Niki);
    // The first check wants a new object and the next two the same contents, so changing the
    // copy's fields leaves the catalogue alone.
    EXPECT_NE(copy, truth->Niki);
    EXPECT_EQ(copy->Name, "Niki");
    EXPECT_EQ(copy->tier, 99);
}

}  // namespace
}  // namespace mg
