#pragma once

#include "engine/data/LocalDateTime.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The app's constants, stored-preference keys and small shared helpers. Static only.
class SystemUtility {
public:
    SystemUtility() = delete;

    enum class TrainingAbilityType {
        Reaction = 1,
        Concentration = 2,
        Coordination = 3,
        Memory = 4,
        Logic = 5,
        Cognition = 6,
    };
    enum class LoginMode { Anonymous = 0, Account = 1 };
    enum class Gender { Man = 1, Women = 0 };

    static constexpr int DEFAULT_WEEKLY_TRAINING_DAYS = 7;
    static constexpr int DEFAULT_DAILY_GOAL_MINUTES = 10;
    static constexpr int DEFAULT_GAME_PROMPT_TIME = 3;
    static constexpr int GENDER_WOMEN = 0;
    static constexpr int GENDER_MAN = 1;

    static constexpr std::string_view KEY_APP_NAME = "pellora";
    static constexpr std::string_view KEY_IN_USED_NOTIFICATION = "KEY_IN_USED_NOTIFICATION";
    static constexpr std::string_view KEY_ALARM_NOTIFICATION = "KEY_ALARM_NOTIFICATION";
    static constexpr std::string_view AssetsDownloadLabel = "PurchasedGames";

    // File names of the cached replies; nothing assigns them after start, so they are constants.
    static constexpr std::string_view CSV_LIST_OFFLINE_COURSES = "CSV_LIST_OFFLINE_COURSE";
    static constexpr std::string_view DOWNLOADED_OFFLINE_COURSES = "DOWNLOADED_OFFLINE_COURSES";
    static constexpr std::string_view COMPLETED_DATE = "COMPLETED_DATE";
    static constexpr std::string_view APP_IDENTIFIER = "APP_IDENITIFY";
    static constexpr std::string_view GET_ALL_AI_TRAINING_DAY = "GET_ALL_AI_TRAINING_DAY";

    // Data folders: the persistent data folder followed by the suffix, trailing "/" included.
    static std::string TRAINING_JSONFilePath();
    static std::string CSVFilePath();
    static std::string CSV_LIST_OFFLINE_COURSES_JSONFilePath();
    static std::string DOWNLOADED_OFFLINE_COURSES_JSONFilePath();
    static std::string TRAINING_NORM_JSONFilePath();
    static std::string COMPLETED_DATE_JSONFilePath();
    static std::string OFFLINE_PLAYER_LIST_JSONFilePath();
    static std::string APP_IDENTIFIER_JSONFilePath(); // the folder is spelled "APP_IDENITIFY"
    static std::string GET_ALL_AI_TRAINING_DAY_JSONFilePath();

    struct PlayerPrefsKeys {
        static constexpr std::string_view KEY_IS_FIRST_PLAY = "KEY_IS_FIRST_PLAY";
        static constexpr std::string_view KEY_DONT_SHOW_TIP = "KEY_SHOW_TIP";
        static constexpr std::string_view KEY_LOGIN_STATUS = "KEY_LOGIN_STATUS";
        static constexpr std::string_view KEY_ACCOUNT_INFO = "KEY_ACCOUNT_INFO";
        static constexpr std::string_view KEY_WEEKLY_TRAINING_DATE = "KEY_WEEKLY_TRAINING_DATE";
        static constexpr std::string_view KEY_WEEKLY_REMAINING_DAYS = "KEY_WEEKLY_REMAINING_DAYS";
        static constexpr std::string_view KEY_WEEKLY_GOAL_DAYS = "KEY_WEEKLY_GOAL_DAYS";
        static constexpr std::string_view KEY_DAILY_TRAINING_DATE = "KEY_DAILY_TRAINING_DATE";
        static constexpr std::string_view KEY_DAILY_REMAINING_MINUTES = "KEY_DAILY_REMAINING_MINUTES";
        static constexpr std::string_view KEY_DAILY_GOAL_MINUTES = "KEY_DAILY_GOAL_MINUTES";
        static constexpr std::string_view KEY_GAME_PROMPT_TIME = "KEY_GAME_PROMPT_TIME";
        static constexpr std::string_view KEY_ALARM_DATE_TIME = "KEY_ALARM_DATE_TIME";
        static constexpr std::string_view KEY_ANDROID_TIME_INTERVAL_NOTIFICATION_ID =
            "KEY_ANDROID_TIME_INTERVAL_NOTIFICATION_ID";
        static constexpr std::string_view KEY_ANDROID_CLANDER_NOTIFICATION_ID =
            "KEY_ANDROID_CLANDER_NOTIFICATION_ID";

        // A per-player key: the key text, "_", then the player's member_id.
        static std::string ForPlayer(std::string_view key, std::string_view memberId);
        // The do-not-show-again mark of the dialog scene sceneName; its value is the key text itself.
        static std::string DontShowTipFor(std::string_view sceneName);
    };

    // "男" for 1, "女" for every other value.
    static std::string GetGender(int gender);
    // GENDER_MAN only for exactly "男".
    static int GetGenderNumber(std::string_view gender);

    // Whole years on today's local date; one less while this year's birthday is still to come
    // (a 29 February birthday counts as come on 1 March of a common year).
    static int CalculateAge(const engine::LocalDateTime& birthdate);
    static int CalculateAge(const engine::LocalDateTime& birthdate, const engine::LocalDateTime& today);

    // Once at start-up: the screen never sleeps, 60 frames a second, no vertical sync.
    static void SystemInitialize();

    // Reachability only: true via carrier data or a local network; no request is made.
    static bool InternetConnectivity();

    // "tw", "jp" or "en" for the app's current language.
    static std::string GetLanguageTag();

    // Every date of the month at 00:00, day 1 first; empty (with an error log) for a month outside 1-12.
    static std::vector<engine::LocalDateTime> GetDates(int year, int month);

    // "1023 B", "1 KB" (whole units; the remainder is dropped), up to "TB".
    static std::string ConvertToSizeString(long long len);

    static int FeetInchesToCentimetres(int feet, float inches);
    static std::pair<int, int> CentimetresToFeetInches(int centimetres);
    // The same pair as whole numbers with group separators.
    static std::pair<std::string, std::string> CentimetresToFeetInchesString(int centimetres);

    // 17 + whole part of 1.24 ^ (20 - score), in single precision.
    static int CalculateBrainAges(int complexRadarScore);

    // Standard Base64 of the text's UTF-8 bytes, and back. Decoding throws std::invalid_argument on
    // text that is not strict Base64; bytes that are not UTF-8 become U+FFFD.
    static std::string Base64Encode(std::string_view text);
    static std::string Base64Decode(std::string_view text);

    // The data cipher, shared with the backend: AES-128-CBC, PKCS7, key and IV taken from the SHA-256
    // text of KEY_HASH_TAG, Base64 cipher text.

    // The deployment setting "cipher.tag"; never compiled in and never logged. Throws std::runtime_error
    // when the setting is empty, as every enciphered value would then be unreadable by the backend.
    static std::string KEY_HASH_TAG();
    // SHA-256 of the UTF-8 bytes as 64 lowercase hexadecimal characters.
    static std::string ComputeSha256Hash(std::string_view rawData);
    // Characters 0-15 and 16-31 of ComputeSha256Hash(rawData): the key and the IV.
    static std::pair<std::string, std::string> GetHashKeysWith(std::string_view rawData);
    static std::string QuelmarEncode(std::string_view plainText);
    // Removes backslashes, then strict Base64 and strict PKCS7; throws std::invalid_argument when either
    // check fails. Characters below 16 are dropped from the result.
    static std::string QuelmarDecode(std::string_view encodedData);
    // For names shown or used in a path: a value that is null or does not decipher gives "" and an error
    // log naming fieldName, never the value.
    static std::string QuelmarDecodeOrEmpty(const std::optional<std::string>& encodedData,
                                            std::string_view fieldName);
    // Removes every character whose code is below 16.
    static std::string DeleteUnVisibleChar(std::string_view sourceString);
};
