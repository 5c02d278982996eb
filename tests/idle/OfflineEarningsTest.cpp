/*
 * Checks what the idle earnings calculation grants for a stretch of time away. Each table row
 * becomes its own test: it writes one fixed saved time as text, places the present at an offset
 * from it, and compares both the minutes away and the cash. Two single tests cover saved text that
 * gives no time and a rate too large for a double.
 */
#include "data/time/TimeStamp.h"
#include "idle/OfflineEarnings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

namespace mg {
namespace {

using std::chrono::seconds;

// Far enough above kEarliest that the case set two hours back still lands on a later time than
// kEarliest.
const TimePoint kSaved =
    TimeStamp::kEarliest + std::chrono::duration_cast<Ticks>(std::chrono::days(739'000));

struct Case {
    const char* name;
    std::chrono::seconds away;
    const char* rate;
    int cap;
    std::optional<double> expected;  // nullopt: no grant
};

class OfflineEarningsCases : public testing::TestWithParam<Case> {};

TEST_P(OfflineEarningsCases, PaysRateTimesCappedMinutesFromOneMinuteOn) {
    const Case& c = GetParam();
    const OfflineEarnings earned =
        ComputeOfflineEarnings(TimeStamp::Write(kSaved),
                               kSaved + std::chrono::duration_cast<Ticks>(c.away), c.rate, c.cap);
    ASSERT_TRUE(earned.minutesAway.has_value());
    // Checked before the grant because the minutes are reported even when nothing is paid; the
    // clock set back gives -7200 / 60 = -120.
    EXPECT_DOUBLE_EQ(*earned.minutesAway, static_cast<double>(c.away.count()) / 60.0);
    if (!c.expected) {
        EXPECT_FALSE(earned.idleCash.has_value());
        return;
    }
    ASSERT_TRUE(earned.idleCash.has_value());
    EXPECT_DOUBLE_EQ(earned.idleCash->ToDouble(), *c.expected);
}

// With rate 3, 3630 seconds are 60.5 minutes and pay 181.5, so part minutes count. A day is 1440
// minutes, cut to the cap of 480, and pays 1440 rather than 4320.
INSTANTIATE_TEST_SUITE_P(
    Away, OfflineEarningsCases,
    testing::Values(Case{"FiftyNineSeconds", seconds(59), "3", 480, std::nullopt},
                    Case{"ExactlyOneMinute", seconds(60), "3", 480, 3.0},
                    Case{"AnHourAndAHalfMinute", seconds(3630), "3", 480, 181.5},
                    Case{"BeyondTheCap", seconds(86'400), "3", 480, 1440.0},
                    Case{"ClockSetBack", seconds(-7200), "3", 480, std::nullopt},
                    Case{"ZeroRate", seconds(3600), "0", 480, std::nullopt},
                    Case{"UnreadableRate", seconds(3600), "lots", 480, std::nullopt},
                    Case{"ZeroCap", seconds(3600), "3", 0, std::nullopt}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(OfflineEarnings, AMissingOrUnreadableSavedTimePaysNothing) {
    for (const char* saved : {"", "yesterday"}) {
        const OfflineEarnings earned = ComputeOfflineEarnings(saved, kSaved, "3", 480);
        EXPECT_FALSE(earned.minutesAway.has_value()) << saved;
        EXPECT_FALSE(earned.idleCash.has_value()) << saved;
    }
}

TEST(OfflineEarnings, HugeRatesStayAmounts) {
    // Ten minutes at this rate give 2.5E+401, past the double limit of about 1.8E+308, so the
    // result is compared as text.
    const OfflineEarnings earned = ComputeOfflineEarnings(
        TimeStamp::Write(kSaved), kSaved + std::chrono::duration_cast<Ticks>(seconds(600)),
        "2.5E+400", 480);
    ASSERT_TRUE(earned.idleCash.has_value());
    EXPECT_EQ(earned.idleCash->ToString(), "2.5E+401");
}

}  // namespace
}  // namespace mg
