#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/Event.h"

class PlayerConfigureScriptableObject;

namespace engine {
class LocalizeStringEvent;
struct LocalDateTime;
namespace ui {
class Text;
}
} // namespace engine

namespace KORVANTIS_UIPackage {
class UISwitch;
}

namespace MainApplication::Settings {

// The notification settings screen: switches of the week-without-use reminder, the clock reminder and
// remote notifications (no effect), and the chosen clock time with its morning or afternoon label.
class NotificationSettingsHandler : public engine::ComponentT<NotificationSettingsHandler> {
public:
    PlayerConfigureScriptableObject* playerConfigure = nullptr;
    KORVANTIS_UIPackage::UISwitch* switchInUsedNotification = nullptr;
    KORVANTIS_UIPackage::UISwitch* switchAlarmNotification = nullptr;
    KORVANTIS_UIPackage::UISwitch* switchRemoteNotification = nullptr;
    engine::LocalizeStringEvent* localizeStringDayAndNight = nullptr;
    engine::ui::Text* textTime = nullptr;

    void OnEnable() override;
    // The switches show the reminders' present state without raising their events.
    void Start() override;

    void OnClockSettingUpdated(const engine::LocalDateTime& time);
    void OnSwitchInUsedNotificationStatusUpdated(bool status);
    void OnSwitchAlarmNotificationStatusUpdated(bool status);
    void OnSwitchRemoteNotificationStatusUpdated(bool status);

private:
};

} // namespace MainApplication::Settings
