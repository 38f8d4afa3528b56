#pragma once

#include "core/AccountInfo.h"
#include "core/CoachCourseListJsonObject.h"
#include "core/CompletedDayMark.h"
#include "core/GamePlayedDataJsonObject.h"
#include "core/Player.h"
#include "core/SystemUtility.h"
#include "core/TrainingNormJsonObject.h"

#include "engine/content/ContentPackage.h"
#include "engine/core/Event.h"
#include "engine/data/DateTime.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::content {
class DownloadOperation;
}

// The shared session state and the app's event bus. Stored properties read the stored preference on
// every get and keep no copy, so the stored value always wins. Per-player properties need a current
// player: without one a get gives the default and a set changes nothing; both log an error.
class PlayerConfigureScriptableObject {
public:
    using CourseList = std::shared_ptr<CoachCourseListJsonObject::Root>;

    engine::Event<const std::string&> OnSimulateSignInWithWebInvoked;
    engine::Event<const std::string&> OnSimulateTrainingCourseInvoked;
    engine::Event<bool, const std::string&> OnPlayerSignInUpdated;
    engine::Event<const Player&> OnCurrentPlayerUpdate;
    engine::Event<> OnPlayersUpdated;
    engine::Event<> OnWeeklyGoalDaysUpdated;
    engine::Event<> OnWeeklyRemainingDaysUpdated;
    engine::Event<> OnDailyGoalMinutesUpdated;
    engine::Event<> OnDailyRemainingMinutesUpdated;
    engine::Event<> OnGamePromptTimeUpdated;
    engine::Event<const engine::LocalDateTime&> OnClockSettingUpdated;
    engine::Event<const CourseList&> OnCoachCourseListFromAIUpdated;

    SystemUtility::LoginMode LoginMode = SystemUtility::LoginMode::Anonymous;
    bool IsDataRequestErrorHappened = false;
    std::vector<Player> Players;
    std::optional<GamePlayedDataJsonObject> LastGamePlayedData;
    CourseList CoachCourseListFromLocalRecommended;
    std::optional<TrainingNormJsonObject> TrainingNorm;
    // A training link that arrived before anyone chose guest mode or a player; it starts once one is chosen.
    CourseList HeldTrainingCourse;
    // Spares every later save of the day a read of the month file that holds today's mark already.
    std::optional<CompletedDayMark> TodayMarkedIn;
    // Packages kept loaded after a content download.
    std::vector<engine::content::ContentPackage> KeepAssetBundleRosurce;
    // Per label, the download that loaded its kept packages; a new list releases the previous one.
    std::map<std::string, std::shared_ptr<const engine::content::DownloadOperation>, std::less<>>
        KeepAssetBundleHandles;

    // The built-in guest, made current by the guest sign-in so that per-player data has a home.
    static Player GuestPlayer();
    // The guest's stored name and community, deciphered.
    static constexpr const char* kGuestName = "訪客";
    // An enciphered name or community as the screen shows it: deciphered, with the guest's stored
    // "訪客" in the current language (what is stored stays "訪客").
    static std::string DisplayText(const std::optional<std::string>& enciphered, const std::string& field);

    // Date stamps of the goal counters are written in this form.
    static constexpr std::string_view kDateStampPattern = "yyyy/MM/dd";
    static constexpr std::string_view kAlarmPattern = "yyyy/MM/dd/HH/mm";
    // A stored date stamp as a date: the written form, or any short date form. None when unreadable.
    static std::optional<engine::LocalDateTime> ParseDateStamp(std::string_view stamp);

    [[nodiscard]] bool IsLoginIn() const;
    void SetIsLoginIn(bool value);

    [[nodiscard]] bool IsFirstPlay() const;
    void SetIsFirstPlay(bool value);

    // None when no account is stored, or when the stored text is damaged (logged).
    [[nodiscard]] std::optional<AccountInfo> GetAccountInfo() const;
    // Stores the account without its password; none removes the stored account.
    void SetAccountInfo(const std::optional<AccountInfo>& value);

    [[nodiscard]] const std::optional<Player>& CurrentPlayer() const { return currentPlayer_; }
    void SetCurrentPlayer(const Player& player);
    // A new list that holds the current player (same member id and code) renews her record from it,
    // without an event: after an edit the screens that show her redraw from it. True when it changed.
    bool RenewCurrentPlayerFromPlayers();
    // Signed out: nobody is current until the next sign-in (no event).
    void ClearCurrentPlayer() { currentPlayer_.reset(); }

    [[nodiscard]] const CourseList& CoachCourseListFromAI() const { return coachCourseListFromAI_; }
    void SetCoachCourseListFromAI(CourseList list);

    // Per player. A stored stamp that no date reader accepts is logged and read as "".
    [[nodiscard]] std::string WeeklyTrainingDate() const;
    void SetWeeklyTrainingDate(std::string_view value);
    [[nodiscard]] int WeellyRemainingDays() const;
    void SetWeellyRemainingDays(int value);
    [[nodiscard]] int WeeklyGoalDays() const;
    void SetWeeklyGoalDays(int value);

    [[nodiscard]] std::string DailyTrainingDate() const;
    void SetDailyTrainingDate(std::string_view value);
    [[nodiscard]] int DailyRemainingMinutes() const;
    void SetDailyRemainingMinutes(int value);
    [[nodiscard]] int DailyGoalMinutes() const;
    void SetDailyGoalMinutes(int value);

    [[nodiscard]] float GamePromptTime() const;
    void SetGamePromptTime(float value);

    // The stored clock time; the current time to the minute when none is stored or it is damaged.
    [[nodiscard]] engine::LocalDateTime AlarmTime() const;
    void SetAlarmTime(const engine::LocalDateTime& value);

private:
    std::optional<std::string> PlayerKey(std::string_view key) const;
    std::string ReadDateStamp(std::string_view key) const;
    void WriteDateStamp(std::string_view key, std::string_view value);
    static constexpr float kMostPromptSeconds = 3600;
    // Far above any goal, far below where sums of counters overflow.
    static constexpr int kMostStoredCount = 100000;
    // The stored counter, or defaultValue when it is missing or out of 0 … kMostStoredCount.
    int ReadPlayerInt(std::string_view key, int defaultValue) const;
    bool WritePlayerInt(std::string_view key, int value);
    static std::string TodayStamp();

    std::optional<Player> currentPlayer_;
    CourseList coachCourseListFromAI_;
};
