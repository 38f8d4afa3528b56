#include "core/PlayerConfigureScriptableObject.h"

#include "engine/i18n/Localization.h"

#include "engine/core/Log.h"
#include "engine/data/JsonRecord.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>

using engine::StoredPreferences;
using Keys = SystemUtility::PlayerPrefsKeys;

std::string PlayerConfigureScriptableObject::DisplayText(const std::optional<std::string>& enciphered,
                                                         const std::string& field) {
    std::string text = SystemUtility::QuelmarDecodeOrEmpty(enciphered, field);
    if (text == kGuestName) return engine::Localization::GetOr("Common", "KEY_GUEST_NAME", kGuestName);
    return text;
}

Player PlayerConfigureScriptableObject::GuestPlayer() {
    const std::string guestName = SystemUtility::QuelmarEncode(kGuestName);
    Player guest;
    guest.account = "";
    guest.area_name = guestName;
    guest.member_code = "";
    guest.name = guestName;
    guest.member_id = "0";
    guest.birthday = "";
    guest.sex = "0";
    guest.height = "";
    guest.weight = "";
    guest.fraction = "";
    guest.area_member_id = "";
    return guest;
}

std::optional<engine::LocalDateTime> PlayerConfigureScriptableObject::ParseDateStamp(std::string_view stamp) {
    if (auto exact = engine::DateFormat::Parse(stamp, kDateStampPattern)) return exact;
    return engine::DateFormat::ParseLenient(stamp);
}

bool PlayerConfigureScriptableObject::IsLoginIn() const {
    return StoredPreferences::GetInt(Keys::KEY_LOGIN_STATUS, 0) != 0;
}

void PlayerConfigureScriptableObject::SetIsLoginIn(bool value) {
    StoredPreferences::SetInt(Keys::KEY_LOGIN_STATUS, value ? 1 : 0);
    OnPlayerSignInUpdated.Raise(value, "");
}

bool PlayerConfigureScriptableObject::IsFirstPlay() const {
    return StoredPreferences::GetInt(Keys::KEY_IS_FIRST_PLAY, 1) != 0;
}

void PlayerConfigureScriptableObject::SetIsFirstPlay(bool value) {
    StoredPreferences::SetInt(Keys::KEY_IS_FIRST_PLAY, value ? 1 : 0);
}

std::optional<AccountInfo> PlayerConfigureScriptableObject::GetAccountInfo() const {
    const std::string text = StoredPreferences::GetString(Keys::KEY_ACCOUNT_INFO, "");
    if (text.empty()) return std::nullopt;
    auto parsed = engine::json::ParseWithError<AccountInfo>(text);
    if (!parsed) {
        // The text holds the account, so it stays out of the log.
        engine::Log::Error("儲存的帳號資料損壞，視為未登入帳號");
        return std::nullopt;
    }
    return parsed.value->WithoutPassword();
}

void PlayerConfigureScriptableObject::SetAccountInfo(const std::optional<AccountInfo>& value) {
    if (!value) {
        StoredPreferences::SetString(Keys::KEY_ACCOUNT_INFO, "");
        return;
    }
    StoredPreferences::SetString(Keys::KEY_ACCOUNT_INFO, engine::json::ToJsonText(value->WithoutPassword()));
}

void PlayerConfigureScriptableObject::SetCurrentPlayer(const Player& player) {
    currentPlayer_ = player;
    OnCurrentPlayerUpdate.Raise(*currentPlayer_);
}

bool PlayerConfigureScriptableObject::RenewCurrentPlayerFromPlayers() {
    if (!currentPlayer_ || !currentPlayer_->member_id || !currentPlayer_->member_code) return false;
    const auto found = std::find_if(Players.begin(), Players.end(), [this](const Player& player) {
        return player.member_id == currentPlayer_->member_id &&
               player.member_code == currentPlayer_->member_code;
    });
    if (found == Players.end()) return false;
    if (engine::json::ToJsonText(*found) == engine::json::ToJsonText(*currentPlayer_)) return false;
    currentPlayer_ = *found;
    return true;
}

void PlayerConfigureScriptableObject::SetCoachCourseListFromAI(CourseList list) {
    coachCourseListFromAI_ = std::move(list);
    OnCoachCourseListFromAIUpdated.Raise(coachCourseListFromAI_);
}

std::string PlayerConfigureScriptableObject::WeeklyTrainingDate() const {
    return ReadDateStamp(Keys::KEY_WEEKLY_TRAINING_DATE);
}

void PlayerConfigureScriptableObject::SetWeeklyTrainingDate(std::string_view value) {
    WriteDateStamp(Keys::KEY_WEEKLY_TRAINING_DATE, value);
}

int PlayerConfigureScriptableObject::WeellyRemainingDays() const {
    return ReadPlayerInt(Keys::KEY_WEEKLY_REMAINING_DAYS, 0);
}

void PlayerConfigureScriptableObject::SetWeellyRemainingDays(int value) {
    if (!PlayerKey(Keys::KEY_WEEKLY_REMAINING_DAYS)) return;
    SetWeeklyTrainingDate(TodayStamp());
    WritePlayerInt(Keys::KEY_WEEKLY_REMAINING_DAYS, value);
    OnWeeklyRemainingDaysUpdated.Raise();
}

int PlayerConfigureScriptableObject::WeeklyGoalDays() const {
    return ReadPlayerInt(Keys::KEY_WEEKLY_GOAL_DAYS, SystemUtility::DEFAULT_WEEKLY_TRAINING_DAYS);
}

void PlayerConfigureScriptableObject::SetWeeklyGoalDays(int value) {
    if (!WritePlayerInt(Keys::KEY_WEEKLY_GOAL_DAYS, value)) return;
    SetWeellyRemainingDays(value);
    OnWeeklyGoalDaysUpdated.Raise();
}

std::string PlayerConfigureScriptableObject::DailyTrainingDate() const {
    return ReadDateStamp(Keys::KEY_DAILY_TRAINING_DATE);
}

void PlayerConfigureScriptableObject::SetDailyTrainingDate(std::string_view value) {
    WriteDateStamp(Keys::KEY_DAILY_TRAINING_DATE, value);
}

int PlayerConfigureScriptableObject::DailyRemainingMinutes() const {
    return ReadPlayerInt(Keys::KEY_DAILY_REMAINING_MINUTES, 0);
}

void PlayerConfigureScriptableObject::SetDailyRemainingMinutes(int value) {
    if (!PlayerKey(Keys::KEY_DAILY_REMAINING_MINUTES)) return;
    SetDailyTrainingDate(TodayStamp());
    WritePlayerInt(Keys::KEY_DAILY_REMAINING_MINUTES, value);
    OnDailyRemainingMinutesUpdated.Raise();
}

int PlayerConfigureScriptableObject::DailyGoalMinutes() const {
    return ReadPlayerInt(Keys::KEY_DAILY_GOAL_MINUTES, SystemUtility::DEFAULT_DAILY_GOAL_MINUTES);
}

void PlayerConfigureScriptableObject::SetDailyGoalMinutes(int value) {
    if (!WritePlayerInt(Keys::KEY_DAILY_GOAL_MINUTES, value)) return;
    SetDailyRemainingMinutes(value);
    OnDailyGoalMinutesUpdated.Raise();
}

float PlayerConfigureScriptableObject::GamePromptTime() const {
    const auto defaultSeconds = static_cast<float>(SystemUtility::DEFAULT_GAME_PROMPT_TIME);
    const float stored = StoredPreferences::GetFloat(Keys::KEY_GAME_PROMPT_TIME, defaultSeconds);
    // Seconds of a hint's delay; a value beyond an hour cannot be a setting and does not fit the waits.
    if (std::isfinite(stored) && stored >= 0 && stored <= kMostPromptSeconds) return stored;
    engine::Log::Error("儲存的提示時間損壞，改用預設值");
    return defaultSeconds;
}

void PlayerConfigureScriptableObject::SetGamePromptTime(float value) {
    StoredPreferences::SetFloat(Keys::KEY_GAME_PROMPT_TIME, value);
    OnGamePromptTimeUpdated.Raise();
}

engine::LocalDateTime PlayerConfigureScriptableObject::AlarmTime() const {
    const std::string text = StoredPreferences::GetString(Keys::KEY_ALARM_DATE_TIME, "");
    if (!text.empty()) {
        if (auto stored = engine::DateFormat::Parse(text, kAlarmPattern)) return *stored;
        engine::Log::Error("儲存的提醒時間損壞，改用現在時間：" + text);
    }
    engine::LocalDateTime now = engine::LocalDateTime::FromTimePoint(engine::Time::Now());
    now.second = 0;
    return now;
}

void PlayerConfigureScriptableObject::SetAlarmTime(const engine::LocalDateTime& value) {
    StoredPreferences::SetString(Keys::KEY_ALARM_DATE_TIME, engine::DateFormat::Format(value, kAlarmPattern));
    OnClockSettingUpdated.Raise(value);
}

std::optional<std::string> PlayerConfigureScriptableObject::PlayerKey(std::string_view key) const {
    if (!currentPlayer_) {
        engine::Log::Error("沒有目前的玩家，無法使用玩家設定 " + std::string(key));
        return std::nullopt;
    }
    return Keys::ForPlayer(key, currentPlayer_->member_id.value_or(""));
}

std::string PlayerConfigureScriptableObject::ReadDateStamp(std::string_view key) const {
    const auto playerKey = PlayerKey(key);
    if (!playerKey) return "";
    std::string stamp = StoredPreferences::GetString(*playerKey, "");
    if (stamp.empty() || ParseDateStamp(stamp)) return stamp;
    engine::Log::Error("儲存的日期損壞，視為沒有日期：" + *playerKey + " = " + stamp);
    return "";
}

void PlayerConfigureScriptableObject::WriteDateStamp(std::string_view key, std::string_view value) {
    if (const auto playerKey = PlayerKey(key)) StoredPreferences::SetString(*playerKey, value);
}

int PlayerConfigureScriptableObject::ReadPlayerInt(std::string_view key, int defaultValue) const {
    const auto playerKey = PlayerKey(key);
    if (!playerKey) return defaultValue;
    const int stored = StoredPreferences::GetInt(*playerKey, defaultValue);
    // Every stored counter is a count of days or minutes; anything else (a hostile INT_MIN) would
    // overflow the sums that the screens make of it.
    if (stored >= 0 && stored <= kMostStoredCount) return stored;
    engine::Log::Error("儲存的數值損壞，改用預設值：" + *playerKey);
    return defaultValue;
}

bool PlayerConfigureScriptableObject::WritePlayerInt(std::string_view key, int value) {
    const auto playerKey = PlayerKey(key);
    if (playerKey) StoredPreferences::SetInt(*playerKey, value);
    return playerKey.has_value();
}

std::string PlayerConfigureScriptableObject::TodayStamp() {
    return engine::DateFormat::Format(engine::LocalDateTime::FromTimePoint(engine::Time::Now()),
                                      kDateStampPattern);
}
