#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/Event.h"

#include <vector>

class PlayerConfigureScriptableObject;

namespace engine::ui {
class Text;
class Toggle;
} // namespace engine::ui

namespace MainApplication::Settings {

// The goal screen: one toggle per number of weekly training days and the daily minutes.
class TargetSettingsSceneHandler : public engine::ComponentT<TargetSettingsSceneHandler> {
public:
    PlayerConfigureScriptableObject* playerConfigure = nullptr;
    // Toggle i stands for i + 1 weekly days.
    std::vector<engine::ui::Toggle*> togglesWeeklyDays;
    engine::ui::Text* textDailyMinute = nullptr;

    void OnEnable() override;
    void Start() override;

    // Shows the goal without raising the toggle's action: setting the goal again would restart the
    // week's remaining days.
    void OnWeeklyGoalDaysUpdated();
    void OnDailyGoalMinutesUpdated();

private:
};

} // namespace MainApplication::Settings
