// The save text of the records: member order, value forms and the defaults
// written for an absent nested record.
#include "data/json/RecordJson.h"
#include "data/records/Economy.h"
#include "data/records/SampleEconomy.h"
#include "data/records/WorkerData.h"
#include "data/records/WorkstationData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <string>

namespace mg {
namespace {

// The whole text is compared, so a reordered, added or dropped member fails here, and so does a
// changed value form. Enums go out as numbers and the amount as quoted text.
TEST(RecordJsonWriteTest, ANewMarketWorkerIsWrittenInDeclarationOrder) {
    EXPECT_EQ(ToJson(*WorkerData::CreateNewWorkerData(WorkerType::Market)),
              R"({"workstationPositionIndex":-1,"direction":0,"amountHold":"0","workerType":0,)"
              R"("isWorking":false})");
}

// Searching backwards from position 0 can match only at the very start, so the result is 0 for a
// matching prefix and npos otherwise. The untouched superCash shows that an unset text is written
// as an empty value and not left out.
TEST(RecordJsonWriteTest, ObservablesAreObjectsWithOneValueMember) {
    Economy economy;
    economy.netWorth.Set("150");
    const std::string text = ToJson(economy);
    EXPECT_EQ(text.rfind(R"({"netWorth":{"value":"150"},"superCash":{"value":""},)", 0), 0u)
        << text;
}

TEST(RecordJsonWriteTest, AnAbsentNestedRecordIsWrittenWithTypeDefaultsNeverNull) {
    WorkstationData station;  // no chef record at all
    EXPECT_EQ(
        ToJson(station),
        R"({"level":0,"baseCost":"","firstGenCostBaseRate":"","firstGenCostMultiplier":"",)"
        R"("secondGenProductionRateBase":"","secondGenProductionMultiplier":"","ingredient":"",)"
        R"("stationName":"","isActive":{"value":false},"firstGenAmount":"","secondGenAmount":"",)"
        R"("workTime":0,"levelCostRate":0,"unlockWorkstationMinutes":0,"unlockEndTime":{"value":""},)"
        R"("chefUpdated":{"value":false},"workstationUpdated":{"value":false},)"
        R"("chef":{"Name":"","AssignedStation":"","FirstGeneratorReduceFactor":{"mantissa":0,)"
        R"("exponent":0},"SecondGeneratorIncreaseFactor":{"mantissa":0,"exponent":0},)"
        R"("WorkTimeReducer":0,"tier":0,"ChefType":0,"Sex":0},"Unlockable":""})");

    // A record whose constructor sets values still stands in with plain defaults.
    WorldData world;
    const auto boost = nlohmann::json::parse(ToJson(world)).at("boostData");
    EXPECT_EQ(boost.at("Cash2xBoostEndDateTime").at("value"), "");
    EXPECT_EQ(boost.at("CashMultiplier").at("value"), 0);
}

// JSON has no number for infinity or NaN. Infinity is therefore written as mantissa 1 with the
// largest 64-bit exponent, and NaN as a plain zero, which keeps the text parseable.
TEST(RecordJsonWriteTest, AmountValuesKeepTheirPartsAndNonFiniteAmountsStayReadable) {
    ChefHiringData hiring;
    hiring.level = BigDouble(3);
    hiring.baseCost = BigDouble(1.5, 400);
    hiring.costRate = BigDouble::PositiveInfinity();
    hiring.costMultiplier = BigDouble::NaN();
    EXPECT_EQ(ToJson(hiring),
              R"({"level":{"mantissa":3,"exponent":0},"baseCost":{"mantissa":1.5,"exponent":400},)"
              R"("costRate":{"mantissa":1,"exponent":9223372036854775807},)"
              R"("costMultiplier":{"mantissa":0,"exponent":0}})");

    // Infinity survives the round trip but NaN does not: it comes back as zero, so that member is
    // checked for zero instead of being compared with the original.
    ChefHiringData back;
    ReadJsonInto(ToJson(hiring), back);
    EXPECT_EQ(back.baseCost, hiring.baseCost);
    EXPECT_TRUE(back.costRate.IsPositiveInfinity());
    EXPECT_TRUE(back.costMultiplier.IsZero());
}

// The search for "null" covers names as well as values, so sample texts must not contain those
// letters. The size check has to stop the test on failure, because indexing a const JSON array
// past its end is undefined behaviour.
TEST(RecordJsonWriteTest, APopulatedEconomyIsOneLineOfValidJson) {
    const std::string text = ToJson(*test::SampleEconomy());
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find("null"), std::string::npos);
    const auto document = nlohmann::json::parse(text);
    ASSERT_EQ(document.at("AllWorlds").size(), 3u);
    EXPECT_EQ(document.at("AllWorlds")[0].at("workstationList").size(), 12u);
    EXPECT_EQ(document.at("AllWorlds")[1].at("chefDatas")[0].at("Name"), "Zoë \"Zee\" Ramírez");
}

}  // namespace
}  // namespace mg
