/*
 * Tests the reminder service across app starts, clock changes, language changes and sign-out. The
 * week reminder is scheduled when the service starts, the alarm when a test switches it on. The
 * ids of both are kept in the stored preferences, while the notifications themselves are held by
 * the notification center, and much of what is tested is whether the two still agree. Tests start
 * and stop the app through the fixture's helpers and move the clock on to let notifications
 * arrive.
 */
#include "services/platform/NotificationManager.h"

#include "core/SystemUtility.h"
#include "services/scenes/DeviceServiceScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/data/LocalDateTime.h"
#include "engine/i18n/Localization.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/time/Time.h"
#include "support/DeviceServicesFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using engine::notify::NotificationCenter;
using engine::notify::ScheduledNotification;
using Keys = SystemUtility::PlayerPrefsKeys;
using namespace std::chrono_literals;

// These keys double as the ids of the notification channels, which is how the tests tell the week
// reminder from the alarm.
constexpr auto kInUsed = SystemUtility::KEY_IN_USED_NOTIFICATION;
constexpr auto kAlarm = SystemUtility::KEY_ALARM_NOTIFICATION;
constexpr const char* kDialogScene = "NotificationTipScene";

class NotificationManagerTest : public support::DeviceServicesFixture {
protected:
    // The services are registered but not yet created, so a test can choose a language before the
    // first start.
    void SetUp() override {
        DeviceServicesFixture::SetUp();
        engine::SceneRegistry::Register("Services",
                                        [this](engine::Scene& scene) { AddDeviceServices(scene, assets()); });
    }

    // The app starts: the platform's notifications are read back and the service is created.
    NotificationManager& StartApp() {
        NotificationCenter::Close();
        engine::SceneManager::LoadScene("Services", engine::LoadSceneMode::Additive);
        // The frames let the service do its start work; tests read the week reminder as soon as
        // this returns.
        RunFrames(3);
        return *NotificationManager::Instance();
    }

    // The app ends; the platform keeps its notifications, the preferences stay stored.
    void StopApp() {
        engine::Destroy(NotificationManager::Instance()->gameObject());
        RunFrames(1);
        // The instance must be gone, or the next StartApp could hand back the old service and no
        // real restart would be tested.
        ASSERT_EQ(NotificationManager::Instance(), nullptr);
    }

    // Returns copies, so a list taken before a change can still be compared with one taken after
    // it.
    static std::vector<ScheduledNotification> ScheduledOn(std::string_view channel) {
        std::vector<ScheduledNotification> found;
        for (const auto& entry : NotificationCenter::ScheduledNotifications())
            if (entry.data.channelId == channel) found.push_back(entry);
        return found;
    }

    // Tells a missing key from a stored number, which GetInt alone would not show.
    static std::optional<int> StoredId(std::string_view key) {
        if (!engine::StoredPreferences::HasKey(key)) return std::nullopt;
        return engine::StoredPreferences::GetInt(key);
    }

    // The registration is a routine that has to be run by the service. After the two frames the
    // alarm is scheduled and its id stored, which the callers rely on.
    void SwitchAlarmOn(NotificationManager& service, std::chrono::seconds fromNow) {
        auto at = engine::LocalDateTime::FromTimePoint(engine::Time::Now()).AddSeconds(fromNow.count());
        service.StartRoutine(service.RegisterClanderNotificationWithID(
            std::string(kAlarm), std::string(NotificationManager::kReminderTitle),
            std::string(NotificationManager::kAlarmReminderBody), at, true));
        RunFrames(2);
    }
};

// A reminder is kept in the language chosen, and a change of language rewords the waiting ones without
// moving them.
TEST_F(NotificationManagerTest, RemindersAreInTheChosenLanguageAlsoAfterItChanges) {
    // Set before the service starts, because the week reminder gets its words at that point.
    engine::Localization::SetLocale("en");
    auto& service = StartApp();
    auto at = engine::LocalDateTime::FromTimePoint(engine::Time::Now()).AddSeconds(3600);
    service.StartRoutine(
        service.RegisterClanderNotificationWithID(std::string(kAlarm), NotificationManager::ReminderTitle(),
                                                  NotificationManager::AlarmReminderBody(), at, true));
    RunFrames(2);
    const auto week = ScheduledOn(kInUsed);
    const auto alarm = ScheduledOn(kAlarm);
    ASSERT_EQ(week.size(), 1u);
    ASSERT_EQ(alarm.size(), 1u);
    EXPECT_EQ(week[0].data.notification.title, "Reminder");
    EXPECT_EQ(week[0].data.notification.text, "You have not trained for 7 days");
    EXPECT_EQ(alarm[0].data.notification.text, "It is the time you set");

    // No frame is run after this, so the waiting reminders must already be reworded when SetLocale
    // returns.
    engine::Localization::SetLocale("ja");
    const auto rewordedWeek = ScheduledOn(kInUsed);
    const auto rewordedAlarm = ScheduledOn(kAlarm);
    ASSERT_EQ(rewordedWeek.size(), 1u);
    ASSERT_EQ(rewordedAlarm.size(), 1u);
    EXPECT_EQ(rewordedWeek[0].data.notification.title, "お知らせ");
    EXPECT_EQ(rewordedWeek[0].data.notification.text, "7日以上トレーニングしていません");
    EXPECT_EQ(rewordedAlarm[0].data.notification.text, "設定した時刻になりました");
    // The times must be carried over: a week reminder scheduled anew from the moment of the change
    // would fire later than it should.
    EXPECT_EQ(rewordedWeek[0].nextFireTime, week[0].nextFireTime);
    EXPECT_EQ(rewordedWeek[0].data.notification.repeatInterval, week[0].data.notification.repeatInterval);
    EXPECT_EQ(rewordedAlarm[0].nextFireTime, alarm[0].nextFireTime);
    EXPECT_FALSE(rewordedAlarm[0].data.notification.repeatInterval.has_value());
    // The stored ids have to match the reworded notifications, whether or not these got new ids;
    // otherwise a later switch-off would miss them.
    EXPECT_EQ(StoredId(Keys::KEY_ANDROID_TIME_INTERVAL_NOTIFICATION_ID), rewordedWeek[0].data.id);
    EXPECT_EQ(StoredId(Keys::KEY_ANDROID_CLANDER_NOTIFICATION_ID), rewordedAlarm[0].data.id);
}

TEST_F(NotificationManagerTest, FirstStartSchedulesTheWeekReminderAndASecondStartSendsNothing) {
    // Taken before the start, so the first firing can be pinned between this time plus a week and
    // the time after the start plus a week.
    const auto before = engine::Time::Now();
    StartApp();
    auto reminders = ScheduledOn(kInUsed);
    ASSERT_EQ(reminders.size(), 1u);
    // Refers into the reminders vector, which is why the second start below reads into a new one
    // and leaves this untouched.
    const auto& sent = reminders[0].data;
    EXPECT_EQ(sent.notification.title, "小提醒");
    EXPECT_EQ(sent.notification.text, "超過7日未使用");
    // There is no fixed time, just the interval of 7 * 24 hours, so the first firing counts from
    // the moment of sending.
    EXPECT_FALSE(sent.notification.fireTime.has_value());
    EXPECT_EQ(sent.notification.repeatInterval, std::chrono::milliseconds(7 * 24h));
    EXPECT_EQ(StoredId(Keys::KEY_ANDROID_TIME_INTERVAL_NOTIFICATION_ID), sent.id);
    // The first firing is a week after it was sent.
    EXPECT_GE(reminders[0].nextFireTime, before + 7 * 24h);
    EXPECT_LE(reminders[0].nextFireTime, engine::Time::Now() + 7 * 24h);
    auto channel = NotificationCenter::GetNotificationChannel(kInUsed);
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->name, "Default Channel");
    EXPECT_EQ(channel->description, "Generic notifications");
    EXPECT_EQ(channel->importance, engine::notify::Importance::Default);

    StopApp();
    StartApp();
    auto again = ScheduledOn(kInUsed);
    ASSERT_EQ(again.size(), 1u);
    // The same id shows that the restart found the reminder still scheduled and didn't send
    // another.
    EXPECT_EQ(again[0].data.id, sent.id);
    EXPECT_EQ(NotificationCenter::ScheduledNotifications().size(), 1u);
}

// A stored id alone must not count as a scheduled reminder. Switching off removes the notification
// but keeps the id, so the next start has to look at the schedule itself and send a new one.
TEST_F(NotificationManagerTest, ARestartAfterTheWeekReminderWasSwitchedOffSchedulesItAgainAndLeavesTheAlarm) {
    auto& service = StartApp();
    SwitchAlarmOn(service, 1h);
    const auto alarm = ScheduledOn(kAlarm);
    ASSERT_EQ(alarm.size(), 1u);
    EXPECT_EQ(StoredId(Keys::KEY_ANDROID_CLANDER_NOTIFICATION_ID), alarm[0].data.id);
    // Kept to tell the reminder sent after the restart from the one switched off here.
    const int oldReminder = *StoredId(Keys::KEY_ANDROID_TIME_INTERVAL_NOTIFICATION_ID);

    service.DisableNotificationWithAndroidTimeIntervalNotificationID(kInUsed);
    EXPECT_FALSE(NotificationManager::CheckNotificationOnScheduleWithID(kInUsed));
    EXPECT_TRUE(ScheduledOn(kInUsed).empty());
    EXPECT_EQ(StoredId(Keys::KEY_ANDROID_TIME_INTERVAL_NOTIFICATION_ID), oldReminder)
        << "the stored id is kept";

    StopApp();
    StartApp();
    auto reminders = ScheduledOn(kInUsed);
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_NE(reminders[0].data.id, oldReminder);
    // The new id replaces the old one, so the new reminder can be cancelled later.
    EXPECT_EQ(StoredId(Keys::KEY_ANDROID_TIME_INTERVAL_NOTIFICATION_ID), reminders[0].data.id);
    auto alarmAfter = ScheduledOn(kAlarm);
    ASSERT_EQ(alarmAfter.size(), 1u);
    // Same id and same time: the alarm was neither cancelled nor sent again by the restart.
    EXPECT_EQ(alarmAfter[0].data.id, alarm[0].data.id);
    EXPECT_EQ(alarmAfter[0].nextFireTime, alarm[0].nextFireTime);
}

TEST_F(NotificationManagerTest, SwitchingTheAlarmOffWithoutAStoredIdOnlyDeletesItsChannel) {
    auto& service = StartApp();
    // An alarm channel from a notification the app no longer knows of.
    NotificationCenter::RegisterNotificationChannel({std::string(kAlarm), "Default Channel",
                                                     engine::notify::Importance::Default,
                                                     "Generic notifications"});
    // Holds the week reminder from the start, which the switch-off below must leave as it is.
    const auto before = NotificationCenter::ScheduledNotifications();

    service.DisableNotificationWithAndroidClanderNotificationID(kAlarm);
    EXPECT_FALSE(NotificationCenter::GetNotificationChannel(kAlarm));
    // Switching off must not create the key either, or a later read would take its value for an
    // alarm.
    EXPECT_FALSE(engine::StoredPreferences::HasKey(Keys::KEY_ANDROID_CLANDER_NOTIFICATION_ID));
    ASSERT_EQ(NotificationCenter::ScheduledNotifications().size(), before.size());
    EXPECT_EQ(NotificationCenter::ScheduledNotifications()[0].data, before[0].data);
    EXPECT_TRUE(NotificationManager::CheckNotificationOnScheduleWithID(kInUsed));
}

// The alarm is set 90 seconds ahead. After 80 nothing may show; 12 more make 92, so it has fallen
// due by then.
TEST_F(NotificationManagerTest, TheAlarmFiresAtItsTimeAndShowsItsDialog) {
    auto& service = StartApp();
    SwitchAlarmOn(service, 90s);
    RunSeconds(80);
    EXPECT_FALSE(IsLoaded(kDialogScene));

    // Capturing starts just before the arrival, so the messages from starting up and switching on
    // are left out.
    support::LogCapture log;
    RunSeconds(12);
    ASSERT_TRUE(IsLoaded(kDialogScene));
    EXPECT_EQ(TextAt("NotificationTipScene:/Canvas/Panel/Text_Title"), "小提醒");
    EXPECT_EQ(TextAt("NotificationTipScene:/Canvas/Panel/Text_Message"), "你設定的時間到了！！！");
    EXPECT_TRUE(IsActive("NotificationTipScene:/Canvas/Panel/Button_Close"));
    const int id = *StoredId(Keys::KEY_ANDROID_CLANDER_NOTIFICATION_ID);
    // The message holds the stored id, which ties the notification received to the alarm that was
    // switched on.
    EXPECT_TRUE(
        log.Has(engine::LogLevel::Info, "Notification received : " + std::to_string(id) +
                                            "\n\n Notification received: \n .Title: 小提醒\n .Body: "
                                            "你設定的時間到了！！！\n .Channel: KEY_ALARM_NOTIFICATION"));
    EXPECT_TRUE(ScheduledOn(kAlarm).empty()) << "a one-time alarm";
}

TEST_F(NotificationManagerTest, TheWeekReminderFirstFiresAWeekAfterItWasSent) {
    StartApp();
    // Read from the schedule and not computed, so the jump below hits the exact time. With at() a
    // missing reminder raises an exception instead of reading past the end.
    const auto firstFiring = ScheduledOn(kInUsed).at(0).nextFireTime;
    // Jumps to one second before the firing instead of running a week of frames. The thirty frames
    // must stay within that second; the two seconds after them pass it.
    engine::Time::SetNow(firstFiring - 1s);
    RunFrames(30);
    EXPECT_FALSE(IsLoaded(kDialogScene));
    RunSeconds(2);
    ASSERT_TRUE(IsLoaded(kDialogScene));
    EXPECT_EQ(TextAt("NotificationTipScene:/Canvas/Panel/Text_Message"), "超過7日未使用");
    // The next time counts from the planned firing, not from when the dialog came up, so the
    // reminder doesn't drift.
    EXPECT_EQ(ScheduledOn(kInUsed).at(0).nextFireTime, firstFiring + 7 * 24h) << "it repeats";
}

// The mark holds back the dialog alone: the notification is still received and written to the log
// with its text.
TEST_F(NotificationManagerTest, AnArrivalWhileTheDialogIsMarkedNotToShowIsLoggedAndShowsNothing) {
    auto& service = StartApp();
    const auto mark = Keys::DontShowTipFor(kDialogScene);
    // The same string serves as key and value. It is stored before the alarm falls due, because
    // the arrival is what has to respect it.
    engine::StoredPreferences::SetString(mark, mark);
    SwitchAlarmOn(service, 10s);

    support::LogCapture log;
    RunSeconds(12);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Notification received : "));
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, ".Body: 你設定的時間到了！！！"));
    EXPECT_FALSE(IsLoaded(kDialogScene));
}

// The alarm is switched on while the service is active and falls due after it was made inactive.
// The schedule drops it all the same, but the service must not open the dialog.
TEST_F(NotificationManagerTest, AnInactiveServiceDoesNotListen) {
    auto& service = StartApp();
    SwitchAlarmOn(service, 10s);
    service.gameObject().SetActive(false);
    RunSeconds(12);
    EXPECT_FALSE(IsLoaded(kDialogScene));
    EXPECT_TRUE(ScheduledOn(kAlarm).empty()) << "it fell due all the same";
}

// The order matters: the ids needed for cancelling are in the preferences. Erased first, they
// would be lost, and both notifications would stay scheduled with nothing left to name them.
TEST_F(NotificationManagerTest, CancellingTheStoredRemindersLeavesNothingScheduledThatNothingCouldCancel) {
    auto& service = StartApp();
    SwitchAlarmOn(service, 1h);
    // The week reminder and the alarm; both have to be there for the cancelling to prove anything.
    ASSERT_EQ(NotificationCenter::ScheduledNotifications().size(), 2u);

    // What signing out does: cancel, then erase every stored preference.
    NotificationManager::CancelStoredReminders();
    engine::StoredPreferences::DeleteAll();
    EXPECT_TRUE(NotificationCenter::ScheduledNotifications().empty());
    EXPECT_FALSE(NotificationManager::CheckNotificationOnScheduleWithID(kInUsed));
    EXPECT_FALSE(NotificationManager::CheckNotificationOnScheduleWithID(kAlarm));

    // The next start is a first start again.
    StopApp();
    // With no ids stored, the week reminder is sent and its id stored again. The alarm stays away,
    // since it is scheduled on request and not by a start.
    StartApp();
    auto reminders = ScheduledOn(kInUsed);
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(StoredId(Keys::KEY_ANDROID_TIME_INTERVAL_NOTIFICATION_ID), reminders[0].data.id);
    EXPECT_TRUE(ScheduledOn(kAlarm).empty());
}

// Setting no id is not a way to erase one: the stored 41 stays. Once the key is deleted the getter
// returns nothing, which shows that it reads the preferences and keeps no copy of its own.
TEST_F(NotificationManagerTest, StoredIdsAreReadFromThePreferencesAndNoneLeavesThemAlone) {
    auto& service = StartApp();
    service.SetAndroidClanderNotificationID(41);
    service.SetAndroidClanderNotificationID(std::nullopt);
    EXPECT_EQ(StoredId(Keys::KEY_ANDROID_CLANDER_NOTIFICATION_ID), 41);
    EXPECT_EQ(service.AndroidClanderNotificationID(), 41);
    engine::StoredPreferences::DeleteKey(Keys::KEY_ANDROID_CLANDER_NOTIFICATION_ID);
    EXPECT_EQ(service.AndroidClanderNotificationID(), std::nullopt);
}

} // namespace
