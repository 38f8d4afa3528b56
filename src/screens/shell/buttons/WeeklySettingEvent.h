#pragma once

#include "engine/core/ComponentT.h"

class PlayerConfigureScriptableObject;

namespace Common::ButtonEvents {

// The action of the weekly-days toggles of the goal screen.
class WeeklySettingEvent : public engine::ComponentT<WeeklySettingEvent> {
public:
    PlayerConfigureScriptableObject* playerConfigure = nullptr;

    // The weekly goal, stored for the current player; the remaining days start again at the goal.
    void SetDayOfWeek(int value);
};

} // namespace Common::ButtonEvents
