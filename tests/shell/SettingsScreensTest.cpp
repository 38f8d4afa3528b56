/*
 * Tests the settings in two layers: first the plain rules for toggle names, pickers, clock text
 * and alarm times, then the real settings scenes on top of the shared player configuration. A
 * screen reads the configuration when it opens, follows its events while open and writes the
 * user's choices back, so the tests check both directions. Reminder tests load the Services scene
 * first, because the notification manager has to exist, and then read the schedule by channel. The
 * clock stands at 10:00 on 15 March 2026 until a test moves it.
 */
#include "framework/widgets/UISwitch.h"
#include "screens/shell/settings/ClockSettingsPopupHandler.h"
#include "screens/shell/settings/NotificationSettingsHandler.h"
#include "screens/shell/settings/PickerItems.h"
#include "screens/shell/settings/ReminderSchedule.h"
#include "screens/shell/settings/SettingsScenes.h"
#include "screens/shell/settings/SystemSettingsSceneHandler.h"
#include "screens/shell/settings/TargetDailySettingsPopupSceneHandler.h"
#include "screens/shell/settings/TargetSettingsSceneHandler.h"

#include "core/PlayerConfigureScriptableObject.h"
#include "core/SystemUtility.h"
#include "services/platform/NotificationManager.h"
#include "services/scenes/DeviceServiceScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/data/LocalDateTime.h"
#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalSnapScroller.h"

#include "support/DeviceServicesFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace MainApplication::Settings;
using engine::LocalDateTime;
using engine::notify::NotificationCenter;
using Names = SettingsSceneNames;
using Keys = SystemUtility::PlayerPrefsKeys;

// The default day is the tests' today; another day marks a time saved earlier or one that falls on
// the next day.
LocalDateTime At(int hour, int minute, int day = 15) {
    return {2026, 3, day, hour, minute, 0};
}

TEST(SettingsRules, PromptToggleNamesMatchWholeSeconds) {
    struct Case {
        const char* name;
        int seconds;
        bool matches;
    };
    // In these cases the number counts when it follows an underscore and no further digit comes
    // after it. So Toggle_30_3 matches 3 through its last part, Toggle_3s still matches, and
    // neither the 3 in Toggle_13 nor the one in Toggle3 does.
    for (const auto& c : {Case{"Toggle_PromptTime_3", 3, true}, Case{"Toggle_PromptTime_30", 3, false},
                          Case{"Toggle_PromptTime_30", 30, true}, Case{"Toggle_30_3", 3, true},
                          Case{"Toggle3", 3, false}, Case{"Toggle_13", 3, false}, Case{"Toggle_3s", 3, true}})
        EXPECT_EQ(SystemSettingsSceneHandler::NameCarriesSeconds(c.name, c.seconds), c.matches)
            << c.name << " " << c.seconds;
}

TEST(SettingsRules, PickerOpensOnTheExactOrNearestItem) {
    std::vector<std::string> minutes;
    // The range includes both ends: 5, 10 and so on up to 60, which makes the 12 items.
    for (int value : PickerItems::Range(5, 60, 5))
        minutes.push_back(std::to_string(value));
    ASSERT_EQ(minutes.size(), 12u);
    // With 7 the distance to 5 is 2 and to 10 it is 3, so index 0 wins; 8 is nearer to 10 and
    // gives index 1. Values outside the range end on the first or last item, as 1 and 99 do.
    struct Case {
        int value;
        int index;
    };
    // 1 is not taken for "10"; between two items the nearer wins, the first of equals.
    for (const auto& c :
         {Case{10, 1}, Case{5, 0}, Case{60, 11}, Case{1, 0}, Case{7, 0}, Case{8, 1}, Case{99, 11}})
        EXPECT_EQ(PickerItems::IndexOfValue(minutes, c.value), c.index) << c.value;
    // Items that are not whole numbers never match; the engine's rule lets surrounding space and "+" count.
    EXPECT_EQ(PickerItems::IndexOfValue({"x", "a5", "", "1 2", "12a"}, 5), -1);
    // The index counts all items, also those that are not numbers, so it can be used directly as a
    // scroller position.
    EXPECT_EQ(PickerItems::IndexOfValue({"x", " +12 "}, 12), 1);
}

TEST(SettingsRules, ClockTextAndDayLabel) {
    struct Case {
        int hour, minute;
        const char* text;
        std::string_view entry;
    };
    // The text uses the 24-hour clock with no leading zero for the hour but two digits for the
    // minute, as in 0:00 and 12:05. The label changes exactly at 12.
    for (const auto& c :
         {Case{0, 0, "0:00", "KEY_AM"}, Case{11, 59, "11:59", "KEY_AM"}, Case{12, 5, "12:05", "KEY_PM"},
          Case{12, 59, "12:59", "KEY_PM"}, Case{13, 30, "13:30", "KEY_PM"}, Case{23, 0, "23:00", "KEY_PM"}}) {
        EXPECT_EQ(ReminderSchedule::ClockText(At(c.hour, c.minute)), c.text);
        EXPECT_EQ(ReminderSchedule::DayAndNightEntry(c.hour), c.entry) << c.hour;
    }
}

TEST(SettingsRules, AlarmFiresAtTheNextComingClockTime) {
    const auto now = At(10, 0);
    struct Case {
        LocalDateTime alarm;
        LocalDateTime fire;
    };
    // Only the hour and minute of the saved alarm count, and its date is ignored: 18:15 saved on
    // the 2nd fires today, the 15th. A time that has passed, or equals now as 10:00 does, moves to
    // the 16th.
    for (const auto& c :
         {Case{At(10, 30), At(10, 30)}, Case{At(10, 0), At(10, 0, 16)}, Case{At(9, 0), At(9, 0, 16)},
          Case{At(18, 15, 2), At(18, 15)}, Case{At(7, 5, 2), At(7, 5, 16)}})
        EXPECT_EQ(ReminderSchedule::NextFireTime(c.alarm, now), c.fire) << c.alarm.day << " " << c.alarm.hour;
}

// The settings scenes over the persistent notification service, with the guest as current player.
class SettingsScreensTest : public support::DeviceServicesFixture {
protected:
    void SetUp() override {
        DeviceServicesFixture::SetUp();
        // Only registers the scene; a test that needs the notification manager loads it through
        // StartServices.
        engine::SceneRegistry::Register("Services",
                                        [this](engine::Scene& scene) { AddDeviceServices(scene, assets()); });
        RegisterSettingsScenes(assets());
        config().SetCurrentPlayer(PlayerConfigureScriptableObject::GuestPlayer());
    }

    PlayerConfigureScriptableObject& config() const { return assets().PlayerConfigure(); }

    void StartServices() {
        engine::SceneManager::LoadScene("Services", engine::LoadSceneMode::Additive);
        RunFrames(3);
    }

    // Loads a settings scene, gives it a few frames to start and returns the handler found on its
    // canvas. The reference is valid only until that scene is closed.
    template <typename T> T& Open(std::string_view scene) {
        engine::SceneManager::LoadScene(std::string(scene), engine::LoadSceneMode::Additive);
        RunFrames(4);
        auto* handler = FindComponent<T>(std::string(scene) + ":/Canvas");
        EXPECT_NE(handler, nullptr);
        return *handler;
    }

    void Close(std::string_view scene) {
        // Unloading is asynchronous, so frames must run before the scene and its listeners are
        // really gone.
        engine::SceneManager::UnloadSceneAsync(std::string(scene));
        RunFrames(2);
    }

    // Returns copies, so the result is a snapshot and must be fetched again after a change.
    static std::vector<engine::notify::ScheduledNotification> ScheduledOn(std::string_view channel) {
        std::vector<engine::notify::ScheduledNotification> found;
        for (const auto& entry : NotificationCenter::ScheduledNotifications())
            if (entry.data.channelId == channel) found.push_back(entry);
        return found;
    }

    static void Flip(KORVANTIS_UIPackage::UISwitch* control, bool on) {
        ASSERT_NE(control, nullptr);
        on ? control->SetOn() : control->SetOff();
    }

    // Gives the switches and the notification service a second of running time, so that states are
    // read after a change has taken effect.
    void Settle() { RunSeconds(1); }
};

TEST_F(SettingsScreensTest, SystemSettingsShowsThePromptTimeAndHandsANewOneToEveryGame) {
    config().SetGamePromptTime(5);
    auto& handler = Open<SystemSettingsSceneHandler>(Names::kSystemSettings);
    ASSERT_EQ(handler.extensionsToggles.size(), 3u);
    std::vector<bool> on;
    for (auto* toggle : handler.extensionsToggles)
        on.push_back(toggle->isOn());
    // The stored 5 seconds belong to the second toggle, so this one alone is on.
    EXPECT_EQ(on, (std::vector<bool>{false, true, false}));
    EXPECT_FLOAT_EQ(config().GamePromptTime(), 5) << "showing the stored time does not write it";

    // The user's choice goes to the configuration and from there to each game's data, because the
    // games read their prompt time from their own asset. The toggle that was on goes off by
    // itself.
    handler.extensionsToggles[2]->SetIsOn(true);
    EXPECT_FLOAT_EQ(config().GamePromptTime(), 10);
    for (const auto& gameData : assets().gameDataAssets())
        EXPECT_FLOAT_EQ(gameData->GamePromptTime(), 10) << gameData->trainingType;
    EXPECT_FALSE(handler.extensionsToggles[1]->isOn());
}

TEST_F(SettingsScreensTest, SystemSettingsShowsSignInOrSignOutAndLeavesOtherListenersWhenClosed) {
    // Counts calls to a listener that does not belong to the screen, to show that closing the
    // screen leaves it registered.
    int homeCalls = 0;
    const auto home =
        config().OnPlayerSignInUpdated.Add([&homeCalls](bool, const std::string&) { ++homeCalls; });
    support::LogCapture log;
    Open<SystemSettingsSceneHandler>(Names::kSystemSettings);
    const std::string root = std::string(Names::kSystemSettings) + ":/Canvas/Panel_Account/";
    EXPECT_TRUE(IsActive(root + "Group_SignIn"));
    EXPECT_FALSE(IsActive(root + "Group_SignOut"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "KEY_ACCOUNT_INFO was remove"));

    config().OnPlayerSignInUpdated.Raise(true, "");
    EXPECT_FALSE(IsActive(root + "Group_SignIn"));
    EXPECT_TRUE(IsActive(root + "Group_SignOut"));

    Close(Names::kSystemSettings);
    config().OnPlayerSignInUpdated.Raise(false, "signed out");
    // One event came while the screen was open and one after it was closed; both must have
    // arrived.
    EXPECT_EQ(homeCalls, 2);
    // The listener refers to the local counter, so it has to be removed before the test returns.
    config().OnPlayerSignInUpdated.Remove(home);
}

TEST_F(SettingsScreensTest, GoalScreenShowsTheGoalsWithoutRestartingTheWeekAndAToggleSetsANewGoal) {
    config().SetWeeklyGoalDays(5);
    // Set after the goal, since choosing a goal starts the week again. The value differs from 5,
    // so a restart caused by opening the screen would show.
    config().SetWeellyRemainingDays(2);
    config().SetDailyGoalMinutes(25);
    auto& handler = Open<TargetSettingsSceneHandler>(Names::kTargetSettings);
    ASSERT_EQ(handler.togglesWeeklyDays.size(), 7u);
    // The toggle for n days has index n - 1, so a goal of 5 is index 4.
    EXPECT_TRUE(handler.togglesWeeklyDays[4]->isOn());
    EXPECT_EQ(config().WeellyRemainingDays(), 2);
    EXPECT_EQ(handler.textDailyMinute->text(), "25");

    handler.togglesWeeklyDays[2]->SetIsOn(true);
    EXPECT_EQ(config().WeeklyGoalDays(), 3);
    // A newly chosen goal also restarts the remaining days, here from 2 to 3.
    EXPECT_EQ(config().WeellyRemainingDays(), 3);
    EXPECT_FALSE(handler.togglesWeeklyDays[4]->isOn());

    // The minutes are edited in another scene, so this screen has to follow the configuration
    // while it is open.
    config().SetDailyGoalMinutes(40);
    EXPECT_EQ(handler.textDailyMinute->text(), "40");
}

TEST_F(SettingsScreensTest, GoalScreenIgnoresAWeeklyGoalWithoutAToggle) {
    // The toggles end at 7 days, so 9 has no counterpart; the screen must open with none of them
    // on.
    config().SetWeeklyGoalDays(9);
    auto& handler = Open<TargetSettingsSceneHandler>(Names::kTargetSettings);
    for (auto* toggle : handler.togglesWeeklyDays)
        EXPECT_FALSE(toggle->isOn());
}

TEST_F(SettingsScreensTest, DailyPickerOpensOnTheGoalAndSavesThePickedMinutes) {
    struct Case {
        int goal, index;
    };
    // Items run from 5 in steps of 5, so a goal of 10 is index 1 and 60 is index 11; a goal of 1
    // opens on the nearest item, 5.
    for (const auto& c : {Case{10, 1}, Case{5, 0}, Case{60, 11}, Case{1, 0}}) {
        config().SetDailyGoalMinutes(c.goal);
        auto& handler = Open<TargetDailySettingsPopupSceneHandler>(Names::kTargetDailySettingsPopup);
        ASSERT_EQ(handler.verticalScroller->itemCount(), 12);
        EXPECT_EQ(handler.verticalScroller->focusedIndex(), c.index) << c.goal;
        // Save works with this index, so it must agree with the scroller even when the user has
        // not moved it.
        EXPECT_EQ(handler.selectedMinuteIndex, c.index) << c.goal;
        Close(Names::kTargetDailySettingsPopup);
    }

    config().SetDailyGoalMinutes(10);
    auto& handler = Open<TargetDailySettingsPopupSceneHandler>(Names::kTargetDailySettingsPopup);
    // Item 6 stands for 5 + 6 * 5 = 35 minutes. Saving writes the goal and starts the remaining
    // minutes again from it.
    handler.verticalScroller->GoToItem(6);
    handler.Save();
    EXPECT_EQ(config().DailyGoalMinutes(), 35);
    EXPECT_EQ(config().DailyRemainingMinutes(), 35);
    RunFrames(3);
    EXPECT_FALSE(IsLoaded(Names::kTargetDailySettingsPopup)) << "saving closes the pop-up";
}

TEST_F(SettingsScreensTest, DailyPickerRefusesAnIndexOutsideItsItems) {
    config().SetDailyGoalMinutes(10);
    auto& handler = Open<TargetDailySettingsPopupSceneHandler>(Names::kTargetDailySettingsPopup);
    // 12 is one past the last of the 12 items and -1 lies before the first. Both are refused with
    // the same message, the goal stays at 10 and the pop-up remains open for another choice.
    for (int index : {12, -1}) {
        support::LogCapture log;
        handler.SetMinute(index);
        handler.Save();
        EXPECT_TRUE(log.HasError("The selectedMinuteIndex must be greater than the count")) << index;
        EXPECT_EQ(config().DailyGoalMinutes(), 10);
    }
    EXPECT_TRUE(IsLoaded(Names::kTargetDailySettingsPopup));
}

TEST_F(SettingsScreensTest, OpeningTheNotificationScreenShowsScheduledRemindersAndChangesNoSchedule) {
    StartServices();
    auto& service = *NotificationManager::Instance();
    config().SetAlarmTime(At(12, 5));
    ReminderSchedule::StartAlarmReminder(service, config().AlarmTime());
    RunFrames(2);
    const auto before = NotificationCenter::ScheduledNotifications();
    // The test starts only the alarm reminder; the one for unused days is already there because
    // the services scene schedules it at start.
    ASSERT_EQ(ScheduledOn(SystemUtility::KEY_IN_USED_NOTIFICATION).size(), 1u);
    ASSERT_EQ(ScheduledOn(SystemUtility::KEY_ALARM_NOTIFICATION).size(), 1u);
    const int alarmId = ScheduledOn(SystemUtility::KEY_ALARM_NOTIFICATION)[0].data.id;

    auto& handler = Open<NotificationSettingsHandler>(Names::kNotificationSettings);
    Settle();
    EXPECT_TRUE(handler.switchInUsedNotification->Status());
    EXPECT_TRUE(handler.switchAlarmNotification->Status());
    EXPECT_FALSE(handler.switchRemoteNotification->Status());
    EXPECT_EQ(NotificationCenter::ScheduledNotifications().size(), before.size());
    // The unchanged id matters more than the count: setting the switches to the current state must
    // not cancel the reminder and schedule it again.
    EXPECT_EQ(ScheduledOn(SystemUtility::KEY_ALARM_NOTIFICATION)[0].data.id, alarmId);
    EXPECT_EQ(handler.textTime->text(), "12:05");
    EXPECT_EQ(handler.localizeStringDayAndNight->StringReference().entry, "KEY_PM");

    // A time saved while the screen is open has to change both the clock text and the morning or
    // afternoon label.
    config().SetAlarmTime(At(9, 30));
    EXPECT_EQ(handler.textTime->text(), "9:30");
    EXPECT_EQ(handler.localizeStringDayAndNight->StringReference().entry, "KEY_AM");
}

TEST_F(SettingsScreensTest, AlarmSwitchSchedulesTheNextComingClockTimeAndCancelsIt) {
    StartServices();
    config().SetAlarmTime(At(8, 0, 2)); // saved days ago, earlier than now (10:00)
    auto& handler = Open<NotificationSettingsHandler>(Names::kNotificationSettings);
    Settle();
    ASSERT_FALSE(handler.switchAlarmNotification->Status());

    Flip(handler.switchAlarmNotification, true);
    Settle();
    auto alarms = ScheduledOn(SystemUtility::KEY_ALARM_NOTIFICATION);
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].data.notification.title, "小提醒");
    EXPECT_EQ(alarms[0].data.notification.text, "你設定的時間到了！！！");
    // 8:00 is already past at 10:00, so the reminder falls on the 16th, and the saved date plays
    // no part.
    EXPECT_EQ(alarms[0].data.notification.fireTime, At(8, 0, 16).ToTimePoint());
    EXPECT_TRUE(ReminderSchedule::IsAlarmReminderOn());

    Flip(handler.switchAlarmNotification, false);
    Settle();
    EXPECT_TRUE(ScheduledOn(SystemUtility::KEY_ALARM_NOTIFICATION).empty());
    EXPECT_FALSE(ReminderSchedule::IsAlarmReminderOn());
}

TEST_F(SettingsScreensTest, WeekSwitchOffAndOnLeavesOneFreshReminder) {
    StartServices();
    auto& handler = Open<NotificationSettingsHandler>(Names::kNotificationSettings);
    Settle();
    ASSERT_TRUE(handler.switchInUsedNotification->Status());
    Flip(handler.switchInUsedNotification, false);
    Settle();
    EXPECT_TRUE(ScheduledOn(SystemUtility::KEY_IN_USED_NOTIFICATION).empty());

    // The clock moves 30 hours ahead so that a new reminder can be told from the one scheduled at
    // start, which would be due too early for the lower bound below.
    engine::Time::SetNow(engine::Time::Now() + std::chrono::hours(30));
    const auto switchedOn = engine::Time::Now();
    Flip(handler.switchInUsedNotification, true);
    Settle();
    auto reminders = ScheduledOn(SystemUtility::KEY_IN_USED_NOTIFICATION);
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(reminders[0].data.notification.text, "超過7日未使用");
    EXPECT_GE(reminders[0].nextFireTime, switchedOn + NotificationManager::kInUsedReminderInterval);
    // The few seconds of allowance cover the time that passes while Settle runs.
    EXPECT_LE(reminders[0].nextFireTime,
              switchedOn + NotificationManager::kInUsedReminderInterval + std::chrono::seconds(5));
}

TEST_F(SettingsScreensTest, ClockPickerOpensOnTheAlarmAndSavesEveryPickedTimeForToday) {
    config().SetAlarmTime(At(13, 49, 2));
    auto& popup = Open<MyNamespace::ClockSettingsPopupHandler>(Names::kClockSettingsPopup);
    RunFrames(2);
    ASSERT_EQ(popup.verticalHours->itemCount(), 24);
    ASSERT_EQ(popup.verticalMinutes->itemCount(), 60);
    EXPECT_EQ(popup.hours, 13);
    EXPECT_EQ(popup.minutes, 49);
    EXPECT_EQ(popup.dayAndNight, MyNamespace::ClockSettingsPopupHandler::DayAndNight::PM);
    // Beside a 0-23 hour list a morning/afternoon word could only say "afternoon 13", or contradict it.
    for (auto* text : engine::SceneManager::FindObjectsOfType<engine::ui::Text>())
        if (text->gameObject().scene()->name() == Names::kClockSettingsPopup) {
            EXPECT_NE(text->text(), "上午");
            EXPECT_NE(text->text(), "下午");
        }

    // `stored` is the saved text, year to minute with leading zeros. The date is today's although
    // the alarm was set on the 2nd, and item 99 ends on the last hour, 23.
    struct Case {
        int hourItem, minuteItem;
        const char* stored;
    };
    for (const auto& c : {Case{23, 59, "2026/03/15/23/59"}, Case{0, 0, "2026/03/15/00/00"},
                          Case{99, 7, "2026/03/15/23/07"}}) {
        popup.verticalHours->GoToItem(c.hourItem);
        popup.verticalMinutes->GoToItem(c.minuteItem);
        // Saving closes the pop-up once frames run, so the loop runs none and `popup` stays valid
        // for the next case.
        popup.OnButtonSaveClicked();
        EXPECT_EQ(engine::StoredPreferences::GetString(Keys::KEY_ALARM_DATE_TIME), c.stored);
    }
}

TEST_F(SettingsScreensTest, SavingANewClockTimeMovesAReminderThatIsOn) {
    StartServices();
    config().SetAlarmTime(At(18, 0));
    ReminderSchedule::StartAlarmReminder(*NotificationManager::Instance(), config().AlarmTime());
    RunFrames(2);
    auto& popup = Open<MyNamespace::ClockSettingsPopupHandler>(Names::kClockSettingsPopup);
    RunFrames(2);
    popup.verticalHours->GoToItem(7);
    popup.verticalMinutes->GoToItem(15);
    // Goes through the button's click event, so the connection between button and handler is
    // tested as well.
    popup.buttonSave->onClick.Invoke();
    RunFrames(3);
    auto alarms = ScheduledOn(SystemUtility::KEY_ALARM_NOTIFICATION);
    ASSERT_EQ(alarms.size(), 1u);
    // The 18:00 reminder is replaced, not joined, by the new one. 7:15 has passed today, so it
    // fires on the 16th.
    EXPECT_EQ(alarms[0].data.notification.fireTime, At(7, 15, 16).ToTimePoint());
    EXPECT_FALSE(IsLoaded(Names::kClockSettingsPopup)) << "saving closes the pop-up";
}

TEST_F(SettingsScreensTest, SavingAClockTimeSchedulesNothingWhenTheReminderIsOff) {
    StartServices();
    auto& popup = Open<MyNamespace::ClockSettingsPopupHandler>(Names::kClockSettingsPopup);
    RunFrames(2);
    // No reminder was started in this test, so saving a time must not switch one on.
    popup.OnButtonSaveClicked();
    RunFrames(3);
    EXPECT_TRUE(ScheduledOn(SystemUtility::KEY_ALARM_NOTIFICATION).empty());
}

} // namespace
