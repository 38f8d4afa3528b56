/*
 * Checks that notifications are shown, scheduled, repeated and cancelled at the right moments, and
 * that this state outlives a restart. Time moves only as the tests move it, through RunSeconds,
 * RunFrames and Time::SetNow, and what falls due is handled while frames run. Restart closes the
 * centre, and the next call to it works from the saved file. A channel has to be registered before
 * anything can be sent on it.
 */
#include "engine/notify/NotificationCenter.h"

#include "engine/storage/AtomicFile.h"
#include "engine/time/Time.h"
#include "support/LogCapture.h"
#include "support/PlatformFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

using engine::Time;
using engine::notify::Importance;
using engine::notify::Notification;
using engine::notify::NotificationCenter;
using engine::notify::NotificationChannel;
using engine::notify::NotificationData;
using engine::notify::NotificationStatus;
using namespace std::chrono_literals;

namespace {

class NotificationCenterTest : public support::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        // This handler stays attached across Restart, which is why a notification that fires after
        // one still lands in the list.
        NotificationCenter::notificationReceived.Add(
            [this](const NotificationData& data) { received.push_back(data); });
        NotificationCenter::RegisterNotificationChannel(
            {"reminder", "Default Channel", Importance::Default, "Generic notifications"});
    }

    // The app stops and starts again: only the centre's file remembers.
    static void Restart() { NotificationCenter::Close(); }

    // Keeps the order the centre reports, and the tests compare whole vectors, so an extra,
    // missing or reordered id fails them.
    static std::vector<int> ScheduledIds() {
        std::vector<int> ids;
        for (const auto& entry : NotificationCenter::ScheduledNotifications())
            ids.push_back(entry.data.id);
        return ids;
    }
    static std::vector<int> DisplayedIds() {
        std::vector<int> ids;
        for (const auto& data : NotificationCenter::DisplayedNotifications())
            ids.push_back(data.id);
        return ids;
    }

    // Holds only what the callback announced. A notification that fell due while the centre was
    // closed is displayed without appearing here.
    std::vector<NotificationData> received;
};

} // namespace

TEST_F(NotificationCenterTest, AScheduledNotificationSurvivesARestartAndFiresAtItsTime) {
    Notification alarm{"小提醒", "你設定的時間到了！！！", FixedNow() + 60s, std::nullopt};
    int id = NotificationCenter::SendNotification(alarm, "reminder");
    EXPECT_EQ(id, 1);
    Restart();

    EXPECT_EQ(NotificationCenter::CheckScheduleStatus(id), NotificationStatus::Scheduled);
    // 59 s and then 2 s more put one check on each side of the 60 s mark, so the test does not
    // depend on which frame lands on it exactly.
    RunSeconds(59);
    EXPECT_TRUE(received.empty());
    RunSeconds(2);
    ASSERT_EQ(received.size(), 1u);
    // Compares id, channel and full content after the trip through the file, so the Chinese text
    // and the fire time must come back unchanged.
    EXPECT_EQ(received[0], (NotificationData{id, "reminder", alarm}));
    // Delivered means that it has left the schedule but is still on display.
    EXPECT_EQ(NotificationCenter::CheckScheduleStatus(id), NotificationStatus::Delivered);
    EXPECT_TRUE(ScheduledIds().empty());

    // Ids go on counting after a restart.
    Restart();
    EXPECT_EQ(DisplayedIds(), std::vector<int>{id});
    EXPECT_EQ(NotificationCenter::SendNotification({"t", "b"}, "reminder"), 2);
}

TEST_F(NotificationCenterTest, ARepeatingNotificationIsReArmedAndSkipsMissedIntervals) {
    // No fire time: the first firing is one interval after sending.
    int id = NotificationCenter::SendNotification({"小提醒", "超過7日未使用", std::nullopt, 60s}, "reminder");
    // Firings are due at 60, 120 and 180 s; the extra second makes sure the third is past.
    RunSeconds(181);
    EXPECT_EQ(received.size(), 3u);
    // Three firings share one id and leave one entry on display, not three.
    EXPECT_EQ(DisplayedIds(), std::vector<int>{id});
    EXPECT_EQ(NotificationCenter::CheckScheduleStatus(id), NotificationStatus::Scheduled);

    // The clock jumps a week while running: one firing, then on the interval again from there.
    Time::SetNow(Time::Now() + std::chrono::hours(24 * 7));
    RunFrames(1);
    EXPECT_EQ(received.size(), 4u);
    auto next = NotificationCenter::ScheduledNotifications().at(0).nextFireTime;
    // The next firing must lie ahead and at most one interval away. A time left in the past would
    // fire again on each frame until it had caught up.
    EXPECT_GT(next, Time::Now());
    EXPECT_LE(next, Time::Now() + 60s);
    RunSeconds(61);
    EXPECT_EQ(received.size(), 5u);
}

TEST_F(NotificationCenterTest, WhatFellDueWhileTheAppWasNotRunningIsShownWithoutTheCallback) {
    int once =
        NotificationCenter::SendNotification({"once", "b", FixedNow() + 60s, std::nullopt}, "reminder");
    int weekly = NotificationCenter::SendNotification(
        {"weekly", "b", std::nullopt, std::chrono::hours(24 * 7)}, "reminder");
    // Closing comes before the clock is moved, so both notifications fall due while the centre is
    // not running.
    Restart();
    Time::SetNow(FixedNow() + std::chrono::hours(24 * 8));
    RunFrames(1);

    EXPECT_TRUE(received.empty());
    EXPECT_EQ(DisplayedIds(), (std::vector<int>{once, weekly}));
    EXPECT_EQ(ScheduledIds(), std::vector<int>{weekly});
    // The weekly one was due on day 7 and the clock stands at day 8. The next time is day 14,
    // counted from the missed firing, and not day 15, counted from now.
    EXPECT_EQ(NotificationCenter::ScheduledNotifications()[0].nextFireTime,
              FixedNow() + std::chrono::hours(24 * 14));
}

TEST_F(NotificationCenterTest, CancellingAndDeletingAChannelAreKeptAcrossARestart) {
    NotificationCenter::RegisterNotificationChannel({"alarm", "Default Channel", Importance::Default, "d"});
    // Without a fire time or an interval it is shown at once instead of being scheduled.
    int shown = NotificationCenter::SendNotification({"shown", "b"}, "reminder");
    int cancelled =
        NotificationCenter::SendNotification({"cancelled", "b", FixedNow() + 10s, std::nullopt}, "reminder");
    int onAlarm =
        NotificationCenter::SendNotification({"alarm", "b", FixedNow() + 10s, std::nullopt}, "alarm");
    int kept =
        NotificationCenter::SendNotification({"kept", "b", FixedNow() + 3600s, std::nullopt}, "reminder");
    // Lets the first notification go out before the cancelling starts. The others are due after 10
    // s or later and are still waiting.
    RunFrames(1);
    ASSERT_EQ(DisplayedIds(), std::vector<int>{shown});

    NotificationCenter::CancelScheduledNotification(cancelled);
    NotificationCenter::CancelDisplayedNotification(shown);
    NotificationCenter::DeleteNotificationChannel("alarm");
    Restart();
    // 20 s goes past the 10 s at which the cancelled one and the one on the deleted channel would
    // have fired, but not near the hour of the one that is kept.
    RunSeconds(20);

    // This is the notification shown before the restart; nothing may have been added since.
    EXPECT_EQ(received.size(), 1u);
    EXPECT_TRUE(DisplayedIds().empty());
    EXPECT_EQ(ScheduledIds(), std::vector<int>{kept});
    // Deleting a channel also drops what was scheduled on it, so its notification is as unknown as
    // the two cancelled by id.
    for (int id : {shown, cancelled, onAlarm})
        EXPECT_EQ(NotificationCenter::CheckScheduleStatus(id), NotificationStatus::Unknown);
    EXPECT_FALSE(NotificationCenter::GetNotificationChannel("alarm"));

    support::LogCapture log;
    // An unregistered channel gives -1 in place of an id, together with a logged error.
    EXPECT_EQ(NotificationCenter::SendNotification({"t", "b"}, "alarm"), -1);
    EXPECT_TRUE(log.HasError("no channel \"alarm\""));
}

TEST_F(NotificationCenterTest, AChannelIsReplacedByIdAndReportsItsImportance) {
    auto channel = NotificationCenter::GetNotificationChannel("reminder");
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->importance, Importance::Default);

    NotificationCenter::RegisterNotificationChannel({"reminder", "Quiet", Importance::None, "off"});
    Restart();
    // Comparing the whole list shows that the second registration replaced the first instead of
    // adding to it, and that the change was saved.
    EXPECT_EQ(NotificationCenter::GetNotificationChannels(),
              (std::vector<NotificationChannel>{{"reminder", "Quiet", Importance::None, "off"}}));
}

TEST_F(NotificationCenterTest, ADamagedFileIsMovedAsideAndTheCentreStartsEmpty) {
    // The centre must be closed before the file is overwritten, so that the next call reads the
    // damaged text and does not answer from memory.
    Restart();
    ASSERT_TRUE(engine::AtomicFile::Write(NotificationCenter::DefaultPath(), "{\"channels\": [{\"id\": 5"));
    support::LogCapture log;

    // This first call after closing is what loads the file, so the log capture has to be in place
    // before it.
    EXPECT_FALSE(NotificationCenter::GetNotificationChannel("reminder"));
    EXPECT_TRUE(log.HasError("notifications.json is damaged"));
    auto aside = NotificationCenter::DefaultPath();
    aside += ".bad";
    EXPECT_TRUE(std::filesystem::exists(aside));

    NotificationCenter::RegisterNotificationChannel({"reminder", "n", Importance::Default, "d"});
    // Numbering starts again at 1, because the counter was kept in the file that was set aside.
    EXPECT_EQ(NotificationCenter::SendNotification({"t", "b"}, "reminder"), 1);
}
