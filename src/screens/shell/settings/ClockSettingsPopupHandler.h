#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"

class PlayerConfigureScriptableObject;

namespace engine {
class GameObject;
namespace ui {
class Button;
class VerticalSnapScroller;
} // namespace ui
} // namespace engine

namespace MyNamespace {

// The pop-up clock picker: lists of hours (0-23) and minutes (0-59) opening on the stored alarm time,
// and a save button that stores the picked time for today. A clock reminder already on moves to it.
class ClockSettingsPopupHandler : public engine::ComponentT<ClockSettingsPopupHandler> {
public:
    enum class DayAndNight { AM = 0, PM = 1 };

    PlayerConfigureScriptableObject* playerConfigure = nullptr;
    // Optional, and left out of the shipped picker: with a 0-23 hour list it only repeats the hour. When
    // present it follows the hour list.
    engine::ui::VerticalSnapScroller* verticalDayAndNight = nullptr;
    engine::ui::VerticalSnapScroller* verticalHours = nullptr;
    engine::ui::VerticalSnapScroller* verticalMinutes = nullptr;
    engine::ui::Button* buttonSave = nullptr;
    // Template of one item, with a text inside; kept outside the lists' contents.
    engine::GameObject* paneNumberChild = nullptr;
    DayAndNight dayAndNight = DayAndNight::AM;
    int hours = 0;
    int minutes = 0;

    void OnEnable() override;
    void Start() override;

    void OnDayAndNightFocusChanged(int index);
    void OnHoursFocusChanged(int index);
    void OnMinutesFocusChanged(int index);
    void OnButtonSaveClicked();

private:
    engine::Routine FillAndOpenOnAlarm();

};

} // namespace MyNamespace
