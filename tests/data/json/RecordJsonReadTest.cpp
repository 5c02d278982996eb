// Reading save texts into live records: round trips, the in-place rules and
// refusing a damaged file without touching the live record.
#include "CaseName.h"
#include "data/json/RecordJson.h"
#include "data/records/ChefDataTruthList.h"
#include "data/records/Economy.h"
#include "data/records/GameSettings.h"
#include "data/records/SampleEconomy.h"
#include "data/records/Workstations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace mg {
namespace {

// Compares two written texts instead of two records, so no record needs an equality operator. A
// member the reader skips stays at its default in fresh and shows up only if populated holds
// something else there, so new fields need distinctive values in the samples.
template <class R>
void ExpectStableRoundTrip(const R& populated) {
    const std::string written = ToJson(populated);
    R fresh;
    ReadJsonInto(written, fresh);
    EXPECT_EQ(ToJson(fresh), written);
}

TEST(RecordJsonReadTest, WriteReadWriteGivesByteIdenticalText) {
    ExpectStableRoundTrip(*test::SampleEconomy());
    ExpectStableRoundTrip(*test::SampleWorkstations());
    ExpectStableRoundTrip(*test::SampleGameSettings());
    ExpectStableRoundTrip(*test::SampleCatalogue());
    ExpectStableRoundTrip(Economy{});
}

TEST(RecordJsonReadTest, AFileLackingMembersKeepsTheLiveValues) {
    const auto live = test::SampleEconomy();
    // The length of the array sets the length of the list, so the empty objects are needed as
    // placeholders: they keep worlds 0 and 2 unchanged while world 1 gets a new cost. Leaving out
    // the last one would drop that world.
    ReadJsonInto(R"({"superCash":{"value":"7"},"AllWorlds":[{},{"UnlockCost":"99"},{}]})", *live);

    // A second sample with the same two edits made by hand is the expectation, so comparing the
    // whole text also catches a change to any other written member.
    const auto expected = test::SampleEconomy();
    expected->superCash.Set("7");
    expected->AllWorlds[1]->UnlockCost = "99";
    EXPECT_EQ(ToJson(*live), ToJson(*expected));
}

TEST(RecordJsonReadTest, AnObservableWithoutItsValueKeepsItQuietly) {
    Economy live;
    // Set before subscribing, so the counter sees only what the read itself announces.
    live.netWorth.Set("42");
    int notified = 0;
    auto watch = live.netWorth.SubscribeToChanges([&](const std::string&) { ++notified; });
    ReadJsonInto(R"({"netWorth":{}})", live);
    EXPECT_EQ(live.netWorth.Value(), "42");
    EXPECT_EQ(notified, 0);
}

TEST(RecordJsonReadTest, UnknownMembersAreIgnored) {
    Economy live;
    // The unknown members sit at three depths: inside an observable, at the top level and inside a
    // list element. The null within futureField would be refused as an element of AllWorlds, but
    // unknown content is not checked for type.
    ReadJsonInto(R"({"netWorth":{"value":"5","unit":"coins"},"futureField":[1,{"a":null}],)"
                 R"("AllWorlds":[{"WorldName":"Tokyo","weather":"rain"}]})",
                 live);
    EXPECT_EQ(live.netWorth.Value(), "5");
    ASSERT_EQ(live.AllWorlds.size(), 1u);
    EXPECT_EQ(live.AllWorlds[0]->WorldName, "Tokyo");
}

TEST(RecordJsonReadTest, ReferencesToNestedRecordsSeeTheValuesOfARead) {
    const auto live = test::SampleEconomy();
    // These handles are taken before the read, one for each kind of nested record. Code that keeps
    // such handles relies on a load filling the existing objects; if the read replaced them, the
    // handles would go on showing the old values.
    const auto tokyo = live->AllWorlds[1];
    const auto station = tokyo->workstationList[0];
    const auto boost = tokyo->boostData;
    const auto chef = station->chef;
    std::vector<bool> activeHeard;
    auto watch = station->isActive.SubscribeToChanges([&](bool v) { activeHeard.push_back(v); });

    // The saved copy differs by one or two fields at each depth, so every handle has a change to
    // see.
    const auto saved = test::SampleEconomy();
    saved->AllWorlds[1]->workstationList[0]->level = 77;
    saved->AllWorlds[1]->workstationList[0]->isActive.Set(false);
    saved->AllWorlds[1]->workstationList[0]->chef->Name = "Renamed";
    saved->AllWorlds[1]->boostData->FreeBoostUsed = false;
    ReadJsonInto(ToJson(*saved), *live);

    // Identity comes first, then the new values are read through the old handles. Either check
    // alone could pass with the other broken.
    EXPECT_EQ(live->AllWorlds[1], tokyo);
    EXPECT_EQ(tokyo->workstationList[0], station);
    EXPECT_EQ(tokyo->boostData, boost);
    EXPECT_EQ(station->chef, chef);
    EXPECT_EQ(station->level, 77);
    EXPECT_EQ(chef->Name, "Renamed");
    EXPECT_FALSE(boost->FreeBoostUsed);
    // Exactly one call, carrying the new value: a reset to a default before the assignment would
    // show as an extra entry if it were announced.
    EXPECT_EQ(activeHeard, (std::vector<bool>{false}));  // the reload is announced
    EXPECT_EQ(ToJson(*live), ToJson(*saved));
}

TEST(RecordJsonReadTest, ListsGrowAtTheEndAndLoseTheirTailInPlace) {
    Economy live;
    ReadJsonInto(R"({"AllWorlds":[{"WorldName":"New York"}]})", live);
    const auto first = live.AllWorlds.at(0);

    // The empty object matches the existing first world by position and keeps its name; the two
    // others are appended after it.
    ReadJsonInto(R"({"AllWorlds":[{},{"WorldName":"Tokyo"},{"WorldName":"Mexico City"}]})", live);
    ASSERT_EQ(live.AllWorlds.size(), 3u);
    EXPECT_EQ(live.AllWorlds[0], first);
    EXPECT_EQ(first->WorldName, "New York");
    EXPECT_EQ(live.AllWorlds[2]->WorldName, "Mexico City");

    // Shrinking from three to one removes from the end, so the survivor is still the first object,
    // now renamed. Entries are matched by position and not by WorldName.
    ReadJsonInto(R"({"AllWorlds":[{"WorldName":"Renamed"}]})", live);
    ASSERT_EQ(live.AllWorlds.size(), 1u);
    EXPECT_EQ(live.AllWorlds[0], first);
    EXPECT_EQ(first->WorldName, "Renamed");

    // Plain value lists are values: replaced whole.
    MarketStatsData stats;
    // Three values become one; merging by position would have left {5, 2, 3}.
    stats.workersUnlockCurve = {1, 2, 3};
    ReadJsonInto(R"({"workersUnlockCurve":[5]})", stats);
    EXPECT_EQ(stats.workersUnlockCurve, (std::vector<std::int32_t>{5}));
}

TEST(RecordJsonReadTest, MissingNestedRecordsAreCreatedFromTheFile) {
    WorldData live;  // every nested record null
    ReadJsonInto(ToJson(*test::SampleEconomy()->AllWorlds[2]), live);
    // The assertions stop the test here, before a null record is dereferenced below.
    ASSERT_NE(live.boostData, nullptr);
    ASSERT_NE(live.idleManagerData, nullptr);
    EXPECT_EQ(live.boostData->maxCash2xBoostHrs, 10.0f);
    EXPECT_EQ(live.idleManagerData->ManagerCost, BigDouble(2.5, 6));
    EXPECT_EQ(live.workstationList.size(), 8u);
}

TEST(RecordJsonReadTest, NumbersReadBackInTheirFieldsForms) {
    WorkstationData station;
    ReadJsonInto(
        R"({"level":7,"workTime":2,"levelCostRate":1.07,)"
        R"("chef":{"FirstGeneratorReduceFactor":{"mantissa":15,"exponent":2},"ChefType":4}})",
        station);
    // An enum is stored as its number, so ChefType 4 reads as Super. The factor 15 x 10^2 must
    // equal 1500, whose normalised form is 1.5 x 10^3.
    EXPECT_EQ(station.level, 7);
    // The reverse is not allowed: 1.0 in an integer field is refused, as the direction case among
    // the bad files shows.
    EXPECT_EQ(station.workTime, 2.0f);  // an integer in a float field
    EXPECT_EQ(station.levelCostRate, 1.07f);
    EXPECT_EQ(station.chef->FirstGeneratorReduceFactor, BigDouble(1500));  // normalised
    EXPECT_EQ(station.chef->ChefType, ChefType::Super);
}

TEST(RecordJsonReadTest, TheLargestAndInfiniteFloatsReadBackAsWritten) {
    // An infinite float is saved as the largest one; a save holding it must
    // still read, or the whole file would be lost.
    for (const float value :
         {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
          std::numeric_limits<float>::max()}) {
        // The largest float is written as 3.4028235e+38, which as a double lies slightly above the
        // float's exact maximum. A plain comparison with that maximum would refuse it, so the
        // reader has to accept whatever still rounds down to the largest float.
        WorkstationData station;
        station.workTime = value;
        const std::string written = ToJson(station);
        WorkstationData read;
        ASSERT_NO_THROW(ReadJsonInto(written, read)) << value;
        // The absolute value serves both signs here; the text comparison on the next line then
        // checks that the sign was kept.
        EXPECT_EQ(std::fabs(read.workTime), std::numeric_limits<float>::max()) << value;
        EXPECT_EQ(ToJson(read), written) << value;
    }
}

// The message is the expected start of the error, the member's path and then the reason. It also
// supplies the test's name.
struct BadFile {
    const char* text;
    const char* message;
};

// GoogleTest finds this overload through the type's namespace and uses it to print the parameter;
// its fallback for an unprintable struct is a dump of raw bytes.
void PrintTo(const BadFile& c, std::ostream* os) {
    *os << c.message;
}

// Named by the member the message points at; for the document as a whole, by
// what is wrong with it.
std::string BadFileName(const testing::TestParamInfo<BadFile>& param) {
    const std::string_view message = param.param.message;
    // The path ends at the first colon: "netWorth.value: expected a string" gives
    // "netWorth.value".
    const std::size_t colon = message.find(':');
    const std::string_view member = message.substr(0, colon);
    if (member != "(document)") {
        return mg::test::CaseName(member);
    }
    // Parameterised test names must be unique, and two of the document cases share the message
    // "not valid JSON". The empty text therefore gets a name of its own. A second case for a
    // member already in the list would clash in the same way.
    if (*param.param.text == '\0') {
        return "EmptyDocument";
    }
    return "Document" + mg::test::CaseName(message.substr(colon + 1));
}

class RecordJsonBadInputTest : public testing::TestWithParam<BadFile> {};

TEST_P(RecordJsonBadInputTest, NamesTheMemberAndLeavesTheLiveRecordUntouched) {
    const auto live = test::SampleEconomy();
    // The whole record is captured as text, so a partial change to any written member is noticed
    // and not just one to the member at fault.
    const std::string before = ToJson(*live);
    int notified = 0;
    auto watch = live->netWorth.SubscribeToChanges([&](const std::string&) { ++notified; });

    try {
        ReadJsonInto(GetParam().text, *live);
        // Reached only when the read did not throw. An exception of another type is not caught
        // below and fails the test as well.
        FAIL() << "accepted " << GetParam().text;
    } catch (const JsonReadError& error) {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test and further detail may follow the expected message.
        EXPECT_EQ(std::string(error.what()).rfind(GetParam().message, 0), 0u) << error.what();
    }
    EXPECT_EQ(ToJson(*live), before);
    // Some texts put a valid netWorth ahead of the bad member. A reader that applied values as it
    // went would already have announced that one before failing.
    EXPECT_EQ(notified, 0);
}

// Each text has a single fault, and the path names it with list positions counted from zero.
// AllWorlds[4] lies past the three worlds of the sample, so elements still to be created are
// checked too. The worker count 3000000000 exceeds the 32-bit maximum of 2147483647.
INSTANTIATE_TEST_SUITE_P(
    WrongTypes, RecordJsonBadInputTest,
    testing::Values(
        BadFile{
            R"({"netWorth":{"value":"1"},"AllWorlds":[{},{"workstationList":[{"level":"3"}]}]})",
            "AllWorlds[1].workstationList[0].level: expected an integer"},
        BadFile{R"({"netWorth":"150"})", "netWorth: expected an object"},
        BadFile{R"({"netWorth":{"value":150}})", "netWorth.value: expected a string"},
        BadFile{R"({"netWorth":{"value":"1"},"superCash":{"value":false}})",
                "superCash.value: expected a string"},
        BadFile{R"({"AllWorlds":{}})", "AllWorlds: expected an array"},
        BadFile{R"({"AllWorlds":[null]})", "AllWorlds[0]: expected an object"},
        BadFile{R"({"AllWorlds":[{},{},{},{},{"marketStatsData":{"level":true}}]})",
                "AllWorlds[4].marketStatsData.level: expected an integer"},
        BadFile{R"({"hiringData":{"level":{"mantissa":1}}})", "hiringData.level.exponent: missing"},
        BadFile{R"({"hiringData":{"level":{"mantissa":"1","exponent":0}}})",
                "hiringData.level.mantissa: expected a number"},
        BadFile{R"({"marketStatsData":{"workerCount":3000000000}})",
                "marketStatsData.workerCount: integer out of range"},
        BadFile{R"({"marketStatsData":{"workersUnlockCurve":[1,2.5]}})",
                "marketStatsData.workersUnlockCurve[1]: expected an integer"},
        BadFile{R"({"marketStatsData":{"workerMoveSpeed":1e300}})",
                "marketStatsData.workerMoveSpeed: number out of range for a 32-bit float"},
        // Halfway to the next power of two would round to infinity.
        BadFile{R"({"marketStatsData":{"workerAnimationSpeed":-3.4028235677973366e38}})",
                "marketStatsData.workerAnimationSpeed: number out of range for a 32-bit float"},
        BadFile{R"({"boostData":{"FreeBoostUsed":1}})",
                "boostData.FreeBoostUsed: expected true or false"},
        BadFile{R"({"deliveryWorkerList":[{"direction":1.0}]})",
                "deliveryWorkerList[0].direction: expected an integer"},
        BadFile{R"({"SelectedWorldName":{"value":null}})",
                "SelectedWorldName.value: expected a string"},
        BadFile{R"([])", "(document): expected an object"},
        BadFile{R"({"netWorth":)", "(document): not valid JSON"},
        BadFile{"", "(document): not valid JSON"}),
    BadFileName);

TEST(RecordJsonReadTest, TheErrorCarriesThePathAlone) {
    Economy live;
    try {
        ReadJsonInto(R"({"AllWorlds":[{"boostData":{"CashMultiplier":{"value":"2"}}}]})", live);
        FAIL();
    } catch (const JsonReadError& error) {
        // Path gives the member without the reason that what() adds after the colon.
        EXPECT_EQ(error.Path(), "AllWorlds[0].boostData.CashMultiplier.value");
    }
    // The text would have added a world, and a failed read must not leave a half-filled one
    // behind.
    EXPECT_TRUE(live.AllWorlds.empty());
}

// Parsers and printers spend a stack frame or more per level: a file of a
// hundred thousand nested arrays must be refused before it reaches them, and
// a text larger than any save before it is parsed at all.
TEST(RecordJsonReadTest, TextsNestedOrSizedBeyondAnySaveAreRefusedUnread) {
    // The brackets are balanced and the member is unknown, so depth is the only ground for
    // refusal. The valid netWorth in front would replace the "1" set below if anything were
    // applied.
    const std::string deep = R"({"netWorth":{"value":"9"},"junk":)" + std::string(100'000, '[') +
                             std::string(100'000, ']') + "}";
    std::string grown = R"({"netWorth":{"value":"9"},"junk":")";
    // The filler alone is as long as the limit, so the text around it takes the total past it
    // whatever the constant's value.
    grown.append(kLargestRecordText, 'x');
    grown += "\"}";
    // The const reference makes &huge the same pointer type as &deep; the braced list in the loop
    // can only be deduced from pairs of one type.
    const std::string& huge = grown;
    for (const auto& [text, message] :
         {std::pair{&deep, "(document): nested more deeply than any save"},
          std::pair{&huge, "(document): larger than any save"}}) {
        Economy live;
        live.netWorth.Set("1");
        try {
            ReadJsonInto(*text, live);
            FAIL() << message;
        } catch (const JsonReadError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(message, 0), 0u) << error.what();
        }
        EXPECT_EQ(live.netWorth.Value(), "1");
    }
    // Brackets inside texts are not nesting: a name full of them still reads.
    Economy named;
    // A depth check that counted brackets without tracking quotes would see 200 unclosed levels
    // here.
    ReadJsonInto(R"({"SelectedWorldName":{"value":")" + std::string(200, '[') + R"("}})", named);
    EXPECT_EQ(named.SelectedWorldName.Value(), std::string(200, '['));
}

}  // namespace
}  // namespace mg
