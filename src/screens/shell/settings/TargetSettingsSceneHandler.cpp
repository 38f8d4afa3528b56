/*
 * Shows the weekly and daily goals held by the player configuration. Start runs both update
 * methods once, and the events subscribed in OnEnable run them again after each change; the values
 * are read afresh every time, so nothing is cached here.
 */
#include "screens/shell/settings/TargetSettingsSceneHandler.h"

#include "core/PlayerConfigureScriptableObject.h"

#include "engine/data/Format.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace MainApplication::Settings {

void TargetSettingsSceneHandler::OnEnable() {
    if (!playerConfigure) return;
    playerConfigure->OnWeeklyGoalDaysUpdated.Subscribe(*this, [this] { OnWeeklyGoalDaysUpdated(); });
    playerConfigure->OnDailyGoalMinutesUpdated.Subscribe(*this, [this] { OnDailyGoalMinutesUpdated(); });
}

void TargetSettingsSceneHandler::Start() {
    OnWeeklyGoalDaysUpdated();
    OnDailyGoalMinutesUpdated();
}

void TargetSettingsSceneHandler::OnWeeklyGoalDaysUpdated() {
    if (!playerConfigure) return;
    const int index = playerConfigure->WeeklyGoalDays() - 1;
    // A goal of 3 days selects toggle 2; a goal of 0 gives -1 and, like one beyond the list,
    // changes no toggle.
    if (index < 0 || index >= static_cast<int>(togglesWeeklyDays.size())) return;
    if (auto* toggle = togglesWeeklyDays[static_cast<std::size_t>(index)]) toggle->SetIsOnWithoutNotify(true);
}

void TargetSettingsSceneHandler::OnDailyGoalMinutesUpdated() {
    if (!playerConfigure || !textDailyMinute) return;
    textDailyMinute->SetText(engine::Format::Template("{0}", playerConfigure->DailyGoalMinutes()));
}

} // namespace MainApplication::Settings
