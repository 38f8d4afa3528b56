#pragma once

#include "engine/core/Event.h"
#include "engine/notify/Notification.h"
#include "engine/notify/NotificationChannel.h"
#include "engine/notify/NotificationData.h"
#include "engine/notify/NotificationStatus.h"
#include "engine/notify/ScheduledNotification.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::notify {

// The device's local notifications: channels, scheduled notifications and the ones on display, kept
// in a JSON file (DataFolder()/"notifications.json") so they outlive the app, as the platform would
// keep them. Every change is written through, except while writes are held: the frame loop holds them
// for one frame and writes the frame's changes with the preferences' in one batch.
// Update (a frame hook, on Time::Now()) fires what fell due: it goes on display, notificationReceived
// is raised, and a repeating one is re-armed one interval on (intervals missed are skipped).
// What fell due while the app was not running goes on display without the callback.
class NotificationCenter {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // Adds the channel, or replaces the one with its id.
    static void RegisterNotificationChannel(const NotificationChannel& channel);
    [[nodiscard]] static std::optional<NotificationChannel> GetNotificationChannel(std::string_view id);
    [[nodiscard]] static std::vector<NotificationChannel> GetNotificationChannels();
    // Its notifications, scheduled and displayed, go with it.
    static void DeleteNotificationChannel(std::string_view id);

    // The new notification's id (from 1 up), or -1 (logged) when the channel does not exist.
    static int SendNotification(const Notification& notification, std::string_view channelId);
    static void CancelScheduledNotification(int id);
    static void CancelDisplayedNotification(int id);
    static void CancelAllNotifications();
    [[nodiscard]] static NotificationStatus CheckScheduleStatus(int id);
    [[nodiscard]] static std::vector<ScheduledNotification> ScheduledNotifications();
    [[nodiscard]] static std::vector<NotificationData> DisplayedNotifications();

    // Raised from Update for each notification that falls due while the app runs.
    static inline Event<const NotificationData&> notificationReceived;

    static void Update(TimePoint now);
    // Update on Time::Now() in the engine's input phase, for that engine's life.
    static void InstallFrameHook(Engine& engine);

    // Reads the centre's file (a restart); without a call the first use opens DefaultPath().
    static void Open(const std::filesystem::path& path);
    [[nodiscard]] static std::filesystem::path DefaultPath();
    // Forgets the state in memory; the next use reads the file again.
    static void Close();

    // While held, changes wait in memory; the release writes them. Holds nest.
    static void HoldWrites();
    static void ReleaseWrites();
    // The file and its text with every change so far, none when nothing waits; MarkSaved once a
    // caller's batch wrote it.
    struct UnsavedFile {
        std::filesystem::path path;
        std::string text;
    };
    [[nodiscard]] static std::optional<UnsavedFile> Unsaved();
    static void MarkSaved();

private:
    static TimePoint FirstFireTime(const Notification& notification, TimePoint sentAt);
    // True when the entry stays scheduled.
    static bool Fire(ScheduledNotification& entry, TimePoint now);
    static void Save();
};

} // namespace engine::notify
