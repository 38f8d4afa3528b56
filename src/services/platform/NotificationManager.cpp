/*
 * Schedules the local reminders through the notification center and keeps the id of the last one
 * sent of each kind, so that a later call or a later run of the app can cancel it. Registering
 * creates the channel, sends, then stores the id; disabling reads the stored id, cancels, then
 * deletes the channel. The channel's existence doubles as the mark that the seven-day reminder is
 * already set, which the start routine checks. Once enabled, a change of language rewrites waiting
 * reminders and an arriving one is opened as a dialog.
 */
#include "services/platform/NotificationManager.h"

#include "core/SystemUtility.h"
#include "services/scenes/TipConfigureScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/data/LocalDateTime.h"
#include "engine/i18n/Localization.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/routine/Awaitables.h"
#include "engine/storage/StoredPreferences.h"

namespace {

using Keys = SystemUtility::PlayerPrefsKeys;
using engine::notify::NotificationCenter;

} // namespace

std::string NotificationManager::ReminderTitle() {
    return engine::Localization::GetOr(kTable, "KEY_REMINDER_TITLE", kReminderTitle);
}

std::string NotificationManager::InUsedReminderBody() {
    return engine::Localization::GetOr(kTable, "KEY_IN_USED_REMINDER_BODY", kInUsedReminderBody);
}

std::string NotificationManager::AlarmReminderBody() {
    return engine::Localization::GetOr(kTable, "KEY_ALARM_REMINDER_BODY", kAlarmReminderBody);
}

// Asks for the key first, so that a missing entry comes back as none and not as a number that
// could be taken for an id.
std::optional<int> NotificationManager::ReadStoredId(std::string_view key) {
    if (!engine::StoredPreferences::HasKey(key)) return std::nullopt;
    return engine::StoredPreferences::GetInt(key);
}

void NotificationManager::StoreId(std::string_view key, std::optional<int> value) {
    if (value) engine::StoredPreferences::SetInt(key, *value);
}

// Reads the preferences on every call and overwrites the field with the result, so the field never
// answers in place of the stored value. After the preferences are erased this returns none, even
// if an id was set in this run.
std::optional<int> NotificationManager::AndroidTimeIntervalNotificationID() {
    _AndroidTimeIntervalNotificationID = ReadStoredId(Keys::KEY_ANDROID_TIME_INTERVAL_NOTIFICATION_ID);
    return _AndroidTimeIntervalNotificationID;
}

void NotificationManager::SetAndroidTimeIntervalNotificationID(std::optional<int> value) {
    _AndroidTimeIntervalNotificationID = value;
    StoreId(Keys::KEY_ANDROID_TIME_INTERVAL_NOTIFICATION_ID, value);
}

std::optional<int> NotificationManager::AndroidClanderNotificationID() {
    _AndroidClanderNotificationID = ReadStoredId(Keys::KEY_ANDROID_CLANDER_NOTIFICATION_ID);
    return _AndroidClanderNotificationID;
}

void NotificationManager::SetAndroidClanderNotificationID(std::optional<int> value) {
    _AndroidClanderNotificationID = value;
    StoreId(Keys::KEY_ANDROID_CLANDER_NOTIFICATION_ID, value);
}

// Runs before the send in both registrations, because Android drops a notification whose channel
// does not exist.
void NotificationManager::RegisterChannel(const std::string& identifier) {
    NotificationCenter::RegisterNotificationChannel({identifier, std::string(kChannelName),
                                                     engine::notify::Importance::Default,
                                                     std::string(kChannelDescription)});
}

// The texts are taken by value because the routine goes on a frame after the call, when the
// caller's own strings may be gone.
engine::Routine NotificationManager::RegisterTimeIntervalNotificationWithID(
    std::string identifier, std::string title, std::string body, TimeSpan timeInterval, bool /*Repeats*/) {
    co_await engine::NextFrame{};
    RegisterChannel(identifier);
    // No fire time of its own: the first firing is one interval after sending.
    const int id = NotificationCenter::SendNotification(
        {std::move(title), std::move(body), std::nullopt,
         std::chrono::duration_cast<std::chrono::milliseconds>(timeInterval)},
        identifier);
    // A negative id means nothing was sent. Leaving here keeps the earlier id in the preferences
    // instead of overwriting it with one that cancels nothing.
    if (id < 0) co_return;
    SetAndroidTimeIntervalNotificationID(id);
}

engine::Routine NotificationManager::RegisterClanderNotificationWithID(std::string identifier,
                                                                       std::string title, std::string body,
                                                                       engine::LocalDateTime dateTime,
                                                                       bool /*Repeats*/) {
    co_await engine::NextFrame{};
    RegisterChannel(identifier);
    const int id = NotificationCenter::SendNotification(
        {std::move(title), std::move(body), dateTime.ToTimePoint(), std::nullopt}, identifier);
    if (id < 0) co_return;
    SetAndroidClanderNotificationID(id);
}

// Takes the id itself, so the instance methods and the static sign-out path can share it. Without
// an id the channel is still deleted, which makes the next check at start see the reminder as not
// set.
void NotificationManager::CancelAndDeleteChannel(std::optional<int> id, std::string_view identifier) {
    if (id) {
        // Both cancels are needed: the first stops firings still to come, the second removes one
        // already shown.
        NotificationCenter::CancelScheduledNotification(*id);
        NotificationCenter::CancelDisplayedNotification(*id);
    }
    NotificationCenter::DeleteNotificationChannel(identifier);
}

void NotificationManager::DisableNotificationWithAndroidTimeIntervalNotificationID(
    std::string_view identifier) {
    CancelAndDeleteChannel(AndroidTimeIntervalNotificationID(), identifier);
}

void NotificationManager::DisableNotificationWithAndroidClanderNotificationID(std::string_view identifier) {
    CancelAndDeleteChannel(AndroidClanderNotificationID(), identifier);
}

// Looks at the channel alone and does not ask for a scheduled notification.
bool NotificationManager::CheckNotificationOnScheduleWithID(std::string_view identifier) {
    auto channel = NotificationCenter::GetNotificationChannel(identifier);
    return channel && channel->importance != engine::notify::Importance::None;
}

void NotificationManager::CancelStoredReminders() {
    CancelAndDeleteChannel(ReadStoredId(Keys::KEY_ANDROID_TIME_INTERVAL_NOTIFICATION_ID),
                           SystemUtility::KEY_IN_USED_NOTIFICATION);
    CancelAndDeleteChannel(ReadStoredId(Keys::KEY_ANDROID_CLANDER_NOTIFICATION_ID),
                           SystemUtility::KEY_ALARM_NOTIFICATION);
}

void NotificationManager::Start() {
    StartRoutine(StartRoutineOfInUsedReminder());
}

engine::Routine NotificationManager::StartRoutineOfInUsedReminder() {
    if (CheckNotificationOnScheduleWithID(SystemUtility::KEY_IN_USED_NOTIFICATION)) co_return;
    // Cancels with the old id before registering, since registering stores a new id over it and
    // the old reminder could then no longer be cancelled. This also deletes the channel, which the
    // registration creates again.
    DisableNotificationWithAndroidTimeIntervalNotificationID(SystemUtility::KEY_IN_USED_NOTIFICATION);
    auto registration = RegisterTimeIntervalNotificationWithID(
        std::string(SystemUtility::KEY_IN_USED_NOTIFICATION), ReminderTitle(), InUsedReminderBody(),
        kInUsedReminderInterval, true);
    co_await registration;
}

void NotificationManager::RewordScheduledReminders() {
    for (const auto& scheduled : NotificationCenter::ScheduledNotifications()) {
        const auto& data = scheduled.data;
        const bool inUsed = data.channelId == SystemUtility::KEY_IN_USED_NOTIFICATION;
        if (!inUsed && data.channelId != SystemUtility::KEY_ALARM_NOTIFICATION) continue;
        // Uses the next fire time, not a fresh interval: a seven-day reminder with two days left
        // still fires in two days instead of starting again at seven.
        engine::notify::Notification reworded{ReminderTitle(),
                                              inUsed ? InUsedReminderBody() : AlarmReminderBody(),
                                              scheduled.nextFireTime, data.notification.repeatInterval};
        if (reworded == data.notification) continue;
        // The new notification gets its own id, which replaces the stored one below, so that
        // disabling later cancels the reminder that is really waiting.
        NotificationCenter::CancelScheduledNotification(data.id);
        const int id = NotificationCenter::SendNotification(reworded, data.channelId);
        if (id < 0) continue;
        if (inUsed)
            SetAndroidTimeIntervalNotificationID(id);
        else
            SetAndroidClanderNotificationID(id);
    }
}

void NotificationManager::OnEnable() {
    // A duplicate instance must not subscribe, or one arriving notification would be handled twice
    // and one language change would reword twice.
    if (isDuplicate()) return;
    NotificationCenter::notificationReceived.Subscribe(
        *this, [this](const engine::notify::NotificationData& data) { OnNotificationReceived(data); });
    engine::Localization::localeChanged.Subscribe(*this, [this] { RewordScheduledReminders(); });
}

void NotificationManager::OnNotificationReceived(const engine::notify::NotificationData& data) {
    const auto& notification = data.notification;
    engine::Log::Info("Notification received : " + std::to_string(data.id) + "\n" +
                      "\n Notification received: " + "\n .Title: " + notification.title +
                      "\n .Body: " + notification.text + "\n .Channel: " + data.channelId);
    if (!tipConfigure) {
        engine::Log::Error("NotificationManager has no dialog for arriving notifications");
        return;
    }
    StartRoutine(tipConfigure->ShowTip(notification.title, notification.text, false));
}
