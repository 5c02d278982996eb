// The simulator on the tiny economy, whose milestones are worked out by hand
// (see TinyEconomy.h), and on the authored templates for the rules every
// policy must keep.
#include "CaseName.h"
#include "balance/BalanceTemplates.h"
#include "balance/Policy.h"
#include "balance/Report.h"
#include "balance/Simulation.h"
#include "tools/TinyEconomy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace mg::balance {

// Beside the enum, where the printer looks for it: the policy's own name.
static void PrintTo(PolicyKind policy, std::ostream* os) {
    *os << PolicyName(policy);
}

namespace {

using Times = std::vector<std::pair<std::string, std::string>>;

Times MilestoneTimes(const SimulationResult& result) {
    Times times;
    for (const Milestone& milestone : result.milestones) {
        times.emplace_back(milestone.name, FormatGameTime(milestone.seconds));
    }
    return times;
}

SimulationResult PlayTiny(const test::TinyOptions& tiny, PolicyKind policy, bool ads = false) {
    SimulationOptions options;
    options.hours = 6.0;
    // At 10 cash per minute a 6-second step earns exactly 1.
    options.stepSeconds = 6.0;
    options.policy = policy;
    options.income = IncomeModel::Idle;
    options.ads = ads;
    return Simulate(ReadEconomyTemplate(test::TinyEconomyText(tiny), "tiny.json"), options);
}

struct TinyCase {
    const char* what;
    test::TinyOptions tiny;
    bool ads;
    Times expected;
    const char* blockedAt;
};

void PrintTo(const TinyCase& c, std::ostream* os) {
    *os << c.what;
}

std::string TinyCaseName(const testing::TestParamInfo<std::tuple<TinyCase, PolicyKind>>& param) {
    const auto& [c, policy] = param.param;
    return mg::test::CaseName(std::string(c.what) + " " + std::string(PolicyName(policy)));
}

class TinyMilestones : public testing::TestWithParam<std::tuple<TinyCase, PolicyKind>> {};

// stew: 600 at 10 a minute; Tokyo: 1200 at 20 a minute; then Tokyo has no
// chef and stops the run an hour later.
TEST_P(TinyMilestones, MatchTheHandWorkedTimes) {
    const auto& [c, policy] = GetParam();
    const SimulationResult result = PlayTiny(c.tiny, policy, c.ads);
    EXPECT_EQ(MilestoneTimes(result), c.expected) << c.what;
    ASSERT_TRUE(result.blocked.has_value()) << c.what;
    EXPECT_EQ(*result.blocked,
              "no chef works in Tokyo: sushi needs one, the next hire costs 1.1 B and the cash "
              "is 0");
    EXPECT_EQ(FormatGameTime(result.endSeconds), c.blockedAt) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, TinyMilestones,
    testing::Combine(
        testing::Values(TinyCase{"stations open at purchase",
                                 {},
                                 false,
                                 {{"New York station 1 (soup)", "0:00:00"},
                                  {"New York station 2 (stew)", "1:00:00"},
                                  {"Tokyo unlocked", "2:00:00"},
                                  {"Tokyo station 1 (sushi)", "2:00:00"}},
                                 "3:00:00"},
                        // Bought at 1:00, open at 1:30 with 300 in hand; 900 more at 20.
                        TinyCase{"a 30-minute unlock timer is waited out",
                                 {30.0f, ""},
                                 false,
                                 {{"New York station 1 (soup)", "0:00:00"},
                                  {"New York station 2 (stew)", "1:30:00"},
                                  {"Tokyo unlocked", "2:15:00"},
                                  {"Tokyo station 1 (sushi)", "2:15:00"}},
                                 "3:15:00"},
                        // The free ten minutes at double pay earn 200; 400 more at 10.
                        TinyCase{"ads take New York's free boost",
                                 {0.0f, "adboosts"},
                                 true,
                                 {{"New York station 1 (soup)", "0:00:00"},
                                  {"New York station 2 (stew)", "0:50:00"},
                                  {"Tokyo unlocked", "1:50:00"},
                                  {"Tokyo station 1 (sushi)", "1:50:00"}},
                                 "2:50:00"}),
        // The ladder meets the manager (1 B) first and must not wait for it
        // when the stew and then Tokyo cost less.
        testing::Values(PolicyKind::Greedy, PolicyKind::Cheapest, PolicyKind::Ladder)),
    TinyCaseName);

TEST(Simulation, EarnsUpToTheEndOfTheRunWhateverTheStep) {
    // Half an hour at 10 a minute, saving for the stew: 300, in one step or many.
    for (const double step : {6.0, 1800.0, 700.0}) {
        SimulationOptions options;
        options.hours = 0.5;
        options.stepSeconds = step;
        options.income = IncomeModel::Idle;
        const SimulationResult result =
            Simulate(ReadEconomyTemplate(test::TinyEconomyText(), "tiny.json"), options);
        EXPECT_EQ(result.cash, BigDouble(300)) << "step " << step;
        EXPECT_EQ(result.endSeconds, 1800.0) << "step " << step;
    }
}

TEST(Report, HasARowForEveryMinuteWithItsExactTimeWhateverTheStep) {
    for (const double step : {0.1, 7.0, 3600.0}) {
        SimulationOptions options;
        options.hours = 1.0;
        options.stepSeconds = step;
        options.income = IncomeModel::Idle;
        const SimulationResult result =
            Simulate(ReadEconomyTemplate(test::TinyEconomyText(), "tiny.json"), options);
        ASSERT_EQ(result.samples.size(), 61u) << "step " << step;
        std::ostringstream csv;
        WriteCsv(csv, result.samples);
        EXPECT_NE(csv.str().find("\n60,3600,\"New York\","), std::string::npos) << "step " << step;
    }
    // Past a million seconds the times stay whole numbers.
    std::ostringstream csv;
    WriteCsv(csv, {MinuteSample{31535940.0, BigDouble(1), BigDouble(1), "Tokyo", 1, 1, 1, 1}});
    EXPECT_NE(csv.str().find("\n0,31535940,\"Tokyo\","), std::string::npos) << csv.str();
}

TEST(Simulation, AStationTimerKeepsRunningInAWorldThePlayerHasLeft) {
    // The stew is bought at 1:00 with a five-hour timer; Tokyo (1200, map open
    // from the soup) at 3:00; the stew still opens at 6:00, with Bo at it.
    test::TinyOptions tiny;
    tiny.stewUnlockMinutes = 300.0f;
    tiny.soupUnlockable = "map";
    tiny.tokyoStaffed = true;
    const SimulationResult result = PlayTiny(tiny, PolicyKind::Greedy);
    const Times expected{{"New York station 1 (soup)", "0:00:00"},
                         {"Tokyo unlocked", "3:00:00"},
                         {"Tokyo station 1 (sushi)", "3:00:00"},
                         {"New York station 2 (stew)", "6:00:00"}};
    EXPECT_EQ(MilestoneTimes(result), expected);
    EXPECT_FALSE(result.blocked.has_value());
}

TEST(Simulation, ReportsAKitchenWithNoStationOpenAsBlocked) {
    std::string text = test::TinyEconomyText();
    // Nothing open and no cash: the soup can never be bought.
    const std::string open = R"("isActive":{"value":true})";
    text.replace(text.find(open), open.size(), R"("isActive":{"value":false})");
    SimulationOptions options;
    options.hours = 3.0;
    options.income = IncomeModel::Idle;
    const SimulationResult result = Simulate(ReadEconomyTemplate(text, "tiny.json"), options);
    ASSERT_TRUE(result.blocked.has_value());
    EXPECT_EQ(*result.blocked,
              "no workstation is open in New York: soup costs 20 and the cash is 0");
    EXPECT_EQ(FormatGameTime(result.endSeconds), "1:00:00");
}

class AuthoredData : public testing::TestWithParam<PolicyKind> {
  protected:
    // Twelve hours on the authored templates, with the case's policy.
    static SimulationResult PlayTwelveHours() {
        SimulationOptions options;
        options.hours = 12.0;
        options.policy = GetParam();
        return Simulate(LoadEconomyTemplate(std::string(MARLOWGATE_ASSET_DIR) + "/data"), options);
    }
};

TEST_P(AuthoredData, NoPolicyBuysWhatItCannotAfford) {
    const SimulationResult result = PlayTwelveHours();
    ASSERT_FALSE(result.purchases.empty());
    for (const PurchaseRecord& purchase : result.purchases) {
        ASSERT_LE(purchase.price, purchase.cashBefore)
            << KindName(purchase.purchase.kind) << " at " << FormatGameTime(purchase.seconds);
    }
    for (const MinuteSample& sample : result.samples) {
        ASSERT_FALSE(sample.cash.IsNegative()) << FormatGameTime(sample.seconds);
    }
}

TEST_P(AuthoredData, KeepsBuyingWhileItEarns) {
    // Twelve hours in New York: something is always worth buying within an
    // hour, so a long gap means a policy stuck on a target it never reaches.
    const SimulationResult result = PlayTwelveHours();
    double last = 0.0;
    double longest = 0.0;
    for (const PurchaseRecord& purchase : result.purchases) {
        longest = std::max(longest, purchase.seconds - last);
        last = purchase.seconds;
    }
    longest = std::max(longest, result.endSeconds - last);
    EXPECT_LT(longest, 3600.0) << "longest gap " << FormatGameTime(longest);
}

INSTANTIATE_TEST_SUITE_P(Policies, AuthoredData,
                         testing::Values(PolicyKind::Greedy, PolicyKind::Cheapest,
                                         PolicyKind::Ladder),
                         [](const testing::TestParamInfo<PolicyKind>& param) {
                             return mg::test::CaseName(PolicyName(param.param));
                         });

struct GoalCase {
    const char* what;
    double cash, income, price, gain, goal;
    bool delays;
};

void PrintTo(const GoalCase& c, std::ostream* os) {
    *os << c.what;
}

class GoalCases : public testing::TestWithParam<GoalCase> {};

TEST_P(GoalCases, BuysFirstOnlyWhatReachesTheGoalSooner) {
    const GoalCase& c = GetParam();
    EXPECT_EQ(DelaysGoal(c.cash, c.income, c.price, c.gain, c.goal), c.delays) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Saving, GoalCases,
    testing::Values(
        // 1000 minutes straight, or 10 + 10000 / 20 = 510.
        GoalCase{"doubling income early pays", 0, 10, 100, 10, 10000, false},
        // 100 minutes straight, or 10 + 1000 / 10.1 = 109.
        GoalCase{"a small gain does not", 0, 10, 100, 0.1, 1000, true},
        GoalCase{"without income, any income helps", 100, 0, 50, 1, 1000, false},
        GoalCase{"an affordable goal comes first", 2000, 10, 100, 100, 1000, true}),
    mg::test::NameByField<&GoalCase::what>{});

TEST(Report, WritesOneCsvRowPerMinuteAndBothChartLines) {
    SimulationResult result = PlayTiny({}, PolicyKind::Greedy);
    std::ostringstream csv;
    WriteCsv(csv, result.samples);
    const std::string text = csv.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'),
              static_cast<long>(result.samples.size()) + 1);
    EXPECT_EQ(result.samples.size(), 3u * 60u + 1u);  // 0:00 to 3:00, blocked at 3:00
    // Minute 60: the stew was just bought with the 600 earned.
    EXPECT_NE(text.find("\n60,3600,\"New York\",0,20,2,2,1,1\n"), std::string::npos);

    std::ostringstream out;
    WriteSvgChart(out, result.samples);
    const std::string svg = out.str();
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    std::size_t lines = 0;
    for (std::size_t at = svg.find("<polyline"); at != std::string::npos;
         at = svg.find("<polyline", at + 1)) {
        ++lines;
    }
    EXPECT_EQ(lines, 2u);
}

}  // namespace
}  // namespace mg::balance
