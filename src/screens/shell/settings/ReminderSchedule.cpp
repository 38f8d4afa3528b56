/*
 * Schedules and cancels the week and clock reminders and words the clock time for the screens.
 * Both start methods cancel under a fixed key, then register again under that key, which is also
 * how the state checks find the reminder. No on or off flag is kept here.
 */
#include "screens/shell/settings/ReminderSchedule.h"

#include "core/SystemUtility.h"
#include "services/platform/NotificationManager.h"

#include "engine/data/Format.h"
#include "engine/time/Time.h"

namespace MainApplication::Settings {
namespace {

constexpr int kNoonHour = 12;

} // namespace

// The alarm gives only hour and minute; the date comes from now. With an alarm at 7:30, a now of
// 6:00 gives 7:30 today and a now of 21:00 gives 7:30 tomorrow. A time equal to now counts as past
// and moves on a day as well.
engine::LocalDateTime ReminderSchedule::NextFireTime(const engine::LocalDateTime& alarm,
                                                     const engine::LocalDateTime& now) {
    auto next = now.Date();
    next.hour = alarm.hour;
    next.minute = alarm.minute;
    return next > now ? next : next.AddDays(1);
}

void ReminderSchedule::StartWeekReminder(NotificationManager& service) {
    service.DisableNotificationWithAndroidTimeIntervalNotificationID(SystemUtility::KEY_IN_USED_NOTIFICATION);
    // The routine runs on the persistent service and not on the settings screen, which may be
    // closed before registration ends.
    service.StartRoutine(service.RegisterTimeIntervalNotificationWithID(
        std::string(SystemUtility::KEY_IN_USED_NOTIFICATION), NotificationManager::ReminderTitle(),
        NotificationManager::InUsedReminderBody(), NotificationManager::kInUsedReminderInterval, true));
}

void ReminderSchedule::StartAlarmReminder(NotificationManager& service, const engine::LocalDateTime& alarm) {
    service.DisableNotificationWithAndroidClanderNotificationID(SystemUtility::KEY_ALARM_NOTIFICATION);
    const auto now = engine::LocalDateTime::FromTimePoint(engine::Time::Now());
    service.StartRoutine(service.RegisterClanderNotificationWithID(
        std::string(SystemUtility::KEY_ALARM_NOTIFICATION), NotificationManager::ReminderTitle(),
        NotificationManager::AlarmReminderBody(), NextFireTime(alarm, now), true));
}

bool ReminderSchedule::IsWeekReminderOn() {
    return NotificationManager::CheckNotificationOnScheduleWithID(SystemUtility::KEY_IN_USED_NOTIFICATION);
}

bool ReminderSchedule::IsAlarmReminderOn() {
    return NotificationManager::CheckNotificationOnScheduleWithID(SystemUtility::KEY_ALARM_NOTIFICATION);
}

std::string_view ReminderSchedule::DayAndNightEntry(int hour) {
    return hour < kNoonHour ? kMorningEntry : kAfternoonEntry;
}

std::string ReminderSchedule::ClockText(const engine::LocalDateTime& time) {
    // The template itself supplies the leading zero: minute 5 uses "{0}:0{1}", minute 30 uses
    // "{0}:{1}".
    return engine::Format::Template(time.minute < 10 ? "{0}:0{1}" : "{0}:{1}", time.hour, time.minute);
}

} // namespace MainApplication::Settings
