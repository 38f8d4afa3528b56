#pragma once

#include "engine/notify/NotificationRecord.h"
#include "engine/notify/NotificationState.h"

#include <filesystem>
#include <string>

namespace engine::notify {

// The notification centre's JSON file:
//   {"nextId": 3, "channels": [{"id", "name", "importance", "description"}],
//    "scheduled": [NotificationRecord…], "displayed": [NotificationRecord…]}
class NotificationStore {
public:
    // An empty state when the file is missing; a damaged file is logged, moved aside as <file>.bad,
    // and gives an empty state too. Each entry is checked (ids, times, repeat intervals): a bad one
    // is logged and dropped, the rest kept.
    [[nodiscard]] static NotificationState Load(const std::filesystem::path& path);
    static bool Save(const std::filesystem::path& path, const NotificationState& state);
    // The file's text for state, as Save writes it.
    [[nodiscard]] static std::string Text(const NotificationState& state);

    [[nodiscard]] static NotificationRecord ToRecord(const NotificationData& data);
    [[nodiscard]] static NotificationData FromRecord(const NotificationRecord& record);
};

} // namespace engine::notify
