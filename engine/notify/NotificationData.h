#pragma once

#include "engine/notify/Notification.h"

#include <string>

namespace engine::notify {

// A sent notification with the id the centre gave it and its channel.
struct NotificationData {
    int id = 0;
    std::string channelId;
    Notification notification;

    bool operator==(const NotificationData&) const = default;
};

} // namespace engine::notify
