// The desktop's local notifications: nothing pops up on a desktop, so the
// stand-in keeps what a phone would hold (the channels and the notifications
// still to fire), logs each call, and lets tests and the headless summary read
// what was asked. Scheduling on an unregistered channel is refused, as a
// phone drops it: the log says so.
#pragma once

#include "platform/notifications/LocalNotifications.h"

#include <vector>

namespace mg::platform {

class RecordingLocalNotifications final : public LocalNotifications {
  public:
    void Initialize() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const LocalNotification& notification) override;
    void CancelAll() override;

    bool Initialized() const { return initialized_; }
    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    // The notifications waiting to fire, oldest first.
    const std::vector<LocalNotification>& Pending() const { return pending_; }
    int CancelCalls() const { return cancelCalls_; }

  private:
    const NotificationChannel* FindChannel(const std::string& id) const;

    bool initialized_ = false;
    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> pending_;
    int nextId_ = 1;
    int cancelCalls_ = 0;
};

}  // namespace mg::platform
