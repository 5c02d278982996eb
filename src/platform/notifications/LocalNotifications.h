// The phone's local notifications: a channel the app registers once, and
// notifications scheduled for a time on that channel. The game never depends
// on a notification being shown (a phone may drop or delay it); it only keeps
// one reminder scheduled.
#pragma once

#include "base/Color.h"
#include "base/WallClock.h"

#include <string>

namespace mg::platform {

enum class NotificationImportance { Low, Default, High };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool canBypassDoNotDisturb = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    // The lock screen's visibility code: 0 is private.
    int lockScreenVisibility = 0;
};

enum class NotificationStyle { Plain, BigText };

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    Color accentColor;
    NotificationStyle style = NotificationStyle::Plain;
    // The instant it should fire.
    TimePoint fireTime;
    std::string channelId;
};

class LocalNotifications {
  public:
    virtual ~LocalNotifications() = default;
    // Brings the service up; safe to call more than once.
    virtual void Initialize() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Answers the id of the scheduled notification.
    virtual int Schedule(const LocalNotification& notification) = 0;
    // Cancels every notification of the app still waiting to fire.
    virtual void CancelAll() = 0;
};

}  // namespace mg::platform
