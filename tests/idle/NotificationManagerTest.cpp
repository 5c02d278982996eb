/*
 * Checks when the next-day gift reminder is due, when a returning player has earned the gift, and
 * what the scheduled reminder contains. Local turns a wall time at UTC+2 into an instant, and the
 * test clock carries the same offset, so expected times can be written as a player would read
 * them. Tests that schedule go through a recording notification service whose pending list is then
 * inspected. The due time is worked out from a given date, while the gift check compares it with
 * the clock's present time.
 */
#include "TestClock.h"
#include "data/time/TimeStamp.h"
#include "engine/system/LogCapture.h"
#include "idle/NotificationManager.h"
#include "platform/notifications/RecordingLocalNotifications.h"

#include <gtest/gtest.h>

#include <chrono>

namespace mg {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

// The tests run at a fixed offset of UTC+2, so the local calendar is not UTC's.
constexpr seconds kOffset = hours(2);

// The instant of a local wall time at kOffset.
TimePoint Local(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    using namespace std::chrono;
    const sys_days date{
        year_month_day{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)}};
    // Adds the time of day as if the wall time were UTC; the offset comes off in the next step.
    const auto wall = date + hours(hour) + minutes(minute) + seconds(second);
    // Local time runs ahead of UTC, so the offset is subtracted: 20:00 on 24 December becomes
    // 18:00 UTC.
    return TimePoint(duration_cast<Ticks>(wall.time_since_epoch() - kOffset));
}

// The clock stays at one time while the dates vary, so the result must follow the date passed in.
// One second past midnight on the 23rd is still the 22nd in UTC, so counting days in UTC would
// give the 23rd instead of the 24th. The last two cases cross a year's end and reach a leap day.
TEST(NotificationManager, TheRewardTimeIsEightPmLocalOnTheNextCalendarDay) {
    test::TestClock clock(Local(2026, 12, 23, 23, 30), kOffset);
    struct Case {
        TimePoint date;
        TimePoint expected;
    };
    const Case cases[] = {
        {Local(2026, 12, 23, 23, 30), Local(2026, 12, 24, 20)},
        {Local(2026, 12, 23, 0, 0, 1), Local(2026, 12, 24, 20)},
        {Local(2026, 12, 31, 10), Local(2027, 1, 1, 20)},
        {Local(2028, 2, 28, 21), Local(2028, 2, 29, 20)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NotificationManager::CalculateNextDayRewardTime(c.date, clock), c.expected);
    }
}

struct ReturnCase {
    const char* name;
    TimePoint saved;
    TimePoint back;
    bool received;
};

// A save on the 23rd makes the gift due at 20:00 on the 24th, whatever the hour of the save. 19:59
// is too early and 20:00 is enough, so the limit is included. Eleven hours away on the same day do
// not count, while 08:00 three days later does, as the due time has long passed.
TEST(NotificationManager, TheGiftIsDueFromEightPmOfTheDayAfterTheLastSave) {
    const ReturnCase cases[] = {
        {"left 23:30, back 19:59 next day", Local(2026, 12, 23, 23, 30),
         Local(2026, 12, 24, 19, 59), false},
        {"left 23:30, back 20:00 next day", Local(2026, 12, 23, 23, 30), Local(2026, 12, 24, 20),
         true},
        {"left 10:00, back 21:00 same day", Local(2026, 12, 23, 10), Local(2026, 12, 23, 21),
         false},
        {"left 10:00, back three days later 08:00", Local(2026, 12, 23, 10), Local(2026, 12, 26, 8),
         true},
    };
    for (const ReturnCase& c : cases) {
        // The clock is set to the moment of return, because the manager compares the due time with
        // its present time.
        test::TestClock clock(c.back, kOffset);
        platform::RecordingLocalNotifications notifications;
        NotificationManager manager(notifications, clock);
        EXPECT_EQ(manager.NextDayRewardNotificationReceived(TimeStamp::Write(c.saved)), c.received)
            << c.name;
    }
    test::TestClock clock(Local(2027, 1, 1, 12), kOffset);
    platform::RecordingLocalNotifications notifications;
    NotificationManager manager(notifications, clock);
    EXPECT_FALSE(manager.NextDayRewardNotificationReceived(""));
    // A saved time that cannot be read counts as no gift instead of failing.
    EXPECT_FALSE(manager.NextDayRewardNotificationReceived("not a time"));
}

TEST(NotificationManager, UpdatingKeepsExactlyOneReminderForTomorrowEvening) {
    test::TestClock clock(Local(2026, 12, 23, 9, 30), kOffset);
    platform::RecordingLocalNotifications notifications;
    notifications.Initialize();
    notifications.RegisterChannel(NotificationManager::NewsChannel());
    NotificationManager manager(notifications, clock);
    engine::LogCapture log;

    manager.UpdateNotification(NotificationType::NEXT_DAY);
    // The first call was made on the 23rd and so aimed at the 24th. Past midnight the next day is
    // the 25th, and the second call must replace the first reminder, leaving one and not two.
    clock.Advance(std::chrono::duration_cast<Ticks>(hours(15)));  // 00:30 on the 24th
    manager.UpdateNotification(NotificationType::NEXT_DAY);

    ASSERT_EQ(notifications.Pending().size(), 1u);
    const platform::LocalNotification& reminder = notifications.Pending().front();
    EXPECT_EQ(reminder.fireTime, Local(2026, 12, 25, 20));
    EXPECT_EQ(reminder.title, "Get your gift!");
    EXPECT_EQ(reminder.text, "A customer left you a generous gift!");
    // Must equal the id of the channel registered above, which is how the reminder is tied to it.
    EXPECT_EQ(reminder.channelId, "news_channel");
    EXPECT_EQ(reminder.smallIcon, "next_day_reward_small_icon");
    EXPECT_EQ(reminder.largeIcon, "next_day_reward_large_icon");
    EXPECT_EQ(reminder.style, platform::NotificationStyle::BigText);
    EXPECT_EQ(reminder.accentColor, (Color{0.0f, 1.0f, 0.0f, 1.0f}));
    // The log gives the local time; the same instant is 18:00 in UTC.
    EXPECT_TRUE(log.Contains("Notification NextDayReward is scheduled for 2026-12-25T20:00:00"));
}

TEST(NotificationManager, OtherKindsOnlyLog) {
    test::TestClock clock(Local(2026, 12, 23, 9, 30), kOffset);
    platform::RecordingLocalNotifications notifications;
    NotificationManager manager(notifications, clock);
    engine::LogCapture log;
    // The cast makes a kind that the scheduler does not handle. It must be reported by its number
    // and leave nothing pending.
    manager.ScheduleNotification(static_cast<NotificationType>(7));
    EXPECT_TRUE(log.Contains("Notification 7 is not supported yet."));
    EXPECT_TRUE(notifications.Pending().empty());
}

TEST(NotificationManager, TheNewsChannelIsHighImportanceAndQuiet) {
    const platform::NotificationChannel channel = NotificationManager::NewsChannel();
    EXPECT_EQ(channel.id, "news_channel");
    EXPECT_EQ(channel.name, "News Channel");
    EXPECT_EQ(channel.description, "News feed notifications");
    EXPECT_EQ(channel.importance, platform::NotificationImportance::High);
    // Joined with "or", so switching on any one of the four fails the check.
    EXPECT_FALSE(channel.canBypassDoNotDisturb || channel.canShowBadge || channel.enableLights ||
                 channel.enableVibration);
    EXPECT_EQ(channel.lockScreenVisibility, 0);
}

}  // namespace
}  // namespace mg
