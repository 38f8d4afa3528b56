#pragma once

#include "core/DontDestroyOnLoadController.h"

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
struct LocalDateTime;
namespace notify {
struct NotificationData;
}
} // namespace engine

class TipConfigureScriptableObject;

// The persistent service of the local reminders: a repeating one when the app was not used for seven
// days and a one-time alarm at the chosen clock time. It registers their channels, sends and cancels
// them, remembers the platform's id of the last one of each kind in stored preferences, and shows a
// notification that arrives while it is active as a message dialog.
// At its first frame it schedules the seven-day reminder when that reminder's channel is missing.
class NotificationManager : public DontDestroyOnLoadController<NotificationManager> {
public:
    using TimeSpan = std::chrono::seconds;

    static constexpr std::string_view kChannelName = "Default Channel";
    static constexpr std::string_view kChannelDescription = "Generic notifications";
    static constexpr std::string_view kReminderTitle = "小提醒";
    static constexpr std::string_view kInUsedReminderBody = "超過7日未使用";
    static constexpr std::string_view kAlarmReminderBody = "你設定的時間到了！！！";
    static constexpr TimeSpan kInUsedReminderInterval = std::chrono::hours(24 * 7);

    // The reminders' texts in the chosen language (table "Notifications"; the texts above without one).
    static constexpr std::string_view kTable = "Notifications";
    [[nodiscard]] static std::string ReminderTitle();
    [[nodiscard]] static std::string InUsedReminderBody();
    [[nodiscard]] static std::string AlarmReminderBody();

    // The dialog for arriving notifications.
    TipConfigureScriptableObject* tipConfigure = nullptr;

    // The stored id of the last seven-day reminder (none when no id is stored); setting none leaves the
    // stored value as it was.
    [[nodiscard]] std::optional<int> AndroidTimeIntervalNotificationID();
    void SetAndroidTimeIntervalNotificationID(std::optional<int> value);
    // The same for the alarm.
    [[nodiscard]] std::optional<int> AndroidClanderNotificationID();
    void SetAndroidClanderNotificationID(std::optional<int> value);

    // After one frame: registers the channel identifier and sends a notification that first fires one
    // interval after it was sent and then every interval; its id is stored. Repeats is not used.
    engine::Routine RegisterTimeIntervalNotificationWithID(std::string identifier, std::string title,
                                                           std::string body, TimeSpan timeInterval,
                                                           bool Repeats);
    // After one frame: registers the channel identifier and sends a notification that fires once at
    // dateTime; its id is stored. Repeats is not used.
    engine::Routine RegisterClanderNotificationWithID(std::string identifier, std::string title,
                                                      std::string body, engine::LocalDateTime dateTime,
                                                      bool Repeats);

    // Cancels the stored reminder (scheduled and shown), if an id is stored, then deletes the channel
    // in every case. The stored id is kept.
    void DisableNotificationWithAndroidTimeIntervalNotificationID(std::string_view identifier);
    void DisableNotificationWithAndroidClanderNotificationID(std::string_view identifier);

    // The channel exists and is not switched off.
    [[nodiscard]] static bool CheckNotificationOnScheduleWithID(std::string_view identifier);

    // For signing out, before the stored preferences are erased: cancels both reminders whose ids are
    // stored and deletes both channels, so no reminder is left that nothing could cancel. With its
    // channel gone, the next start schedules the seven-day reminder afresh, as at a first start.
    static void CancelStoredReminders();

    void Start() override;
    void OnEnable() override;

    engine::Routine StartRoutineOfInUsedReminder();
    // A reminder waiting to fire is sent again in the language now chosen, at the same fire time and with
    // the same repeat, so it never arrives in the language it was set in.
    void RewordScheduledReminders();
    void OnNotificationReceived(const engine::notify::NotificationData& data);

private:
    static std::optional<int> ReadStoredId(std::string_view key);
    static void StoreId(std::string_view key, std::optional<int> value);
    static void CancelAndDeleteChannel(std::optional<int> id, std::string_view identifier);
    static void RegisterChannel(const std::string& identifier);

    std::optional<int> _AndroidTimeIntervalNotificationID;
    std::optional<int> _AndroidClanderNotificationID;
};
