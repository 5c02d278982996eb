// The unlock timer's rules: the skip price for what is left, what the timer
// shows, and an end that reads back the same after being written (a restart
// keeps it) and moves 30 minutes earlier for the video.
#include "economy/UnlockTimer.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

using namespace std::chrono_literals;

Ticks T(std::chrono::duration<double> span) {
    return std::chrono::duration_cast<Ticks>(span);
}

TEST(UnlockTimerTest, SkippingCostsHundredAndTenPerHourAndNeverNothing) {
    const struct {
        Ticks remaining;
        std::int32_t cost;
    } cases[] = {
        {T(10min), 18},
        {T(30min), 55},
        {T(1h), 110},
        {T(4h), 440},
        {T(5s), 1},
        {T(2s), 1},
        {T(0s), 1},
        {T(-3min), 1},
        // 16.5 coins at 9 minutes: the half goes to the even neighbour.
        {T(540s), 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::chrono::duration<double>(c.remaining).count());
        EXPECT_EQ(SuperCashCostForUnlocking(c.remaining), c.cost);
    }
}

TEST(UnlockTimerTest, TheVideoButtonReadsUnlockOnceItWouldFinishTheTimer) {
    const struct {
        Ticks remaining;
        const char* reward;
    } cases[] = {{T(25min), "Unlock"}, {T(30min), "Unlock"}, {T(31min), "-30m"}};
    for (const auto& c : cases) {
        EXPECT_EQ(UnlockTimerViewOf(c.remaining, 60.0f).rewardButtonText, c.reward);
    }
    const UnlockTimerView view = UnlockTimerViewOf(T(59s), 1.0f);
    EXPECT_EQ(view.timeText, "59s");
    EXPECT_NEAR(view.barValue, 59.0f / 60.0f, 1e-6f);
    EXPECT_EQ(view.skipCostText, "2");
}

TEST(UnlockTimerTest, AWrittenEndReadsBackAndTheVideoMovesItThirtyMinutesEarlier) {
    const TimePoint now{T(1'800'000'000s)};
    const std::string end = UnlockEndTimeFrom(now, 240.0f);
    EXPECT_EQ(UnlockRemaining(end, now), T(4h));
    EXPECT_EQ(UnlockRemaining(end, now + T(4h + 1s)), T(-1s));  // ran out: opens at once

    const auto reduced = ReducedUnlockEndTime(end);
    ASSERT_TRUE(reduced.has_value());
    EXPECT_EQ(UnlockRemaining(*reduced, now), T(3h + 30min));

    for (const char* none : {"", "not a date"}) {
        EXPECT_EQ(UnlockRemaining(none, now), std::nullopt);
        EXPECT_EQ(ReducedUnlockEndTime(none), std::nullopt);
    }
}

}  // namespace
}  // namespace mg
