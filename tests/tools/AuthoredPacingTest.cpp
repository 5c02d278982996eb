// The authored numbers keep the pacing the game is built around: the first
// station at once, the idle manager after about ten minutes, Tokyo after about
// a day of steady play, each within a factor of 1.5 (see docs/BALANCE.md). A
// change to assets/data that breaks one of these says so here.
#include "balance/BalanceTemplates.h"
#include "balance/Report.h"
#include "balance/Simulation.h"

#include <gtest/gtest.h>

#include <string>

namespace mg::balance {
namespace {

constexpr double kMinute = 60.0;
constexpr double kHour = 3600.0;

struct PaceCase {
    const char* milestone;
    double earliest;
    double latest;
};

const SimulationResult& AuthoredRun() {
    static const SimulationResult result = [] {
        SimulationOptions options;
        options.hours = 40.0;
        return Simulate(LoadEconomyTemplate(std::string(MARLOWGATE_ASSET_DIR) + "/data"), options);
    }();
    return result;
}

class AuthoredPacing : public testing::TestWithParam<PaceCase> {};

TEST_P(AuthoredPacing, StaysWithinAFactorOfOneAndAHalf) {
    const PaceCase& c = GetParam();
    const SimulationResult& result = AuthoredRun();
    ASSERT_FALSE(result.blocked.has_value()) << *result.blocked;
    for (const Milestone& milestone : result.milestones) {
        if (milestone.name.rfind(c.milestone, 0) == 0) {
            EXPECT_GE(milestone.seconds, c.earliest) << FormatGameTime(milestone.seconds);
            EXPECT_LE(milestone.seconds, c.latest) << FormatGameTime(milestone.seconds);
            return;
        }
    }
    ADD_FAILURE() << c.milestone << " not reached in 40 h";
}

INSTANTIATE_TEST_SUITE_P(
    Targets, AuthoredPacing,
    testing::Values(PaceCase{"New York station 1 ", 0.0, 10.0},
                    PaceCase{"New York manager", 10 * kMinute / 1.5, 10 * kMinute * 1.5},
                    PaceCase{"Tokyo unlocked", 24 * kHour / 1.5, 24 * kHour * 1.5}));

}  // namespace
}  // namespace mg::balance
