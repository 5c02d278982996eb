// NotificationManager: keeps one reminder of the daily gift scheduled for
// 20:00 local time on the day after the player's latest save, on the channel
// "news_channel" it registers when it starts.
//
// The scene holds one; other components reach it through the service
// registry (it provides itself while awake). The platform's notification
// service and the wall clock come in from the scene factory.
#pragma once

#include "base/WallClock.h"
#include "engine/scene/Component.h"
#include "platform/notifications/LocalNotifications.h"

#include <string_view>

namespace mg {

enum class NotificationType { NEXT_DAY = 0 };

class NotificationManager final : public engine::Component {
  public:
    static constexpr std::string_view kChannelId = "news_channel";

    NotificationManager(platform::LocalNotifications& notifications, const WallClock& clock)
        : notifications_(notifications), clock_(clock) {}

    // 20:00:00 local time on the calendar day after `date` (read as local).
    static TimePoint CalculateNextDayRewardTime(TimePoint date, const WallClock& clock);
    // The present time is at or after the reward time of the saved time
    // `savedTimeText` ("sysIdle"); false for a missing or unreadable text.
    bool NextDayRewardNotificationReceived(std::string_view savedTimeText) const;

    void ScheduleNotification(NotificationType type);
    // Cancels every pending notification, then schedules a fresh one.
    void UpdateNotification(NotificationType type);
    void CancelAllNotifications();

    static platform::NotificationChannel NewsChannel();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    platform::LocalNotifications& notifications_;
    const WallClock& clock_;
};

}  // namespace mg
