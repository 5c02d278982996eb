/*
 * Runs chef hiring, station removal, super-chef ownership and card texts against small hand-built
 * economies and worlds. The two tests that hire through the manager script the random source, so
 * the chef and the name are fixed and a roll beyond the script fails the test. They look at the
 * cash and the world's chef list together, because a hire must change both or neither. Tests build
 * their own objects, so no state passes from one to the next.
 */
#include "ChefFixtures.h"
#include "chefs/ChefHireManager.h"
#include "chefs/ChefRules.h"
#include "chefs/SuperChefs.h"
#include "chefs/WorldChefs.h"
#include "support/RecordBuilders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace mg {
namespace {

using test::ScriptedRandom;

// An economy whose selected world is Tokyo, hiring from 10 x 3^level.
std::shared_ptr<Economy> TokyoEconomy(const char* cash) {
    auto economy = std::make_shared<Economy>();
    auto world = test::BuildWorld("Tokyo");
    // Level 1 makes the first hire cost 10 x 3^1 = 30, the amount the cash values below are chosen
    // around.
    world->hiringData->level = BigDouble(1);
    world->hiringData->baseCost = BigDouble(10);
    world->hiringData->costMultiplier = BigDouble(3);
    economy->AllWorlds.push_back(world);
    // HireChef is given only the economy, so the selected name has to match the world built above.
    economy->SelectedWorldName.Set("Tokyo");
    economy->netWorth.Set(cash);
    return economy;
}

TEST(ChefHiringTest, TheNthHireCostsBaseTimesMultiplierToTwoNMinusOne) {
    auto economy = TokyoEconomy("0");
    WorldData& world = *economy->AllWorlds.front();
    // Each hire raises the level by two, so the costs run 30, 270, 2430, 21870 and the level goes
    // from 1 to 9. The cost is read before the hire because hiring changes it.
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(HireCost(*world.hiringData), BigDouble(10 * std::pow(3.0, 2 * n - 1))) << n;
        HireChefToWorld(world, std::make_shared<ChefData>());
    }
    EXPECT_EQ(world.chefDatas.size(), 4u);
    EXPECT_EQ(world.hiringData->level, BigDouble(9));
}

TEST(ChefHiringTest, HiringWithExactlyTheCostSucceedsAndLeavesNothing) {
    auto economy = TokyoEconomy("30");
    const auto truth = test::NamedCatalogue();
    ScriptedRandom random;
    random.values = {0.9f, 0.7f, 0.0f};  // production, r1 not low: the cook-speed chef
    // One index for the first name and one for the last; the lists hold a single name each, so 0
    // is the only index in range.
    random.indices = {0, 0};
    const RandomName names(random, NameLists{{"Kenji"}, {"Aiko"}, {"Mori"}});

    const auto chef = ChefHireManager::HireChef(*economy, *truth, random, names);
    ASSERT_NE(chef, nullptr);
    EXPECT_EQ(chef->Name, "Kenji Mori");
    EXPECT_EQ(chef->ChefType, ChefType::CookSpeed);
    EXPECT_FALSE(IsAssignedToStation(*chef));
    EXPECT_EQ(economy->netWorth.Value(), "0");
    const WorldData& world = *economy->AllWorlds.front();
    ASSERT_EQ(world.chefDatas.size(), 1u);
    EXPECT_EQ(world.chefDatas.front(), chef);
    // The level is now 3, so the next chef costs 10 x 3^3 = 270.
    EXPECT_EQ(HireCost(*world.hiringData), BigDouble(270));
}

TEST(ChefHiringTest, AFailedHireChangesNothing) {
    const auto truth = test::NamedCatalogue();
    ScriptedRandom random;  // no rolls scripted: none may be drawn
    const RandomName names(random, NameLists{{"Kenji"}, {"Aiko"}, {"Mori"}});
    // One hundredth short of the cost of 30, so the refusal must come before any roll, payment or
    // level change.
    auto poor = TokyoEconomy("29.99");
    EXPECT_EQ(ChefHireManager::HireChef(*poor, *truth, random, names), nullptr);
    EXPECT_EQ(poor->netWorth.Value(), "29.99");
    EXPECT_TRUE(poor->AllWorlds.front()->chefDatas.empty());
    EXPECT_EQ(poor->AllWorlds.front()->hiringData->level, BigDouble(1));

    // A chef that cannot be named is not paid for.
    auto rich = TokyoEconomy("1000");
    // Three rolls are enough to pick a chef, but no index is scripted: the empty name lists must
    // throw before a name is drawn, and before the cash is touched.
    random.values = {0.1f, 0.1f, 0.1f};
    const RandomName nameless(random, NameLists{});
    EXPECT_THROW(ChefHireManager::HireChef(*rich, *truth, random, nameless), std::runtime_error);
    EXPECT_EQ(rich->netWorth.Value(), "1000");
    EXPECT_TRUE(rich->AllWorlds.front()->chefDatas.empty());
}

TEST(ChefHiringTest, RemovingAStationsChefFreesItInTheWorldList) {
    auto world = WorldData::CreateEmptyWorldData();
    auto station = test::BuildStation({.stationName = "sushi"});
    auto hired = test::BuildChef({.Name = "Aiko Mori", .AssignedStation = "sushi"});
    auto namesake = std::make_shared<ChefData>(*hired);
    namesake->AssignedStation = "ramen";  // same name, other station: stays
    world->chefDatas = {hired, namesake};
    // The station holds a copy, not the world's object, so the world's entry can only be found by
    // name and station, not by pointer.
    station->chef = std::make_shared<ChefData>(*hired);
    int notified = 0;
    auto subscription = station->chefUpdated.SubscribeToChanges([&](bool) { ++notified; });

    RemoveChefFromWorkstation(*world, *station);
    EXPECT_FALSE(IsAssignedToStation(*hired));
    EXPECT_EQ(namesake->AssignedStation, "ramen");
    EXPECT_FALSE(station->HasAssignedChef());
    EXPECT_EQ(notified, 1);
}

TEST(ChefHiringTest, SuperChefsAreSharedAndMatchedByName) {
    Economy economy;
    const auto truth = test::NamedCatalogue();
    EXPECT_FALSE(HasSuperChefs(economy));
    EXPECT_FALSE(HasSuperChef(economy, *truth->Gerald));

    BuySuperChef(economy, truth->Gerald);
    EXPECT_TRUE(HasSuperChefs(economy));
    // The catalogue names each entry after its member, which is why the plain text "Gerald" finds
    // this chef too.
    EXPECT_TRUE(HasSuperChef(economy, *truth->Gerald));
    EXPECT_TRUE(HiredSuperChef(economy, "Gerald"));
    EXPECT_FALSE(HiredSuperChef(economy, "Niki"));
    EXPECT_EQ(economy.SuperChefs.front(), truth->Gerald) << "the shop adds the entry itself";

    // Economy and catalogue share one object, so a station set here is seen by the economy, and
    // the unassignment is seen back through the catalogue.
    truth->Gerald->AssignedStation = "tacos";
    UnassignSuperChef(economy, "Gerald");
    EXPECT_FALSE(IsAssignedToStation(*truth->Gerald));
}

TEST(ChefHiringTest, ChefCardTexts) {
    ChefData chef;
    chef.FirstGeneratorReduceFactor = BigDouble(0.9);
    chef.SecondGeneratorIncreaseFactor = BigDouble(1.25);
    chef.WorkTimeReducer = 0.5f;
    // The card shows the factor itself as a percentage, not the saving: 0.9 gives 90%, not 10%.
    EXPECT_EQ(FirstGeneratorReduceDescription(chef), "90%");
    EXPECT_EQ(SecondGeneratorIncreaseFactorDescription(chef), "125%");
    EXPECT_EQ(WorkSpeedDescription(chef), "-0.5 sec");
    chef.WorkTimeReducer = 2.0f;
    EXPECT_EQ(WorkSpeedDescription(chef), "-2 sec");

    const auto blank = UnassignedEmptyChefData();
    EXPECT_TRUE(blank->Name.empty());
    EXPECT_FALSE(IsAssignedToStation(*blank));
}

}  // namespace
}  // namespace mg
