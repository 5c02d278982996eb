// The two records that read the wall clock: the cash boost's multiplier and
// the idle manager's all-speed boost.
#include "TestClock.h"
#include "data/records/BoostData.h"
#include "data/records/IdleManagerData.h"
#include "data/time/TimeStamp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace mg {
namespace {

using namespace std::chrono_literals;

// 2025-06-01 12:00 UTC.
const TimePoint kNoon{std::chrono::sys_days{std::chrono::year{2025} / 6 / 1} + 12h};

// Offsets count from noon, so 10min stands for 12:10. Going through TimeStamp::Write keeps the
// tests independent of how a stamp looks as text.
std::string StampAt(Ticks offset) {
    return TimeStamp::Write(kNoon + offset);
}

// The multiplier starts at 0, a value that neither a running boost (2) nor an ended one (1)
// produces. It shows that nothing has been worked out yet.
TEST(BoostDataTest, ANewRecordHoldsZeroUntilAStampChanges) {
    BoostData boost;
    EXPECT_EQ(boost.Cash2xBoostStartDateTime.Value(), "0");
    EXPECT_EQ(boost.Cash2xBoostEndDateTime.Value(), "0");
    EXPECT_FALSE(boost.BoostButtonEnabled.Value());
    EXPECT_EQ(boost.CashMultiplier.Value(), 0);
}

// The result is 2 while the start stamp lies before the end stamp and 1 otherwise. An end of "0"
// gives 1, 12:00 and 12:05 against 12:10 give 2, and 12:10 and 12:11 give 1. The repeated values
// show that subscribers are told on each stamp change, even when the multiplier stays the same.
TEST(BoostDataTest, TheMultiplierFollowsEitherStampWithAForcedNotification) {
    BoostData boost;
    std::vector<int> heard;
    auto watch = boost.CashMultiplier.SubscribeToChanges([&](int v) { heard.push_back(v); });

    boost.Cash2xBoostStartDateTime.Set(StampAt(0s));     // "now" set, end "0": no boost
    boost.Cash2xBoostEndDateTime.Set(StampAt(10min));    // a boost granted
    boost.Cash2xBoostStartDateTime.Set(StampAt(5min));   // a frame later, still running
    boost.Cash2xBoostStartDateTime.Set(StampAt(10min));  // the end reached: over
    boost.Cash2xBoostStartDateTime.Set(StampAt(11min));

    EXPECT_EQ(heard, (std::vector<int>{1, 2, 2, 1, 1}));
}

TEST(BoostDataTest, EmptyOrDamagedStampsEndTheBoostInsteadOfThrowing) {
    BoostData boost;
    boost.Cash2xBoostStartDateTime.Set(StampAt(0s));
    boost.Cash2xBoostEndDateTime.Set(StampAt(1h));
    // Stops the test unless the boost is really running, since otherwise the 1 expected below
    // would prove nothing about damaged stamps.
    ASSERT_EQ(boost.CashMultiplier.Value(), 2);

    EXPECT_NO_THROW(boost.Cash2xBoostEndDateTime.Set("not a time"));
    EXPECT_EQ(boost.CashMultiplier.Value(), 1);
    boost.Cash2xBoostEndDateTime.Set("");
    EXPECT_EQ(boost.CashMultiplier.Value(), 1);
}

TEST(IdleManagerDataTest, ANeverStartedBoostIsReadyAndShowsNoTime) {
    const test::TestClock clock(kNoon, 2h);
    const auto data = IdleManagerData::NewIdleManagerData();
    EXPECT_TRUE(data->ManagerCost.IsZero());
    EXPECT_FALSE(data->AllSpeedBoostIsActive(clock));
    EXPECT_TRUE(data->AllSpeedBoostReady(clock));
    EXPECT_EQ(data->AllSpeedBoostSpeedState(clock), IdleManagerAllSpeedBoostState::READY);
    EXPECT_EQ(data->ActiveSpeedBoostTimeRemainingRatioValue(clock), 0.0f);
    EXPECT_EQ(data->ActiveSpeedBoostTimeRemaining(clock), "0:00");
    EXPECT_EQ(data->CooldownSpeedBoostTimeRemaining(clock), "0:00");
}

// The boost ends 30 seconds in and the cooldown 5 minutes in, both counted from noon. The states
// run ACTIVE from the start, COOLDOWN from 0:30 and READY at 5:01.
TEST(IdleManagerDataTest, TheBoostRunsThenCoolsDownThenIsReadyAgain) {
    test::TestClock clock(kNoon, 2h);
    IdleManagerData data;
    data.AllSpeedBoostEndDateTime.Set(StampAt(30s));
    data.AllSpeedBoostCooldownEndDateTime.Set(StampAt(5min));

    EXPECT_EQ(data.AllSpeedBoostSpeedState(clock), IdleManagerAllSpeedBoostState::ACTIVE);
    // The ratio is measured against a full boost of 30 seconds: 30 left gives 1.0, and 15 left
    // gives 0.5.
    EXPECT_FLOAT_EQ(data.ActiveSpeedBoostTimeRemainingRatioValue(clock), 1.0f);
    EXPECT_EQ(data.ActiveSpeedBoostTimeRemaining(clock), "30s");

    clock.Advance(15s);
    EXPECT_FLOAT_EQ(data.ActiveSpeedBoostTimeRemainingRatioValue(clock), 0.5f);

    clock.Advance(15s);  // exactly at the end: over
    EXPECT_FALSE(data.AllSpeedBoostIsActive(clock));
    EXPECT_EQ(data.ActiveSpeedBoostTimeRemainingRatioValue(clock), 0.0f);
    EXPECT_EQ(data.AllSpeedBoostSpeedState(clock), IdleManagerAllSpeedBoostState::COOLDOWN);
    // Both stamps count from the same noon, so the cooldown overlaps the boost: 5 minutes less the
    // 30 seconds already passed leaves 4m 30s.
    EXPECT_EQ(data.CooldownSpeedBoostTimeRemaining(clock), "4m 30s");

    // The two ends are treated differently. The boost is over at its exact end, while the cooldown
    // still holds at its own and needs a later time to become READY.
    clock.Advance(4min + 30s);  // at the cooldown's end: not yet ready
    EXPECT_EQ(data.AllSpeedBoostSpeedState(clock), IdleManagerAllSpeedBoostState::COOLDOWN);
    clock.Advance(1s);
    EXPECT_EQ(data.AllSpeedBoostSpeedState(clock), IdleManagerAllSpeedBoostState::READY);
}

}  // namespace
}  // namespace mg
