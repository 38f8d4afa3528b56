/*
 * Fills the two number lists of the clock pop-up and turns the items in focus into a stored alarm
 * time. Start runs a routine that builds the lists and moves them to the stored time. After that,
 * focus events carry an item index, the item's text gives the number, and hours and minutes hold
 * it until the save button reads them. Saving also reschedules a clock reminder that is already
 * on.
 */
#include "screens/shell/settings/ClockSettingsPopupHandler.h"

#include "screens/shell/settings/PickerItems.h"
#include "screens/shell/settings/ReminderSchedule.h"

#include "core/PlayerConfigureScriptableObject.h"
#include "services/platform/NotificationManager.h"

#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "engine/data/LocalDateTime.h"
#include "engine/data/Parse.h"
#include "engine/routine/Awaitables.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/VerticalSnapScroller.h"

#include <optional>
#include <string>

namespace MyNamespace {
namespace {

using MainApplication::Settings::PickerItems;
using MainApplication::Settings::ReminderSchedule;

// Both last values belong to their lists, since PickerItems::Range includes its end: 24 hours and
// 60 minutes.
constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;
constexpr int kNoonHour = 12;

// The number comes from the item's text, not from its index, so it stays right for a list that
// starts elsewhere than at 0. A null list or an index out of range gives nullopt.
std::optional<int> ItemValue(const engine::ui::VerticalSnapScroller* list, int index) {
    if (!list) return std::nullopt;
    const auto texts = PickerItems::Texts(*list);
    if (index < 0 || index >= static_cast<int>(texts.size())) return std::nullopt;
    return engine::Parse::Int(texts[static_cast<std::size_t>(index)]);
}

void OpenOn(engine::ui::VerticalSnapScroller& list, int value) {
    const int index = PickerItems::IndexOfValue(PickerItems::Texts(list), value);
    // UpdateChildren precedes GoToItem because Fill puts the items straight under the content,
    // without going through the scroller.
    list.UpdateChildren();
    list.GoToItem(index);
}

template <typename Listener>
void Listen(engine::Component& owner, engine::ui::VerticalSnapScroller* list, Listener listener) {
    if (list) list->onFocusedItemChanged.Subscribe(owner, std::move(listener));
}

} // namespace

void ClockSettingsPopupHandler::OnEnable() {
    Listen(*this, verticalDayAndNight, [this](int index) { OnDayAndNightFocusChanged(index); });
    Listen(*this, verticalHours, [this](int index) { OnHoursFocusChanged(index); });
    Listen(*this, verticalMinutes, [this](int index) { OnMinutesFocusChanged(index); });
    if (buttonSave) buttonSave->onClick.Subscribe(*this, [this] { OnButtonSaveClicked(); });
}

void ClockSettingsPopupHandler::Start() {
    StartRoutine(FillAndOpenOnAlarm());
}

engine::Routine ClockSettingsPopupHandler::FillAndOpenOnAlarm() {
    co_await engine::EndOfFrame{};
    if (!paneNumberChild || !playerConfigure) co_return;
    const auto alarm = playerConfigure->AlarmTime();
    if (verticalHours) {
        PickerItems::Fill(*verticalHours, *paneNumberChild, PickerItems::Range(0, kLastHour));
        OpenOn(*verticalHours, alarm.hour);
    }
    // The 60 minute items are made after the 24 hour items and a wait, so one frame doesn't carry
    // all 84.
    co_await engine::NextFrame{};
    if (verticalMinutes) {
        PickerItems::Fill(*verticalMinutes, *paneNumberChild, PickerItems::Range(0, kLastMinute));
        OpenOn(*verticalMinutes, alarm.minute);
    }
    co_await engine::NextFrame{};
}

void ClockSettingsPopupHandler::OnDayAndNightFocusChanged(int index) {
    dayAndNight = index == static_cast<int>(DayAndNight::PM) ? DayAndNight::PM : DayAndNight::AM;
}

void ClockSettingsPopupHandler::OnHoursFocusChanged(int index) {
    const auto value = ItemValue(verticalHours, index);
    // On a bad index the last good hour stays in place.
    if (!value) {
        engine::Log::Error(engine::Format::Template("小時清單沒有第 {0} 項", index));
        return;
    }
    hours = *value;
    engine::Log::Info(engine::Format::Template("hours : {0}", hours));
    // Noon falls in the second half: 11 gives AM, 12 gives PM. The enum value doubles as the list
    // index below.
    dayAndNight = hours < kNoonHour ? DayAndNight::AM : DayAndNight::PM;
    if (verticalDayAndNight) verticalDayAndNight->GoToItem(static_cast<int>(dayAndNight));
}

void ClockSettingsPopupHandler::OnMinutesFocusChanged(int index) {
    const auto value = ItemValue(verticalMinutes, index);
    if (!value) {
        engine::Log::Error(engine::Format::Template("分鐘清單沒有第 {0} 項", index));
        return;
    }
    minutes = *value;
    engine::Log::Info(engine::Format::Template("minutes : {0}", minutes));
}

void ClockSettingsPopupHandler::OnButtonSaveClicked() {
    if (!playerConfigure) return;
    // Today's date can put the alarm in the past: 7:30 picked at 21:00 is stored as 7:30 today,
    // and NextFireTime moves the reminder to tomorrow.
    auto alarm = engine::LocalDateTime::FromTimePoint(engine::Time::Now()).Date();
    alarm.hour = hours;
    alarm.minute = minutes;
    playerConfigure->SetAlarmTime(alarm);
    // A reminder that is on keeps ringing at the time the screen shows.
    if (auto* service = NotificationManager::Instance(); service && ReminderSchedule::IsAlarmReminderOn())
        ReminderSchedule::StartAlarmReminder(*service, alarm);
}

} // namespace MyNamespace
