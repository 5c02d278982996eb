/*
 * Keeps channels and scheduled notifications in memory in place of a phone's notification service.
 * Initialize and RegisterChannel must both come before Schedule, which looks the channel up by id
 * and refuses without it. Accepted notifications stay pending until CancelAll; nothing here
 * compares fireTime with a clock.
 */
#include "platform/notifications/RecordingLocalNotifications.h"

#include "engine/system/DeviceLog.h"

#include <algorithm>

namespace mg::platform {

void RecordingLocalNotifications::Initialize() {
    initialized_ = true;
}

void RecordingLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    const auto same = [&channel](const NotificationChannel& known) {
        return known.id == channel.id;
    };
    // Ids stay unique in channels_, so FindChannel has one match at most.
    const auto it = std::find_if(channels_.begin(), channels_.end(), same);
    if (it != channels_.end()) {
        *it = channel;  // registering again updates the channel, as a phone does
    } else {
        channels_.push_back(channel);
    }
    engine::LogInfo("(notifications) channel registered: " + channel.id);
}

int RecordingLocalNotifications::Schedule(const LocalNotification& notification) {
    if (!initialized_ || FindChannel(notification.channelId) == nullptr) {
        engine::LogWarning("(notifications) dropped \"" + notification.title + "\": no channel " +
                           notification.channelId);
        // Ids start at 1, so 0 marks a refusal; a refused call uses up no id.
        return 0;
    }
    pending_.push_back(notification);
    engine::LogInfo("(notifications) scheduled \"" + notification.title + "\"");
    return nextId_++;
}

void RecordingLocalNotifications::CancelAll() {
    // Counted even when nothing is pending. nextId_ is not reset, so ids are not reused after a
    // cancel.
    ++cancelCalls_;
    if (!pending_.empty()) {
        engine::LogInfo("(notifications) cancelled " + std::to_string(pending_.size()));
    }
    pending_.clear();
}

const NotificationChannel* RecordingLocalNotifications::FindChannel(const std::string& id) const {
    for (const NotificationChannel& channel : channels_) {
        if (channel.id == id) {
            return &channel;
        }
    }
    return nullptr;
}

}  // namespace mg::platform
