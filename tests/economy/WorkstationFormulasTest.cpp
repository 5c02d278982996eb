/*
 * Covers the formulas of a single workstation: ingredient demand, food production, the price of
 * the next level, cook time and the texts that show them, with and without a chef. The station
 * built by MakeStation has round figures, so results can be checked by hand. Raw amounts depend on
 * level alone, while the dialog texts and the cook time also take in the assigned chef.
 * SetChefToWorkstation and UnassignChef change that chef by replacing the station's record.
 */
#include "CaseName.h"
#include "StationFixtures.h"
#include "economy/WorkstationFormulas.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

using test::MakeChef;
using test::MakeStation;

// Both amounts are a plain product with the level, so level 0 gives zero. At level 7 demand is 2 x
// 7 x 3 = 42 and production 5 x 7 x 4 = 140.
TEST(WorkstationFormulasTest, DemandAndProductionGrowLinearlyFromZero) {
    auto station = MakeStation("burger", 0);
    EXPECT_EQ(FirstProductionAmountDemand(*station).ToString(), "0");
    EXPECT_EQ(SecondProductionAmount(*station).ToString(), "0");

    station->level = 7;
    EXPECT_EQ(FirstProductionAmountDemand(*station).ToString(), "42");
    EXPECT_EQ(SecondProductionAmount(*station).ToString(), "140");
    // The hypothetical versions use the level passed in and ignore the station's own 7: 2 x 10 x 3
    // = 60.
    EXPECT_EQ(HypotheticalFirstProductionAmountDemand(*station, 10).ToString(), "60");
    EXPECT_EQ(HypotheticalSecondProductionAmount(*station, 10).ToString(), "200");
}

TEST(WorkstationFormulasTest, IncreaseTextsShowTheGrowthInShortForm) {
    auto station = MakeStation("burger", 7);
    // The increase is the hypothetical amount minus the current one: 60 - 42 = 18. For production
    // at level 60 it is 1200 - 140 = 1060, shortened to 1.06 K.
    EXPECT_EQ(HypotheticalFirstProductionAmountIncrease(*station, 10), "+18");
    EXPECT_EQ(HypotheticalSecondProductionAmountIncrease(*station, 60), "+1.06 K");
    // No growth still reads as a number, never as a bare "+".
    EXPECT_EQ(HypotheticalSecondProductionAmountIncrease(*station, 7), "+0");
}

// The cost is compared as text, so the number of digits printed matters as well as the value.
struct LevelCostCase {
    float rate;
    int level;
    const char* cost;
};

void PrintTo(const LevelCostCase& c, std::ostream* os) {
    *os << "rate " << c.rate << ", level " << c.level;
}

class NextLevelCostTest : public ::testing::TestWithParam<LevelCostCase> {};

// With base cost 100, the price at level 2 and rate 1.25 is 100 x 1.5625 / 20 = 7.8125.
TEST_P(NextLevelCostTest, IsBaseTimesRateToTheLevelOverTwenty) {
    const auto& c = GetParam();
    auto station = MakeStation("burger", c.level);
    station->levelCostRate = c.rate;
    EXPECT_EQ(NextLevelCost(*station, Multiplier::ONE), c.cost);
    // The multiplier never changes the price of the next level.
    EXPECT_EQ(NextLevelCost(*station, Multiplier::TEN), c.cost);
    EXPECT_EQ(NextLevelCostBigDouble(*station, Multiplier::MAX).ToString(), c.cost);
}

INSTANTIATE_TEST_SUITE_P(Cases, NextLevelCostTest,
                         ::testing::Values(LevelCostCase{1.25f, 0, "5"},
                                           LevelCostCase{1.25f, 1, "6.25"},
                                           LevelCostCase{1.25f, 2, "7.8125"},
                                           // The stored float, widened: not 5.75.
                                           LevelCostCase{1.15f, 1, "5.74999988079071"}),
                         [](const ::testing::TestParamInfo<LevelCostCase>& param) {
                             // The rate and level are both needed in the name, since rate 1.25
                             // appears at three levels.
                             return mg::test::CaseName(
                                 "rate " + mg::test::NumberText(param.param.rate) + " level " +
                                 std::to_string(param.param.level));
                         });

// The reducer is in seconds and counts only when staffed is true; unstaffed cases leave the
// station without a chef.
struct CookTimeCase {
    float workTime;
    bool staffed;
    float reducer;
    float cookTime;
    const char* description;
};

void PrintTo(const CookTimeCase& c, std::ostream* os) {
    *os << "work " << c.workTime << " s, ";
    if (c.staffed) {
        *os << "reducer " << c.reducer;
    } else {
        *os << "no chef";
    }
    *os << " -> " << c.description;
}

class CookTimeTest : public ::testing::TestWithParam<CookTimeCase> {};

// The chef's seconds are subtracted, not multiplied: 4 - 1.5 = 2.5. The result never drops below
// 0.5, so a reducer of 3.5 on a 3 second dish gives 0.5 rather than -0.5. At that floor the text
// reads "Max Speed" in place of a time, even when the subtraction lands on 0.5 exactly.
TEST_P(CookTimeTest, TakesTheChefsSecondsOffDownToHalfASecond) {
    const auto& c = GetParam();
    auto station = MakeStation("burger", 1);
    station->workTime = c.workTime;
    if (c.staffed) {
        SetChefToWorkstation(*station, MakeChef("Ada Stone", c.reducer));
    }
    EXPECT_FLOAT_EQ(CookTime(*station), c.cookTime);
    EXPECT_EQ(CookTimeDescription(*station), c.description);
}

INSTANTIATE_TEST_SUITE_P(Cases, CookTimeTest,
                         ::testing::Values(CookTimeCase{4.0f, false, 0.0f, 4.0f, "4 s"},
                                           CookTimeCase{2.5f, false, 0.0f, 2.5f, "2.5 s"},
                                           CookTimeCase{4.0f, true, 1.5f, 2.5f, "2.5 s"},
                                           CookTimeCase{3.0f, true, 2.0f, 1.0f, "1 s"},
                                           CookTimeCase{3.0f, true, 2.5f, 0.5f, "Max Speed"},
                                           CookTimeCase{3.0f, true, 3.0f, 0.5f, "Max Speed"},
                                           CookTimeCase{3.0f, true, 3.5f, 0.5f, "Max Speed"}),
                         [](const ::testing::TestParamInfo<CookTimeCase>& param) {
                             const CookTimeCase& c = param.param;
                             const std::string chef =
                                 c.staffed ? " reducer " + mg::test::NumberText(c.reducer)
                                           : " no chef";
                             return mg::test::CaseName("work " + mg::test::NumberText(c.workTime) +
                                                       chef);
                         });

// A chef counts as assigned by name, not by the mere presence of a record. If the nameless one
// counted, the cook time would be 4 - 3 = 1 instead of 4.
TEST(WorkstationFormulasTest, ANamelessChefIsNoChef) {
    auto station = MakeStation("burger", 1);
    station->chef = std::make_shared<ChefData>(MakeChef("", 3.0f));
    EXPECT_FLOAT_EQ(CookTime(*station), 4.0f);
    // A station with no chef record at all must give the same answer as one with an empty record.
    station->chef.reset();
    EXPECT_FLOAT_EQ(CookTime(*station), 4.0f);
    EXPECT_EQ(CookTimeDescription(*station), "4 s");
}

TEST(WorkstationFormulasTest, DialogTextsApplyTheChefsFactors) {
    auto station = MakeStation("burger", 50);  // demand 300, production 1000
    EXPECT_EQ(IngredientUseDescription(*station), "300");
    EXPECT_EQ(ProduceRateDecription(*station), "1 K");

    // Ingredient factor 0.5 turns 300 into 150, and production factor 1.5 turns 1000 into 1500.
    SetChefToWorkstation(*station, MakeChef("Ada Stone", 0.0f, 0.5, 1.5));
    EXPECT_EQ(IngredientUseDescription(*station), "150");
    EXPECT_EQ(ProduceRateDecription(*station), "1.5 K");
    // The raw figures stay free of chef effects.
    EXPECT_EQ(FirstProductionAmountDemand(*station).ToString(), "300");
}

TEST(WorkstationFormulasTest, AssigningGivesTheStationItsOwnCopy) {
    auto station = MakeStation("burger", 1);
    ChefData hired = MakeChef("Ada Stone", 1.0f);

    SetChefToWorkstation(*station, hired);
    ASSERT_TRUE(station->HasAssignedChef());
    EXPECT_EQ(station->chef->AssignedStation, "burger");
    // The station's name is written to the copy only, so the caller's record still shows no
    // assignment.
    EXPECT_TRUE(hired.AssignedStation.empty());

    // Changing the caller's record afterwards has no effect on the station; the new value arrives
    // only when the chef is assigned again.
    hired.WorkTimeReducer = 3.0f;
    EXPECT_FLOAT_EQ(station->chef->WorkTimeReducer, 1.0f);
    SetChefToWorkstation(*station, hired);
    EXPECT_FLOAT_EQ(station->chef->WorkTimeReducer, 3.0f);
}

TEST(WorkstationFormulasTest, UnassigningReplacesTheChefRecordWithAnEmptyOne) {
    auto station = MakeStation("burger", 1);
    SetChefToWorkstation(*station, MakeChef("Ada Stone", 1.0f));
    // Holding the pointer keeps the old record alive, so the test can tell replacing it from
    // clearing it in place.
    const auto previous = station->chef;

    UnassignChef(*station);
    EXPECT_FALSE(station->HasAssignedChef());
    EXPECT_NE(station->chef, previous);
    // Whoever still holds the old record sees it unchanged.
    EXPECT_EQ(previous->Name, "Ada Stone");
    // The empty record has a factor of zero, not a neutral 1. Multiplying by it would wipe out an
    // amount, so check HasAssignedChef before applying a chef's factors.
    EXPECT_TRUE(station->chef->FirstGeneratorReduceFactor.IsZero());
    EXPECT_EQ(station->chef->ChefType, ChefType::Unassigned);
}

}  // namespace
}  // namespace mg
