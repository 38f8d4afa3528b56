/*
 * Holds a channel's settings as one plain record, whose Fields hands each member and its key to a
 * visitor for both reading and writing JSON.
 */
#pragma once

#include "engine/notify/Importance.h"

#include <string>

namespace engine::notify {

struct NotificationChannel {
    std::string id;
    std::string name;
    Importance importance = Importance::Default;
    std::string description;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("name", name);
        v("importance", importance);
        v("description", description);
    }

    bool operator==(const NotificationChannel&) const = default;
};

} // namespace engine::notify
