// Walks the authored templates as shipped: the numbers the formulas divide by
// and the catalogue entries whose names the chef pictures are looked up by.
#include "ChefFixtures.h"
#include "chefs/ChefCatalogue.h"
#include "chefs/RandomName.h"
#include "data/json/RecordJson.h"
#include "data/records/Economy.h"
#include "data/records/Workstations.h"
#include "economy/MultiplierUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace mg {
namespace {

// A missing file is reported with `ADD_FAILURE`, because `ASSERT_*` cannot be used in a function
// that returns a value. The empty object it then returns is valid JSON, so the caller goes on to
// its own checks instead of stopping in the parser.
std::string ReadAuthored(const std::string& name) {
    // The path starts at the source directory fixed at build time, so the test does not depend on
    // the directory it is run from.
    const auto path = std::filesystem::path(MARLOWGATE_SOURCE_DIR) / "assets" / "data" / name;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ADD_FAILURE() << "missing authored file " << path;
        return "{}";
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A growth rate of 1 turns the level series into 0 / 0; below 1 levels get
// cheaper. Either is a data mistake.
void ExpectStationRatesGrow(const std::vector<std::shared_ptr<WorkstationData>>& stations,
                            const std::string& where) {
    // An empty list would let the loop pass without checking anything. The assert leaves only this
    // helper, and the calling test carries on.
    ASSERT_FALSE(stations.empty()) << where;
    for (const auto& station : stations) {
        const BigDouble rate(static_cast<double>(station->levelCostRate));
        EXPECT_GT(rate, BigDouble(1)) << where << " " << station->stationName;
        // Runs the real cost formula for ten levels from the station's authored level, so a rate
        // that is above 1 but still yields an infinite or non-positive total is caught as well.
        const BigDouble tenLevels =
            MultiplierUtil::Cost(BigDouble::Parse(station->baseCost) / BigDouble(20), rate,
                                 station->level, BigDouble::Zero(), Multiplier::TEN);
        EXPECT_TRUE(tenLevels.IsFinite() && tenLevels > BigDouble(0))
            << where << " " << station->stationName;
    }
}

TEST(AuthoredDataTest, EveryGrowthRateOfTheTemplatesIsAboveOne) {
    Economy economy;
    ReadJsonInto(ReadAuthored("New Economy Data.json"), economy);
    // Fixes the number of worlds, since a template that was read as empty would otherwise skip the
    // whole loop.
    ASSERT_EQ(economy.AllWorlds.size(), 3u);
    for (const auto& world : economy.AllWorlds) {
        const std::string& name = world->WorldName;
        ExpectStationRatesGrow(world->workstationList, name);
        // The three records are pointers that may be null if the template lacks them, so they are
        // checked before the lines below read through them.
        ASSERT_TRUE(world->marketStatsData && world->deliveryStatsData && world->hiringData)
            << name;
        // The market and delivery rates are stored as text and must be parsed first; the hiring
        // multiplier is compared directly.
        EXPECT_GT(BigDouble::Parse(world->marketStatsData->growthRate), BigDouble(1)) << name;
        EXPECT_GT(BigDouble::Parse(world->deliveryStatsData->growthRate), BigDouble(1)) << name;
        EXPECT_GT(world->hiringData->costMultiplier, BigDouble(1)) << name;
    }

    Workstations workstations;
    ReadJsonInto(ReadAuthored("New Workstations Data.json"), workstations);
    ExpectStationRatesGrow(workstations.workstationList, "New Workstations Data");
}

TEST(AuthoredDataTest, EveryCatalogueEntryIsWhatItsNameSays) {
    ChefDataTruthList truth;
    ReadJsonInto(ReadAuthored("ChefDataTruth.json"), truth);
    int superChefs = 0;
    test::ForEachEntry(truth, [&](const char* key, std::shared_ptr<ChefData>& entry) {
        // Inside the lambda, a failed assert leaves just this call. The walk goes on, so one run
        // reports each missing entry.
        ASSERT_TRUE(entry) << key;
        EXPECT_FALSE(entry->Name.empty()) << key;
        // The field name is the reference here: the sex, tier and kind spelled in it must agree
        // with the authored values.
        const test::ChefTraits expected = test::TraitsFromName(key);
        if (expected.kind ==
            ChefType::Unassigned) {  // the super chefs carry no traits in their name
            ++superChefs;
            EXPECT_EQ(entry->ChefType, ChefType::Super) << key;
            EXPECT_EQ(entry->tier, 99) << key;
        } else {
            EXPECT_EQ(entry->Sex, expected.sex) << key;
            EXPECT_EQ(entry->tier, expected.tier) << key;
            EXPECT_EQ(entry->ChefType, expected.kind) << key;
        }
        // `TierDisplayName` throws for a tier it does not know, so this finds an authored tier
        // that would fail once the chef is shown.
        EXPECT_NO_THROW(TierDisplayName(entry->tier)) << key;
    });
    // A regular entry whose name yields no traits would be counted as a super chef, and a lost
    // super chef would go unnoticed in the loop. The fixed count guards against both.
    EXPECT_EQ(superChefs, 3);
}

TEST(AuthoredDataTest, TheNameListsCanNameEveryChef) {
    const NameLists lists = ParseNameLists(ReadAuthored("names.json"));
    EXPECT_FALSE(lists.Male.empty());
    EXPECT_FALSE(lists.Female.empty());
    EXPECT_FALSE(lists.Last.empty());
    // Pointers keep the three lists from being copied into the initializer list.
    for (const auto* list : {&lists.Male, &lists.Female, &lists.Last}) {
        for (const auto& name : *list) {
            EXPECT_FALSE(name.empty());
        }
    }
}

}  // namespace
}  // namespace mg
