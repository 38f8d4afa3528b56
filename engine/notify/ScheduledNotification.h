/*
 * Pairs a sent notification with the moment it next falls due.
 */
#pragma once

#include "engine/notify/NotificationData.h"

#include <chrono>

namespace engine::notify {

struct ScheduledNotification {
    NotificationData data;
    std::chrono::system_clock::time_point nextFireTime;
};

} // namespace engine::notify
