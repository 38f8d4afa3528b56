#include "shell/settings/NotificationSettingsHandler.h"

#include "shell/settings/ReminderSchedule.h"
#include "widgets/UISwitch.h"

#include "core/PlayerConfigureScriptableObject.h"
#include "core/SystemUtility.h"
#include "platform/NotificationManager.h"

#include "engine/data/LocalDateTime.h"
#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/ui/Text.h"

#include <string>

namespace MainApplication::Settings {
namespace {

using KORVANTIS_UIPackage::UISwitch;

template <typename Listener>
engine::ListenerToken Listen(UISwitch* control, Listener listener) {
    return control ? control->OnSwitchStatusUpdated.AddListener(std::move(listener)) : 0;
}

void StopListening(UISwitch* control, engine::ListenerToken& token) {
    if (control) control->OnSwitchStatusUpdated.RemoveListener(token);
    token = 0;
}

} // namespace

void NotificationSettingsHandler::OnEnable() {
    inUsedListener_ = Listen(switchInUsedNotification, [this](bool on) { OnSwitchInUsedNotificationStatusUpdated(on); });
    alarmListener_ = Listen(switchAlarmNotification, [this](bool on) { OnSwitchAlarmNotificationStatusUpdated(on); });
    remoteListener_ = Listen(switchRemoteNotification, [this](bool on) { OnSwitchRemoteNotificationStatusUpdated(on); });
    if (playerConfigure)
        clockListener_ = playerConfigure->OnClockSettingUpdated.Add(
            [this](const engine::LocalDateTime& time) { OnClockSettingUpdated(time); });
}

void NotificationSettingsHandler::OnDisable() {
    StopListening(switchInUsedNotification, inUsedListener_);
    StopListening(switchAlarmNotification, alarmListener_);
    StopListening(switchRemoteNotification, remoteListener_);
    if (playerConfigure) playerConfigure->OnClockSettingUpdated.Remove(clockListener_);
    clockListener_ = 0;
}

void NotificationSettingsHandler::Start() {
    if (NotificationManager::Instance()) {
        if (switchInUsedNotification && ReminderSchedule::IsWeekReminderOn()) switchInUsedNotification->SetOnWithOutNotification();
        if (switchAlarmNotification && ReminderSchedule::IsAlarmReminderOn()) switchAlarmNotification->SetOnWithOutNotification();
    }
    if (playerConfigure) OnClockSettingUpdated(playerConfigure->AlarmTime());
}

void NotificationSettingsHandler::OnClockSettingUpdated(const engine::LocalDateTime& time) {
    if (localizeStringDayAndNight)
        localizeStringDayAndNight->SetTableAndEntry(std::string(ReminderSchedule::kTable),
                                                    std::string(ReminderSchedule::DayAndNightEntry(time.hour)));
    if (textTime) textTime->SetText(ReminderSchedule::ClockText(time));
}

void NotificationSettingsHandler::OnSwitchInUsedNotificationStatusUpdated(bool status) {
    auto* service = NotificationManager::Instance();
    if (!service) return;
    if (status)
        ReminderSchedule::StartWeekReminder(*service);
    else
        service->DisableNotificationWithAndroidTimeIntervalNotificationID(SystemUtility::KEY_IN_USED_NOTIFICATION);
}

void NotificationSettingsHandler::OnSwitchAlarmNotificationStatusUpdated(bool status) {
    auto* service = NotificationManager::Instance();
    if (!service) return;
    if (status && playerConfigure)
        ReminderSchedule::StartAlarmReminder(*service, playerConfigure->AlarmTime());
    else if (!status)
        service->DisableNotificationWithAndroidClanderNotificationID(SystemUtility::KEY_ALARM_NOTIFICATION);
}

void NotificationSettingsHandler::OnSwitchRemoteNotificationStatusUpdated(bool /*status*/) {}

} // namespace MainApplication::Settings
