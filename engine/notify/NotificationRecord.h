#pragma once

#include <optional>
#include <string>

namespace engine::notify {

// A notification as the centre's file keeps it; times are milliseconds since 1970 (UTC).
struct NotificationRecord {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::optional<long long> fireTime;
    std::optional<long long> repeatInterval;
    // Scheduled notifications only.
    std::optional<long long> nextFireTime;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("channel", channel);
        v("title", title);
        v("text", text);
        v("fireTime", fireTime);
        v("repeatInterval", repeatInterval);
        v("nextFireTime", nextFireTime);
    }
};

} // namespace engine::notify
