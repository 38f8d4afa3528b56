#pragma once

#include "engine/notify/NotificationChannel.h"
#include "engine/notify/NotificationData.h"
#include "engine/notify/ScheduledNotification.h"

#include <vector>

namespace engine::notify {

// Everything the platform keeps of notifications between runs.
struct NotificationState {
    int nextId = 1;
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> scheduled;
    // Fired and not cancelled, as the notification shade would show them.
    std::vector<NotificationData> displayed;
};

} // namespace engine::notify
