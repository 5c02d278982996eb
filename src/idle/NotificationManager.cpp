/*
 * Works out when the next gift reminder is due in local time and hands it to the platform's
 * notification service. A time is shifted into local wall time, moved to 20:00 on the next
 * calendar day and shifted back, with the offsets taken from the injected clock. Scheduling and
 * the check for a reached reward time share that calculation. Start initialises the service before
 * registering the channel whose id the scheduled notification carries, while Awake and OnDestroy
 * publish and withdraw the component in the app's services.
 */
#include "idle/NotificationManager.h"

#include "data/time/TimeStamp.h"
#include "engine/app/App.h"
#include "engine/system/DeviceLog.h"
#include "engine/system/LocalTime.h"

#include <chrono>
#include <string>

namespace mg {
namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::hours;
using std::chrono::sys_days;

constexpr int kRewardHour = 20;

// The local wall time of an instant, as a time point counted like UTC.
TimePoint ToLocalWallTime(TimePoint utc, const WallClock& clock) {
    // With an offset of +2 h, 19:30 UTC becomes 21:30. The result is for calendar arithmetic only,
    // since it no longer names the real instant.
    return utc + std::chrono::duration_cast<Ticks>(clock.UtcOffsetAt(utc));
}

// The instant a local wall time stands for: the offset is taken at a first
// guess and again at the result, so a daylight-saving change between the
// visit and the reward evening is honoured.
TimePoint FromLocalWallTime(TimePoint local, const WallClock& clock) {
    // Looks the offset up as if the local time were UTC, so it can be an hour out near a clock
    // change.
    const TimePoint guess = local - std::chrono::duration_cast<Ticks>(clock.UtcOffsetAt(local));
    // If the offset goes from -5 h to -4 h at 07:00 UTC, local 03:30 gives a guess of 08:30 UTC,
    // and the second lookup corrects it to 07:30 UTC.
    return local - std::chrono::duration_cast<Ticks>(clock.UtcOffsetAt(guess));
}

std::string DescribeLocal(TimePoint utc, const WallClock& clock) {
    return engine::FormatIsoLocal(utc, clock.UtcOffsetAt(utc));
}

}  // namespace

TimePoint NotificationManager::CalculateNextDayRewardTime(TimePoint date, const WallClock& clock) {
    const TimePoint local = ToLocalWallTime(date, clock);
    const auto day =
        floor<days>(std::chrono::time_point_cast<std::chrono::system_clock::duration>(local));
    // The delay depends on the time of day: 23:50 leads to 20:00 some 20 hours later, 00:10 to
    // 20:00 almost 44 hours later.
    const TimePoint rewardLocal =
        std::chrono::time_point_cast<Ticks>(sys_days(day) + days(1) + hours(kRewardHour));
    return FromLocalWallTime(rewardLocal, clock);
}

bool NotificationManager::NextDayRewardNotificationReceived(std::string_view savedTimeText) const {
    std::optional<TimePoint> saved;
    try {
        saved = TimeStamp::Read(savedTimeText);
    } catch (const TimeStampFormatError&) {
        return false;
    }
    // The test of saved must come first, because it guards the dereference. The exact reward
    // instant already counts as reached.
    return saved && clock_.Now() >= CalculateNextDayRewardTime(*saved, clock_);
}

platform::NotificationChannel NotificationManager::NewsChannel() {
    platform::NotificationChannel channel;
    channel.id = std::string(kChannelId);
    channel.name = "News Channel";
    channel.description = "News feed notifications";
    channel.importance = platform::NotificationImportance::High;
    channel.lockScreenVisibility = 0;
    return channel;
}

void NotificationManager::ScheduleNotification(NotificationType type) {
    if (type != NotificationType::NEXT_DAY) {
        engine::LogInfo("Notification " + std::to_string(static_cast<int>(type)) +
                        " is not supported yet.");
        return;
    }
    platform::LocalNotification notification;
    notification.title = "Get your gift!";
    notification.text = "A customer left you a generous gift!";
    notification.smallIcon = "next_day_reward_small_icon";
    notification.largeIcon = "next_day_reward_large_icon";
    notification.accentColor = Color{0.0f, 1.0f, 0.0f, 1.0f};
    notification.style = platform::NotificationStyle::BigText;
    // Counted from the present moment, so it equals the time checked against a save only if that
    // save falls on the same local day.
    notification.fireTime = CalculateNextDayRewardTime(clock_.Now(), clock_);
    notification.channelId = std::string(kChannelId);
    notifications_.Schedule(notification);
    engine::LogInfo("Notification NextDayReward is scheduled for " +
                    DescribeLocal(notification.fireTime, clock_));
}

void NotificationManager::UpdateNotification(NotificationType type) {
    // Cancelling has to come first, or it would remove the new reminder too. With an unsupported
    // type nothing is pending afterwards.
    CancelAllNotifications();
    ScheduleNotification(type);
}

void NotificationManager::CancelAllNotifications() {
    notifications_.CancelAll();
}

void NotificationManager::Awake() {
    if (HasApp()) {
        GetApp().Services().Provide<NotificationManager>(*this);
    }
}

void NotificationManager::Start() {
    notifications_.Initialize();
    notifications_.RegisterChannel(NewsChannel());
}

void NotificationManager::OnDestroy() {
    // Withdraws only its own registration: if another instance is registered by now, that one
    // stays.
    if (HasApp() && GetApp().Services().Find<NotificationManager>() == this) {
        GetApp().Services().Withdraw<NotificationManager>();
    }
}

}  // namespace mg
