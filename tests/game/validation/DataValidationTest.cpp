// Validation on hand-made templates: worlds and stations the save lacks are
// added, static data follows the template while progress stays, chefs are
// filed and repaired, unreadable amount texts are mended (and said so) before
// any formula meets them, and the live records never end up sharing objects
// with the templates.
#include "data/json/RecordJson.h"
#include "engine/system/LogCapture.h"
#include "game/validation/CopyStaticDataToWorld.h"
#include "game/validation/DataValidation.h"
#include "game/validation/ValidationFixtures.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

// Runs validation over a save copied from hand-made templates, after each test has trimmed or
// damaged some part of it, and checks what the records hold afterwards. The templates act as the
// truth for static data, chefs and names, while the economy and the workstations are the live
// records that get changed in place. Edits therefore come before Validate() and checks after it.
// Where sharing matters the tests compare pointers rather than contents. The repair of old chef
// names is also tried by itself, without the fixture.
class DataValidationTest : public ::testing::Test {
  protected:
    DataValidationTest() {
        // A save as a new game would write it: a deep copy of the templates.
        ReadJsonInto(ToJson(t_.economy), economy_);
        ReadJsonInto(ToJson(t_.workstations), workstations_);
    }
    void Validate() {
        DataValidation(economy_, workstations_, {t_.economy, t_.workstations, t_.chefs}, t_.names);
    }

    // Built anew for each test along with the fixture, so a test may edit the templates
    // themselves, as the station test does, without touching its neighbours.
    testing::Templates t_;
    Economy economy_;
    Workstations workstations_;
};

TEST_F(DataValidationTest, AddsTheWorldsASaveLacksInTemplateOrderWithOnlyNewYorksFreeBoost) {
    economy_.AllWorlds.resize(1);  // a save that knows New York only
    economy_.AllWorlds[0]->UnlockCost = "7";
    Validate();

    ASSERT_EQ(economy_.AllWorlds.size(), 3u);
    EXPECT_EQ(economy_.AllWorlds[0]->WorldName, "New York");
    EXPECT_EQ(economy_.AllWorlds[0]->UnlockCost, "7");  // an existing world keeps its price
    EXPECT_FALSE(economy_.AllWorlds[0]->boostData->FreeBoostUsed);
    // Taken after Validate(), because resize(1) dropped the copied Tokyo and this is a newly added
    // object.
    const auto& tokyo = *economy_.AllWorlds[1];
    EXPECT_EQ(tokyo.WorldName, "Tokyo");
    EXPECT_EQ(economy_.AllWorlds[2]->WorldName, "Mexico City");
    EXPECT_EQ(tokyo.UnlockCost, "1E+9");
    EXPECT_FALSE(tokyo.UnlockedWorld.Value());
    // An added world counts its free boost as already used, yet its boost button is enabled.
    EXPECT_TRUE(tokyo.boostData->FreeBoostUsed);
    EXPECT_TRUE(tokyo.boostData->BoostButtonEnabled.Value());
    EXPECT_EQ(tokyo.boostData->maxCash2xBoostHrs, 8.0f);
    EXPECT_EQ(tokyo.marketStatsData->baseCost, "100");
    EXPECT_EQ(tokyo.marketStatsData->workersUnlockCurve, (std::vector<std::int32_t>{10, 25}));
    ASSERT_EQ(tokyo.workstationList.size(), 2u);
    EXPECT_EQ(tokyo.workstationList[0]->stationName, "tk one");
    EXPECT_TRUE(tokyo.chefDatas.empty());
    EXPECT_EQ(tokyo.hiringData->level, BigDouble::One());
    EXPECT_EQ(tokyo.idleManagerData->ManagerCost, BigDouble(1000));
    // The index finds the new worlds.
    EXPECT_EQ(economy_.World("Mexico City").get(), economy_.AllWorlds[2].get());
}

TEST_F(DataValidationTest, StationsFollowTheTemplatesCostsKeepTheirProgressAndNewOnesAreAppended) {
    auto& ny = *economy_.AllWorlds[0];
    // Leaves one station to be updated and one to be appended in the same run.
    ny.workstationList.resize(1);
    // The reference is read again after Validate(), so the test relies on validation updating this
    // station in place instead of swapping in a new object.
    auto& saved = *ny.workstationList[0];
    saved.level = 42;
    saved.baseCost = "3";  // an older balance
    saved.firstGenAmount = "17";
    saved.chef = testing::Chef("Mia", ChefType::CookSpeed, Sex::Female, 1);
    // The template is changed here so that level 2 and the active flag on the appended station can
    // be told apart from plain defaults.
    auto& truthTwo = *t_.economy.AllWorlds[0]->workstationList[1];
    truthTwo.level = 2;
    truthTwo.isActive.Set(true);
    Validate();

    ASSERT_EQ(ny.workstationList.size(), 2u);
    // Progress and static data part ways here: level 42, the amount "17" and Mia survive, while
    // the cost "3" gives way to the template's "5".
    EXPECT_EQ(saved.level, 42);
    EXPECT_EQ(saved.baseCost, "5");
    EXPECT_EQ(saved.firstGenAmount, "17");
    EXPECT_EQ(saved.chef->Name, "Mia");
    const auto& added = *ny.workstationList[1];
    EXPECT_EQ(added.level, 2);
    EXPECT_TRUE(added.isActive.Value());
    EXPECT_EQ(added.firstGenAmount, "0");
    EXPECT_EQ(added.secondGenAmount, "0");
    EXPECT_EQ(added.unlockEndTime.Value(), "");
    // An unstaffed station still has a chef object, one with an empty name, rather than a null
    // pointer.
    ASSERT_TRUE(added.chef);
    EXPECT_TRUE(added.chef->Name.empty());
    EXPECT_EQ(added.baseCost, "500");
}

TEST_F(DataValidationTest, HiringLevelZeroBecomesOneAndOtherLevelsStay) {
    for (const double saved : {0.0, 5.0}) {
        // 0 must come out as 1 and 5 as 5. The world's level and the top-level one are both set,
        // since repairing one would not show that the other is repaired.
        economy_.AllWorlds[0]->hiringData->level = BigDouble(saved);
        economy_.hiringData->level = BigDouble(saved);
        Validate();
        const BigDouble expected(saved == 0.0 ? 1.0 : saved);
        EXPECT_EQ(economy_.AllWorlds[0]->hiringData->level, expected) << saved;
        EXPECT_EQ(economy_.hiringData->level, expected) << saved;
    }
}

TEST_F(DataValidationTest, MendsBrokenMoneyTexts) {
    struct Case {
        const char* netWorth;
        const char* superCash;
        const char* netWorthAfter;
        const char* superCashAfter;
    };
    // An empty super cash text is mended like an unreadable one. A readable text stays exactly as
    // written: "1.5E+25" is neither expanded nor rounded.
    for (const Case& c : {Case{"Infinity", "", "0", "0"}, Case{"-Infinity", "12", "0", "12"},
                          Case{"NaN", "3", "0", "3"}, Case{"not money", "3", "0", "3"},
                          Case{"1.5E+25", "7", "1.5E+25", "7"}}) {
        economy_.netWorth.Set(c.netWorth);
        economy_.superCash.Set(c.superCash);
        Validate();
        EXPECT_EQ(economy_.netWorth.Value(), c.netWorthAfter) << c.netWorth;
        EXPECT_EQ(economy_.superCash.Value(), c.superCashAfter) << c.superCash;
    }
}

TEST_F(DataValidationTest, UnreadableSavedAmountsAreMendedAndLoggedBeforeAnyFormulaReadsThem) {
    auto& ny = *economy_.AllWorlds[0];
    auto& tokyo = *economy_.AllWorlds[1];
    // The constants the pickup formula reads, as a damaged file holds them.
    economy_.marketStatsData->productionMultiplier = "";
    economy_.marketStatsData->baseProductionValue = "ten";
    economy_.superCash.Set("lots");
    tokyo.UnlockCost = "1E+";
    ny.idleCashRate.Set("fast");
    ny.marketWorkerAmountToPickup = "";  // not worked out yet: left so
    ny.workstationList[0]->firstGenAmount = "";
    ny.workstationList[1]->secondGenAmount = "12";
    workstations_.workstationList[1]->secondGenAmount = "NaN";
    // Capturing begins once the damage is in place, so the count at the end covers what is logged
    // from here on.
    engine::LogCapture log;

    ASSERT_NO_THROW(Validate());
    EXPECT_EQ(economy_.marketStatsData->productionMultiplier, "1.05");
    // Validation works this amount out itself, so a readable 10.5 shows that the damaged constants
    // were mended before the formula used them.
    EXPECT_EQ(economy_.marketWorkerAmountToPickup, "10.5");
    struct Mended {
        std::string value;
        const char* expected;
    };
    // The replacement depends on the field: cash and station amounts become "0", a world's price
    // returns to the template's "1E+9", and the idle cash rate becomes empty. The readable "12"
    // passes through.
    for (const auto& [value, expected] :
         {Mended{economy_.superCash.Value(), "0"}, Mended{tokyo.UnlockCost, "1E+9"},
          Mended{ny.idleCashRate.Value(), ""}, Mended{ny.marketWorkerAmountToPickup, ""},
          Mended{ny.workstationList[0]->firstGenAmount, "0"},
          Mended{ny.workstationList[1]->secondGenAmount, "12"},
          Mended{workstations_.workstationList[1]->secondGenAmount, "0"}}) {
        EXPECT_EQ(value, expected);
    }
    // Eight texts were emptied or damaged above but five lines are expected: the two market
    // constants are mended without a line, and the empty pickup amount is left alone. A line
    // quotes the text as it was found, then its replacement.
    const std::vector<std::string> lines = {
        R"((ZORVIKGames) Super cash "lots" is not an amount; reset to "0")",
        R"((ZORVIKGames) Pre-world station ny two food "NaN" is not an amount; reset to "0")",
        R"((ZORVIKGames) New York idle cash rate "fast" is not an amount; reset to "")",
        R"((ZORVIKGames) New York station ny one ingredients "" is not an amount; reset to "0")",
        R"((ZORVIKGames) Tokyo price "1E+" is not an amount; reset to "1E+9")",
    };
    for (const auto& line : lines) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
    EXPECT_EQ(log.Messages().size(), lines.size()) << "the readable texts are not mentioned";
}

TEST_F(DataValidationTest, ASelectedWorldThatIsNoKnownCityFallsBackToNewYork) {
    struct Case {
        const char* saved;
        const char* selected;
        bool logged;
    };
    for (const auto& [saved, selected, logged] : {
             Case{"Atlantis", "New York", true},
             // Worlds are found by their exact name.
             Case{"tokyo", "New York", true},
             Case{"Tokyo", "Tokyo", false},
             // A save from before worlds: migration selects New York.
             Case{"", "", false},
         }) {
        SCOPED_TRACE(saved);
        // Reloading undoes the previous case, whose selection and unlock flag would otherwise
        // carry over into this one.
        ReadJsonInto(ToJson(t_.economy), economy_);
        // Tokyo is unlocked so that the check at the end can tell whether falling back to New York
        // also reset the other worlds.
        economy_.AllWorlds[1]->UnlockedWorld.Set(true);
        economy_.SelectedWorldName.Set(saved);
        engine::LogCapture log;
        Validate();
        EXPECT_EQ(economy_.SelectedWorldName.Value(), selected);
        EXPECT_EQ(log.Contains(std::string("(ZORVIKGames) Selected world \"") + saved +
                               "\" is not a known city; New York is selected instead"),
                  logged);
        // The player's worlds are left as they were.
        ASSERT_EQ(economy_.AllWorlds.size(), 3u);
        EXPECT_TRUE(economy_.AllWorlds[1]->UnlockedWorld.Value());
    }
}

TEST_F(DataValidationTest, ANewGameGetsAFirstChefWorkingAtTheFirstStation) {
    // The first chef is expected for a save that has none, so the test means nothing if the
    // templates start to carry a top-level chef.
    ASSERT_TRUE(economy_.chefDatas.empty());
    Validate();

    ASSERT_EQ(economy_.chefDatas.size(), 1u);
    const auto& chef = economy_.chefDatas[0];
    EXPECT_EQ(chef->ChefType, ChefType::CookSpeed);
    EXPECT_NE(chef->Name, "Antonio");                    // a generated name, not the catalogue's
    EXPECT_NE(chef->Name.find(' '), std::string::npos);  // "First Last"
    EXPECT_EQ(chef->AssignedStation, "ny one");
    // The station and the list hold the same chef object, so a change made through one is seen
    // through the other.
    EXPECT_EQ(workstations_.workstationList[0]->chef.get(), chef.get());
    // New York's own list gets the template's first chef.
    ASSERT_EQ(economy_.AllWorlds[0]->chefDatas.size(), 1u);
    EXPECT_EQ(economy_.AllWorlds[0]->chefDatas[0]->Name, "Template Cook");
    // Same name but a different object: New York gets a copy, so later changes to the live chef
    // can't reach the template.
    EXPECT_NE(economy_.AllWorlds[0]->chefDatas[0].get(),
              t_.economy.AllWorlds[0]->chefDatas[0].get());
}

TEST_F(DataValidationTest, FilesSuperChefsOnceAndAttachesChefsBeforeRepairingLegacyNames) {
    auto super = testing::Chef("Gerald", ChefType::Super, Sex::Male, 99);
    auto thomas = testing::Chef("tHoMaS", ChefType::CookSpeed, Sex::Female, 1);
    thomas->AssignedStation = "ny two";
    // The list shares these two pointers with the test, which lets it check below that the very
    // same chefs were filed and attached.
    economy_.chefDatas = {super, thomas};
    Validate();
    Validate();  // a later start finds the super chef already filed

    ASSERT_EQ(economy_.SuperChefs.size(), 1u);
    EXPECT_EQ(economy_.SuperChefs[0].get(), super.get());
    EXPECT_EQ(workstations_.workstationList[1]->chef.get(), thomas.get());
    // The old name, matched in any case, decides the type, tier and sex: the saved CookSpeed and
    // Female become ProductionIncreased and Male. The station assignment is kept.
    EXPECT_EQ(thomas->ChefType, ChefType::ProductionIncreased);
    EXPECT_EQ(thomas->tier, 2);
    EXPECT_EQ(thomas->Sex, Sex::Male);
    EXPECT_EQ(thomas->AssignedStation, "ny two");
    EXPECT_NE(thomas->Name, "tHoMaS");
}

TEST(CheckLegacyChefData, RenamesTheEarlyCastInAnyCaseAndLeavesOthers) {
    testing::Templates t;
    struct Case {
        const char* name;
        ChefType type;
        Sex sex;
    };
    for (const Case& c : {Case{"SARA", ChefType::IngredientsReduced, Sex::Female},
                          Case{"antonio", ChefType::CookSpeed, Sex::Male},
                          Case{"Paula", ChefType::ProductionIncreased, Sex::Female}}) {
        ChefData chef;
        chef.Name = c.name;
        chef.AssignedStation = "ny one";
        // None of the cases expects Super, so a call that changed nothing would fail.
        chef.ChefType = ChefType::Super;
        CheckLegacyChefData(chef, t.chefs, t.names);
        EXPECT_EQ(chef.ChefType, c.type) << c.name;
        EXPECT_EQ(chef.Sex, c.sex) << c.name;
        EXPECT_EQ(chef.AssignedStation, "ny one");
        // The new name is generated and can't be compared with a fixed text. Its first word is
        // looked up in the list for the expected sex instead.
        const auto& firsts = c.sex == Sex::Female ? t.names.Lists().Female : t.names.Lists().Male;
        const std::string first = chef.Name.substr(0, chef.Name.find(' '));
        EXPECT_NE(std::find(firsts.begin(), firsts.end(), first), firsts.end()) << chef.Name;
    }
    ChefData other;
    // One letter longer than "Sara", which shows that the whole name has to match and not just its
    // beginning.
    other.Name = "Sarah";
    CheckLegacyChefData(other, t.chefs, t.names);
    EXPECT_EQ(other.Name, "Sarah");
}

TEST_F(DataValidationTest, SingleWorldFieldsAreRepairedAndNeverShareTheTemplatesTables) {
    economy_.marketWorkerList.push_back(WorkerData::CreateNewWorkerData(WorkerType::Market));
    // The list wins over the stored number: the count comes out as 2, not 9.
    economy_.marketStatsData->workerCount = 9;  // disagrees with its list in a damaged file
    economy_.boostData->Cash2xBoostEndDateTime.Set("");
    Validate();

    EXPECT_EQ(economy_.marketStatsData->workerCount, 2);
    EXPECT_EQ(economy_.deliveryStatsData->workerCount, 1);
    EXPECT_FALSE(economy_.marketWorkerAmountToPickup.empty());
    EXPECT_EQ(economy_.boostData->Cash2xBoostEndDateTime.Value(), "0");
    // Equal contents would be fine here, but the same object would not: a change to the live speed
    // table would then alter the template too.
    EXPECT_NE(economy_.workerSpeedCurveData.get(), t_.economy.workerSpeedCurveData.get());
    EXPECT_NE(economy_.AllWorlds[0]->workerSpeedCurveData.get(),
              t_.economy.AllWorlds[0]->workerSpeedCurveData.get());
    // Being separate is not enough, the copied table must also hold its values.
    EXPECT_EQ(economy_.AllWorlds[0]->workerSpeedCurveData->baseWalkSpeed, 2.0f);
}

}  // namespace
}  // namespace mg
