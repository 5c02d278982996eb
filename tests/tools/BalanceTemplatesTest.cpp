// A template the simulator cannot play is refused with the file and member.
#include "CaseName.h"
#include "balance/BalanceTemplates.h"
#include "tools/TinyEconomy.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>

namespace mg::balance {
namespace {

using Json = nlohmann::json;

// Feeds damaged copies of one small economy to the template reader and checks that the error
// carries the file, the path of the member and the problem. Each broken case changes a single
// member of the parsed JSON, so the reported path can be tied to that change. The remaining tests
// cover text that does not parse, a folder without the file, and the values two worlds hold after
// a good read.
struct BrokenCase {
    const char* what;
    std::function<void(Json&)> damage;
    const char* member;
    const char* problem;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the struct's raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.what;
}

class BrokenTemplates : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenTemplates, NameTheFileAndTheMember) {
    const BrokenCase& c = GetParam();
    // Parsed anew for each case, so no damage carries over to the next.
    Json json = Json::parse(test::TinyEconomyText());
    c.damage(json);
    try {
        ReadEconomyTemplate(json.dump(), "tiny.json");
        // Reached only when no exception was thrown; FAIL records the failure and returns from the
        // test.
        FAIL() << c.what << ": accepted";
    } catch (const TemplateError& error) {
        EXPECT_EQ(error.File(), "tiny.json") << c.what;
        EXPECT_EQ(error.Member(), c.member) << c.what;
        // The whole message is compared, for example "tiny.json: AllWorlds[1].deliveryStatsData:
        // missing".
        EXPECT_EQ(std::string(error.what()),
                  std::string("tiny.json: ") + c.member + ": " + c.problem)
            << c.what;
    }
}

// Paths use zero-based indexes, matching the element each lambda touches. The limits differ: a
// growth rate of exactly 1 is refused, while the message for amounts allows 0.
INSTANTIATE_TEST_SUITE_P(
    Members, BrokenTemplates,
    testing::Values(
        BrokenCase{"a level written as text",
                   [](Json& j) { j["AllWorlds"][0]["workstationList"][1]["level"] = "two"; },
                   "AllWorlds[0].workstationList[1].level", "expected an integer"},
        BrokenCase{"a price that is not an amount",
                   [](Json& j) { j["AllWorlds"][1]["workstationList"][0]["baseCost"] = "lots"; },
                   "AllWorlds[1].workstationList[0].baseCost", "not an amount: 'lots'"},
        BrokenCase{"a missing crew record",
                   [](Json& j) { j["AllWorlds"][1].erase("deliveryStatsData"); },
                   "AllWorlds[1].deliveryStatsData", "missing"},
        BrokenCase{"a flat level cost",
                   [](Json& j) { j["AllWorlds"][0]["workstationList"][0]["levelCostRate"] = 1.0; },
                   "AllWorlds[0].workstationList[0].levelCostRate",
                   "a growth rate must be above 1, found 1"},
        BrokenCase{"a world without stations",
                   [](Json& j) { j["AllWorlds"][1]["workstationList"] = Json::array(); },
                   "AllWorlds[1].workstationList", "a world needs at least one workstation"},
        BrokenCase{"a city the game does not know",
                   [](Json& j) { j["AllWorlds"][1]["WorldName"] = "Atlantis"; },
                   "AllWorlds[1].WorldName", "World: atlantis is invalid"},
        BrokenCase{"a negative price",
                   [](Json& j) { j["AllWorlds"][0]["workstationList"][0]["baseCost"] = "-25"; },
                   "AllWorlds[0].workstationList[0].baseCost",
                   "must be a finite amount of 0 or more, found -25"},
        BrokenCase{"a negative hiring cost",
                   [](Json& j) {
                       // A mantissa of -4.5 with exponent 1 is -4.5 times 10, the -45 of the
                       // message.
                       j["AllWorlds"][1]["hiringData"]["baseCost"] =
                           Json{{"mantissa", -4.5}, {"exponent", 1}};
                   },
                   "AllWorlds[1].hiringData.baseCost",
                   "must be a finite amount of 0 or more, found -45"}),
    mg::test::NameByField<&BrokenCase::what>{});

TEST(BalanceTemplates, TextThatIsNotJsonNamesTheDocument) {
    try {
        ReadEconomyTemplate("{\"netWorth\":", "tiny.json");
        FAIL() << "accepted";
    } catch (const TemplateError& error) {
        EXPECT_EQ(error.Member(), "");
        // Text that does not parse has no member to name, so the message says (document) instead.
        // It is searched for rather than compared whole, which leaves room for further detail
        // after it.
        EXPECT_NE(std::string(error.what()).find("tiny.json: (document): not valid JSON"),
                  std::string::npos)
            << error.what();
    }
}

TEST(BalanceTemplates, AMissingFileNamesItsPath) {
    const auto folder = std::filesystem::temp_directory_path() / "marlowgate-no-templates";
    // With the folder in place only the file is missing; create_directories also accepts a folder
    // left by an earlier run.
    std::filesystem::create_directories(folder);
    try {
        LoadEconomyTemplate(folder);
        FAIL() << "accepted";
    } catch (const TemplateError& error) {
        EXPECT_EQ(error.File(), (folder / kEconomyTemplateFile).string());
    }
}

TEST(BalanceTemplates, AFreshWorldGetsWhatAFirstStartGivesIt) {
    const auto economy = ReadEconomyTemplate(test::TinyEconomyText(), "tiny.json");
    // A reference into economy, which stays in scope for the checks below.
    const WorldData& tokyo = *economy->AllWorlds[1];
    EXPECT_TRUE(economy->AllWorlds[0]->UnlockedWorld.Value());
    EXPECT_FALSE(tokyo.UnlockedWorld.Value());
    EXPECT_TRUE(tokyo.boostData->FreeBoostUsed);
    EXPECT_TRUE(tokyo.boostData->BoostButtonEnabled.Value());
    EXPECT_EQ(tokyo.hiringData->level, BigDouble(1));
}

}  // namespace
}  // namespace mg::balance
