/*
 * Ties the switches of the notification screen to the scheduled reminders and keeps the clock
 * labels in step with the stored alarm time. OnEnable subscribes to the switches and to the
 * configuration's clock event, and Start then shows the present state. A switch turned by the user
 * starts or cancels its reminder through NotificationManager, under the same key that the state
 * check asks for.
 */
#include "screens/shell/settings/NotificationSettingsHandler.h"

#include "framework/widgets/UISwitch.h"
#include "screens/shell/settings/ReminderSchedule.h"

#include "core/PlayerConfigureScriptableObject.h"
#include "core/SystemUtility.h"
#include "services/platform/NotificationManager.h"

#include "engine/data/LocalDateTime.h"
#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/ui/Text.h"

#include <string>

namespace MainApplication::Settings {
namespace {

using KORVANTIS_UIPackage::UISwitch;

template <typename Listener> void Listen(engine::Component& owner, UISwitch* control, Listener listener) {
    if (control) control->OnSwitchStatusUpdated.Subscribe(owner, std::move(listener));
}

} // namespace

void NotificationSettingsHandler::OnEnable() {
    Listen(*this, switchInUsedNotification, [this](bool on) { OnSwitchInUsedNotificationStatusUpdated(on); });
    Listen(*this, switchAlarmNotification, [this](bool on) { OnSwitchAlarmNotificationStatusUpdated(on); });
    Listen(*this, switchRemoteNotification, [this](bool on) { OnSwitchRemoteNotificationStatusUpdated(on); });
    if (playerConfigure)
        playerConfigure->OnClockSettingUpdated.Subscribe(
            *this, [this](const engine::LocalDateTime& time) { OnClockSettingUpdated(time); });
}

void NotificationSettingsHandler::Start() {
    // Without the service the switches keep the state they were built with. With it they can only
    // be turned on here, so they are expected to start in the off state.
    if (NotificationManager::Instance()) {
        if (switchInUsedNotification && ReminderSchedule::IsWeekReminderOn())
            switchInUsedNotification->SetOnWithOutNotification();
        if (switchAlarmNotification && ReminderSchedule::IsAlarmReminderOn())
            switchAlarmNotification->SetOnWithOutNotification();
    }
    // The subscription reports later changes, so the present time is put on the labels by a direct
    // call.
    if (playerConfigure) OnClockSettingUpdated(playerConfigure->AlarmTime());
}

// The hour picks the label entry and also appears unchanged in the text: 13:05 gives KEY_PM and
// "13:05", not "1:05".
void NotificationSettingsHandler::OnClockSettingUpdated(const engine::LocalDateTime& time) {
    if (localizeStringDayAndNight)
        localizeStringDayAndNight->SetTableAndEntry(
            std::string(ReminderSchedule::kTable),
            std::string(ReminderSchedule::DayAndNightEntry(time.hour)));
    if (textTime) textTime->SetText(ReminderSchedule::ClockText(time));
}

void NotificationSettingsHandler::OnSwitchInUsedNotificationStatusUpdated(bool status) {
    auto* service = NotificationManager::Instance();
    if (!service) return;
    if (status)
        ReminderSchedule::StartWeekReminder(*service);
    else
        service->DisableNotificationWithAndroidTimeIntervalNotificationID(
            SystemUtility::KEY_IN_USED_NOTIFICATION);
}

void NotificationSettingsHandler::OnSwitchAlarmNotificationStatusUpdated(bool status) {
    auto* service = NotificationManager::Instance();
    if (!service) return;
    // Turning on needs a configuration to read the time from. The second test of status keeps "on
    // without configuration" from falling into the branch that cancels the reminder.
    if (status && playerConfigure)
        ReminderSchedule::StartAlarmReminder(*service, playerConfigure->AlarmTime());
    else if (!status)
        service->DisableNotificationWithAndroidClanderNotificationID(SystemUtility::KEY_ALARM_NOTIFICATION);
}

void NotificationSettingsHandler::OnSwitchRemoteNotificationStatusUpdated(bool /*status*/) {}

} // namespace MainApplication::Settings
