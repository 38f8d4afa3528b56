#pragma once

#include "engine/data/LocalDateTime.h"

#include <string>
#include <string_view>

class NotificationManager;

namespace MainApplication::Settings {

// How the settings screens start the two reminders through the persistent notification service.
class ReminderSchedule {
public:
    ReminderSchedule() = delete;

    // The next moment at the alarm's clock time after now: the stored alarm keeps the date it was saved
    // on, and a one-time reminder at a past moment would never come.
    [[nodiscard]] static engine::LocalDateTime NextFireTime(const engine::LocalDateTime& alarm,
                                                            const engine::LocalDateTime& now);
    // Each start replaces a reminder still scheduled, so turning a switch off and on never leaves two.
    static void StartWeekReminder(NotificationManager& service);
    static void StartAlarmReminder(NotificationManager& service, const engine::LocalDateTime& alarm);
    [[nodiscard]] static bool IsWeekReminderOn();
    [[nodiscard]] static bool IsAlarmReminderOn();

    // "Common" entries of the morning and afternoon labels: hours 0 to 11 are morning.
    static constexpr std::string_view kTable = "Common";
    static constexpr std::string_view kMorningEntry = "KEY_AM";
    static constexpr std::string_view kAfternoonEntry = "KEY_PM";
    [[nodiscard]] static std::string_view DayAndNightEntry(int hour);
    // "9:05", "13:30": the hour as it is, the minute with two digits.
    [[nodiscard]] static std::string ClockText(const engine::LocalDateTime& time);
};

} // namespace MainApplication::Settings
