/*
 * Fills a scroll picker with minute values, opens it on the current goal and writes the chosen one
 * back. Start launches the filling routine, SetMinute records the focused index, and Save turns
 * that index into minutes through the item's text. OnSaved is raised only when the index and the
 * text are both valid.
 */
#include "screens/shell/settings/TargetDailySettingsPopupSceneHandler.h"

#include "screens/shell/settings/PickerItems.h"

#include "core/PlayerConfigureScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/data/Parse.h"
#include "engine/routine/Awaitables.h"
#include "engine/ui/VerticalSnapScroller.h"

#include <string>

namespace MainApplication::Settings {

void TargetDailySettingsPopupSceneHandler::Start() {
    StartRoutine(FillAndOpenOnGoal());
}

engine::Routine TargetDailySettingsPopupSceneHandler::FillAndOpenOnGoal() {
    co_await engine::EndOfFrame{};
    if (!verticalScroller || !paneNumberChild || !playerConfigure) co_return;
    // With 12 items and a step of 5, the range arguments are 5, 60 and 5.
    PickerItems::Fill(*verticalScroller, *paneNumberChild,
                      PickerItems::Range(kMinuteStep, kItemCount * kMinuteStep, kMinuteStep));
    const int index =
        PickerItems::IndexOfValue(PickerItems::Texts(*verticalScroller), playerConfigure->DailyGoalMinutes());
    // The scroller takes in its new children one frame after the filling, and before it is sent to
    // one of them by index.
    co_await engine::NextFrame{};
    verticalScroller->UpdateChildren();
    verticalScroller->GoToItem(index);
}

void TargetDailySettingsPopupSceneHandler::SetMinute(int index) {
    selectedMinuteIndex = index;
}

void TargetDailySettingsPopupSceneHandler::Save() {
    const auto texts = verticalScroller ? PickerItems::Texts(*verticalScroller) : std::vector<std::string>{};
    if (selectedMinuteIndex < 0 || selectedMinuteIndex >= static_cast<int>(texts.size())) {
        engine::Log::Error(kIndexError);
        return;
    }
    // The minutes come from the text on show, not from index arithmetic, so the picker's items
    // alone decide what is saved.
    const auto minutes = engine::Parse::Int(texts[static_cast<std::size_t>(selectedMinuteIndex)]);
    if (!minutes) {
        engine::Log::Error("每日目標分鐘的選項不是整數：" +
                           texts[static_cast<std::size_t>(selectedMinuteIndex)]);
        return;
    }
    if (playerConfigure) playerConfigure->SetDailyGoalMinutes(*minutes);
    OnSaved.Invoke();
}

} // namespace MainApplication::Settings
