/*
 * Checks how player settings are kept in StoredPreferences and how changes are announced. The
 * tests call setters and getters on the fixture's configure_, then compare the raw stored keys and
 * the events that arrived. Goal values belong to the current player, whose member id ends the key,
 * so SetCurrentPlayer has to come before they can be stored; login, alarm and account use keys
 * without an id. Where two date stamps must be told apart, the clock is moved between the writes.
 */
#include "core/PlayerConfigureScriptableObject.h"

#include "core/FileStorageManager.h"

#include "engine/i18n/Localization.h"
#include "engine/storage/Paths.h"

#include "support/PlayerStorageFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::StoredPreferences;
using Keys = SystemUtility::PlayerPrefsKeys;

class PlayerConfigureTest : public support::PlayerStorageFixture {
protected:
    // Every goal event appends its name, so tests see the order of a setter's effects.
    void RecordGoalEvents() {
        configure_.OnWeeklyGoalDaysUpdated.Add([this] { events_.push_back("WeeklyGoal"); });
        configure_.OnWeeklyRemainingDaysUpdated.Add([this] { events_.push_back("WeeklyRemaining"); });
        configure_.OnDailyGoalMinutesUpdated.Add([this] { events_.push_back("DailyGoal"); });
        configure_.OnDailyRemainingMinutesUpdated.Add([this] { events_.push_back("DailyRemaining"); });
    }

    std::vector<std::string> events_;
};

TEST_F(PlayerConfigureTest, FreshInstallGivesTheDefaults) {
    configure_.SetCurrentPlayer(MakePlayer("1024", "王小明", "大安社區"));
    EXPECT_FALSE(configure_.IsLoginIn());
    EXPECT_TRUE(configure_.IsFirstPlay());
    EXPECT_FALSE(configure_.GetAccountInfo());
    EXPECT_FLOAT_EQ(configure_.GamePromptTime(), 3.0f);
    EXPECT_EQ(configure_.WeeklyGoalDays(), 7);
    EXPECT_EQ(configure_.DailyGoalMinutes(), 10);
    // The remaining counters are not derived from the goals: until something is stored they read 0
    // while the goals read 7 and 10.
    EXPECT_EQ(configure_.WeellyRemainingDays(), 0);
    EXPECT_EQ(configure_.DailyRemainingMinutes(), 0);
    EXPECT_EQ(configure_.WeeklyTrainingDate(), "");
    EXPECT_EQ(configure_.DailyTrainingDate(), "");
    EXPECT_EQ(configure_.LoginMode, SystemUtility::LoginMode::Anonymous);
    EXPECT_EQ(engine::DateFormat::Format(configure_.AlarmTime(), "yyyy/MM/dd/HH/mm/ss"),
              "2024/05/03/10/08/00");
}

TEST_F(PlayerConfigureTest, GoalSettersStampTodayAndRaiseTheRemainingEventFirst) {
    configure_.SetCurrentPlayer(MakePlayer("1024", "王小明", "大安社區"));
    RecordGoalEvents();

    // One call writes three keys: the goal, the remaining minutes reset to the same 20, and
    // today's date.
    configure_.SetDailyGoalMinutes(20);
    EXPECT_EQ(StoredPreferences::GetInt("KEY_DAILY_GOAL_MINUTES_1024"), 20);
    EXPECT_EQ(StoredPreferences::GetInt("KEY_DAILY_REMAINING_MINUTES_1024"), 20);
    EXPECT_EQ(StoredPreferences::GetString("KEY_DAILY_TRAINING_DATE_1024"), "2024/05/03");
    EXPECT_EQ(events_, (std::vector<std::string>{"DailyRemaining", "DailyGoal"}));

    events_.clear();
    // Moving to the next day makes the weekly stamp differ from the daily one, which the last
    // check of this test still expects as 2024/05/03.
    SetLocalNow(2024, 5, 4, 8, 0, 0);
    configure_.SetWeeklyGoalDays(5);
    EXPECT_EQ(configure_.WeeklyGoalDays(), 5);
    EXPECT_EQ(configure_.WeellyRemainingDays(), 5);
    EXPECT_EQ(configure_.WeeklyTrainingDate(), "2024/05/04");
    EXPECT_EQ(events_, (std::vector<std::string>{"WeeklyRemaining", "WeeklyGoal"}));

    events_.clear();
    SetLocalNow(2024, 5, 5, 8, 0, 0);
    // The remaining days are already 5 here, yet the setter still writes today's date and raises
    // its event; an early return for equal values would break this.
    configure_.SetWeellyRemainingDays(5);
    EXPECT_EQ(configure_.WeeklyTrainingDate(), "2024/05/05");
    EXPECT_EQ(events_, (std::vector<std::string>{"WeeklyRemaining"}));
    EXPECT_EQ(configure_.DailyTrainingDate(), "2024/05/03");
}

TEST_F(PlayerConfigureTest, PerPlayerValuesSwitchWithTheCurrentPlayer) {
    // The two players share name and area, and one id is the beginning of the other, so only the
    // full id in the key keeps 15 and 30 apart.
    const Player seven = MakePlayer("7", "陳美玲", "大安社區");
    const Player seventy = MakePlayer("70", "陳美玲", "大安社區");
    configure_.SetCurrentPlayer(seven);
    configure_.SetDailyGoalMinutes(15);
    configure_.SetWeeklyGoalDays(3);
    configure_.SetCurrentPlayer(seventy);
    EXPECT_EQ(configure_.DailyGoalMinutes(), 10);
    EXPECT_EQ(configure_.WeeklyGoalDays(), 7);
    EXPECT_EQ(configure_.DailyTrainingDate(), "");
    configure_.SetDailyGoalMinutes(30);
    configure_.SetCurrentPlayer(seven);
    EXPECT_EQ(configure_.DailyGoalMinutes(), 15);
    EXPECT_EQ(configure_.DailyRemainingMinutes(), 15);
    EXPECT_EQ(configure_.WeeklyGoalDays(), 3);
    EXPECT_EQ(StoredPreferences::GetInt("KEY_DAILY_GOAL_MINUTES_7"), 15);
    EXPECT_EQ(StoredPreferences::GetInt("KEY_DAILY_GOAL_MINUTES_70"), 30);
}

TEST_F(PlayerConfigureTest, SharedValuesAreStoredAndAnnounced) {
    std::vector<std::string> seen;
    configure_.OnPlayerSignInUpdated.Add([&](bool flag, const std::string& text) {
        seen.push_back(std::string(flag ? "in" : "out") + "[" + text + "]");
    });
    configure_.OnGamePromptTimeUpdated.Add([&] { seen.push_back("prompt"); });
    configure_.OnClockSettingUpdated.Add([&](const engine::LocalDateTime& time) {
        seen.push_back("clock " + engine::DateFormat::Format(time, "HH:mm"));
    });

    configure_.SetIsLoginIn(true);
    configure_.SetGamePromptTime(5.5f);
    const auto alarm = engine::DateFormat::Parse("2024/06/01/07/30", "yyyy/MM/dd/HH/mm");
    ASSERT_TRUE(alarm);
    configure_.SetAlarmTime(*alarm);

    // The sign-in event carries a flag and a text; SetIsLoginIn gives an empty text, hence in[].
    EXPECT_EQ(seen, (std::vector<std::string>{"in[]", "prompt", "clock 07:30"}));
    EXPECT_EQ(StoredPreferences::GetInt("KEY_LOGIN_STATUS"), 1);
    EXPECT_FLOAT_EQ(configure_.GamePromptTime(), 5.5f);
    EXPECT_EQ(StoredPreferences::GetString("KEY_ALARM_DATE_TIME"), "2024/06/01/07/30");
    EXPECT_EQ(engine::DateFormat::Format(configure_.AlarmTime(), "yyyy/MM/dd/HH/mm"), "2024/06/01/07/30");
}

TEST_F(PlayerConfigureTest, AccountIsKeptWithoutItsPassword) {
    AccountInfo account;
    account.account = "enciphered";
    account.name = "大安社區";
    account.password = "secret";
    account.community_id = "12";
    configure_.SetAccountInfo(account);

    // The raw stored text is searched, so the password may not turn up under another key either.
    EXPECT_EQ(StoredPreferences::GetString("KEY_ACCOUNT_INFO").find("secret"), std::string::npos);
    const auto kept = configure_.GetAccountInfo();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->account, "enciphered");
    EXPECT_EQ(kept->community_id, "12");
    EXPECT_FALSE(kept->password);

    configure_.SetAccountInfo(std::nullopt);
    EXPECT_FALSE(configure_.GetAccountInfo());
}

struct DamagedValueCase {
    std::string key;
    std::string stored;
};

TEST_F(PlayerConfigureTest, DamagedStoredValuesReadAsTheirDefaults) {
    configure_.SetCurrentPlayer(MakePlayer("1024", "王小明", "大安社區"));
    // Covers text that is no date, dates of the right form with impossible parts such as month 13
    // or 30 February, JSON that breaks off, and valid JSON that is an array where an object is
    // needed.
    const DamagedValueCase cases[] = {
        {"KEY_ALARM_DATE_TIME", "tomorrow at seven"}, {"KEY_ALARM_DATE_TIME", "2024/13/40/25/61"},
        {"KEY_ACCOUNT_INFO", "{\"account\": "},       {"KEY_ACCOUNT_INFO", "[1, 2]"},
        {"KEY_WEEKLY_TRAINING_DATE_1024", "someday"}, {"KEY_DAILY_TRAINING_DATE_1024", "2024/02/30"},
    };
    for (const auto& c : cases) {
        StoredPreferences::SetString(c.key, c.stored);
        // Cleared after the damaged value is stored, so the errors counted below come from the
        // reads. One key is damaged at a time and deleted at the end of the pass, which leaves the
        // other getters reading plain defaults.
        errors_.clear();
        EXPECT_EQ(engine::DateFormat::Format(configure_.AlarmTime(), "yyyy/MM/dd/HH/mm/ss"),
                  "2024/05/03/10/08/00")
            << c.stored;
        EXPECT_FALSE(configure_.GetAccountInfo()) << c.stored;
        EXPECT_EQ(configure_.WeeklyTrainingDate(), "") << c.stored;
        EXPECT_EQ(configure_.DailyTrainingDate(), "") << c.stored;
        EXPECT_FALSE(errors_.empty()) << c.stored;
        StoredPreferences::DeleteKey(c.key);
    }
}

TEST_F(PlayerConfigureTest, DateStampsAreReadInTheWrittenOrTheShortDateForm) {
    configure_.SetCurrentPlayer(MakePlayer("1024", "王小明", "大安社區"));
    for (std::string_view stamp : {"2024/05/03", "2024/5/3", "2024-05-03"}) {
        StoredPreferences::SetString("KEY_DAILY_TRAINING_DATE_1024", stamp);
        // The getter hands back the stored text unchanged; ParseDateStamp is what turns the three
        // forms into the same day. Code that compares stamps as text would see 2024/5/3 and
        // 2024/05/03 as different.
        EXPECT_EQ(configure_.DailyTrainingDate(), stamp);
        const auto date = PlayerConfigureScriptableObject::ParseDateStamp(stamp);
        ASSERT_TRUE(date) << stamp;
        EXPECT_EQ(engine::DateFormat::Format(*date, "yyyy-MM-dd"), "2024-05-03");
    }
}

TEST_F(PlayerConfigureTest, WithoutACurrentPlayerPerPlayerValuesAreDefaultsAndSettersDoNothing) {
    RecordGoalEvents();
    configure_.SetDailyGoalMinutes(20);
    configure_.SetWeellyRemainingDays(2);
    EXPECT_EQ(configure_.DailyGoalMinutes(), 10);
    EXPECT_EQ(configure_.WeellyRemainingDays(), 0);
    EXPECT_TRUE(events_.empty());
    // With no player the id part would be empty, so this is the key a setter would have written by
    // mistake.
    EXPECT_FALSE(StoredPreferences::HasKey("KEY_DAILY_GOAL_MINUTES_"));
    EXPECT_TRUE(LoggedErrorContaining("沒有目前的玩家"));
}

TEST_F(PlayerConfigureTest, CurrentPlayerAndCourseListAreKeptBeforeTheirEvents) {
    std::string seenId;
    configure_.OnCurrentPlayerUpdate.Add([&](const Player& player) {
        // Joins the id from the event with the id the getter gives during the event. 1024/1024
        // shows that the new player was stored before the handlers ran, so a handler may read
        // either.
        seenId = player.member_id.value_or("") + "/" + configure_.CurrentPlayer()->member_id.value_or("");
    });
    configure_.SetCurrentPlayer(MakePlayer("1024", "王小明", "大安社區"));
    EXPECT_EQ(seenId, "1024/1024");

    auto list = std::make_shared<CoachCourseListJsonObject::Root>();
    bool sameList = false;
    configure_.OnCoachCourseListFromAIUpdated.Add(
        [&](const PlayerConfigureScriptableObject::CourseList& arrived) {
            // Shared pointers compare by address, so this holds only if the very same list is
            // passed on and kept, not an equal copy.
            sameList = arrived == list && configure_.CoachCourseListFromAI() == list;
        });
    configure_.SetCoachCourseListFromAI(list);
    EXPECT_TRUE(sameList);
}

// The guest is an ordinary player with id 0 and an enciphered name and area. That gives its
// preference keys the ending _0 and its files a folder built from area, id and name.
TEST_F(PlayerConfigureTest, GuestHasAHomeForItsFilesAndPreferences) {
    const Player guest = PlayerConfigureScriptableObject::GuestPlayer();
    EXPECT_EQ(guest.member_id, "0");
    EXPECT_EQ(guest.account, "");
    EXPECT_EQ(guest.member_code, "");
    EXPECT_EQ(guest.sex, "0");
    EXPECT_EQ(SystemUtility::QuelmarDecode(guest.name.value()), "訪客");
    EXPECT_EQ(SystemUtility::QuelmarDecode(guest.area_name.value()), "訪客");

    configure_.SetCurrentPlayer(guest);
    configure_.SetDailyGoalMinutes(25);
    EXPECT_EQ(StoredPreferences::GetInt("KEY_DAILY_GOAL_MINUTES_0"), 25);
    FileStorageManager store;
    ASSERT_TRUE(
        store.WriteObjectAsJSONFileWithPlayerConfigure(configure_, DataFolder() / "TRAINING", "r", "{}"));
    EXPECT_TRUE(std::filesystem::exists(DataFolder() / "TRAINING" / "訪客" / "0 訪客" / "r.json"));
}

} // namespace

// The guest is shown by a name in the screen's language; the stored name stays "訪客".
TEST(PlayerDisplayText, TheGuestIsNamedInTheCurrentLanguage) {
    engine::Localization::LoadFolder(engine::Paths::AssetsFolder() / "localization");
    const Player guest = PlayerConfigureScriptableObject::GuestPlayer();
    for (const auto& [locale, shown] : {std::pair{"zh-TW", "訪客"}, {"ja", "ゲスト"}, {"en", "Guest"}}) {
        engine::Localization::SetLocale(locale);
        EXPECT_EQ(PlayerConfigureScriptableObject::DisplayText(guest.name, "name"), shown) << locale;
    }
    EXPECT_EQ(SystemUtility::QuelmarDecode(*guest.name), "訪客");
    // The locale is still en here, so this shows that a name other than the guest's is only
    // deciphered and not translated.
    EXPECT_EQ(PlayerConfigureScriptableObject::DisplayText(SystemUtility::QuelmarEncode("林美華"), "name"),
              "林美華");
    engine::Localization::Reset();
}
