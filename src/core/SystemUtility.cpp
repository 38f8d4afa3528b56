/*
 * Gathers helpers that keep no state of their own; what varies comes from the engine's settings,
 * paths, clock and language. The cipher functions form one chain: the tag from the settings is
 * hashed, the digest is cut into key and IV, and both directions derive that pair anew on each
 * call. Decoding ends by repairing and filtering the text, so callers get valid UTF-8. Its
 * failures travel as exceptions until QuelmarDecodeOrEmpty turns them into an empty string and a
 * log entry.
 */
#include "core/SystemUtility.h"

#include "engine/core/Log.h"
#include "engine/crypto/Aes128Cbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Sha256.h"
#include "engine/i18n/Localization.h"
#include "engine/net/Reachability.h"
#include "engine/platform/DisplaySettings.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace {

constexpr float kCentimetresPerInch = 2.54f;
constexpr int kInchesPerFoot = 12;

std::string GroupThousands(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 gets one with six
        // left and one with three left, giving 1,234,567. The sign is not counted, which keeps
        // -123456 from becoming -,123,456.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return value < 0 ? "-" + grouped : grouped;
}

// Truncation towards zero that saturates instead of overflowing.
int TruncateToInt(float value) {
    // Written as a negation so that NaN, which fails the comparison, returns here and does not
    // reach the cast, where it would be undefined.
    if (!(value > static_cast<float>(INT_MIN))) return INT_MIN;
    // As a float INT_MAX rounds up to 2147483648, so whatever passes this test fits an int once
    // cut.
    if (!(value < static_cast<float>(INT_MAX))) return INT_MAX;
    return static_cast<int>(value);
}

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 sequence at the start of bytes, or 0 when it is not one.
std::size_t WellFormedSequenceLength(std::string_view bytes, std::size_t& validPrefix) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    // Even a bad first byte counts as one byte to skip, so ToValidUtf8 moves forward on each pass.
    // The caller must pass at least one byte.
    validPrefix = 1;
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    // C0 and C1 could only start overlong forms of ASCII, so they are refused in the last branch,
    // like stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;  // no overlong forms
        if (lead == 0xED) high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F; // nothing above U+10FFFF
    } else {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= bytes.size()) return 0;
        const unsigned char next = byte(i);
        const bool inRange = i == 1 ? (next >= low && next <= high) : (next >= 0x80 && next <= 0xBF);
        if (!inRange) return 0;
        // On failure this holds the bytes that were still good: for E2 82 41 it is 2, so one mark
        // replaces E2 82 and the 41, a letter A, is read afresh.
        validPrefix = i + 1;
    }
    return length;
}

// Decoded bytes become text the rest of the app can rely on: each broken sequence is one U+FFFD.
std::string ToValidUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        std::size_t validPrefix = 0;
        const std::size_t length = WellFormedSequenceLength(bytes, validPrefix);
        if (length > 0) {
            text.append(bytes.substr(0, length));
            bytes.remove_prefix(length);
        } else {
            text.append(kReplacementCharacter);
            bytes.remove_prefix(validPrefix);
        }
    }
    return text;
}

engine::Bytes DecodeBase64OrThrow(std::string_view text) {
    auto bytes = engine::Base64::Decode(text);
    if (!bytes) throw std::invalid_argument("不是有效的 Base64 文字");
    return std::move(*bytes);
}

struct CipherKeys {
    engine::Aes128Cbc::Block key;
    engine::Aes128Cbc::Block iv;
};

CipherKeys DeriveCipherKeys() {
    const auto [keyText, ivText] = SystemUtility::GetHashKeysWith(SystemUtility::KEY_HASH_TAG());
    // Both are 16 hexadecimal characters, so the blocks always exist.
    return {*engine::Aes128Cbc::BlockFrom(keyText), *engine::Aes128Cbc::BlockFrom(ivText)};
}

std::string DataFolderWith(std::string_view suffix) {
    std::string folder = engine::Paths::DataFolder().generic_string();
    // The suffixes begin with a slash, so the folder's own trailing ones go first: /data/ with
    // /CSV/ gives /data/CSV/ without a double slash.
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    return folder + std::string(suffix);
}

} // namespace

std::string SystemUtility::TRAINING_JSONFilePath() {
    return DataFolderWith("/TRAINING/");
}
std::string SystemUtility::CSVFilePath() {
    return DataFolderWith("/CSV/");
}
std::string SystemUtility::CSV_LIST_OFFLINE_COURSES_JSONFilePath() {
    return DataFolderWith("/CSV_LIST_OFFLINE_COURSES/");
}
std::string SystemUtility::DOWNLOADED_OFFLINE_COURSES_JSONFilePath() {
    return DataFolderWith("/DOWNLOADED_OFFLINE_COURSES/");
}
std::string SystemUtility::TRAINING_NORM_JSONFilePath() {
    return DataFolderWith("/TRAINING_NORM/");
}
std::string SystemUtility::COMPLETED_DATE_JSONFilePath() {
    return DataFolderWith("/COMPLETED_DATE/");
}
std::string SystemUtility::OFFLINE_PLAYER_LIST_JSONFilePath() {
    return DataFolderWith("/OFFLINE_PLAYER_LIST/");
}
std::string SystemUtility::APP_IDENTIFIER_JSONFilePath() {
    return DataFolderWith("/APP_IDENITIFY/");
}
std::string SystemUtility::GET_ALL_AI_TRAINING_DAY_JSONFilePath() {
    return DataFolderWith("/GET_ALL_AI_TRAINING_DAY/");
}

std::string SystemUtility::PlayerPrefsKeys::ForPlayer(std::string_view key, std::string_view memberId) {
    std::string result(key);
    result += '_';
    result += memberId;
    return result;
}

std::string SystemUtility::PlayerPrefsKeys::DontShowTipFor(std::string_view sceneName) {
    // The scene name takes the place of the member id: a scene called Lobby gets
    // KEY_SHOW_TIP_Lobby. The stored prefix lacks the DONT of the constant's name.
    return ForPlayer(KEY_DONT_SHOW_TIP, sceneName);
}

std::string SystemUtility::GetGender(int gender) {
    return gender == GENDER_MAN ? "男" : "女";
}

int SystemUtility::GetGenderNumber(std::string_view gender) {
    return gender == "男" ? GENDER_MAN : GENDER_WOMEN;
}

int SystemUtility::CalculateAge(const engine::LocalDateTime& birthdate) {
    return CalculateAge(birthdate, engine::LocalDateTime::FromTimePoint(engine::Time::Now()));
}

int SystemUtility::CalculateAge(const engine::LocalDateTime& birthdate, const engine::LocalDateTime& today) {
    int age = today.year - birthdate.year;
    // Today moved back by age years; a 29 February falls back to the 28th in a common year.
    const int year = today.year - age;
    // With today on 29 February 2024 and a birth in 2001 the day becomes 28, so a birthday on 28
    // February counts as come (23) and one on 1 March does not (22).
    const int day = std::min(today.day, engine::LocalDateTime::DaysInMonth(year, today.month));
    const engine::LocalDateTime sameDayThen{year, today.month, day};
    // For a birth on 29 February 2004, 28 February 2023 is compared as 28 February 2004 and gives
    // 18, while 1 March 2023 gives 19.
    if (birthdate.Date() > sameDayThen) --age;
    return age;
}

void SystemUtility::SystemInitialize() {
    engine::DisplaySettings::SetSleepTimeout(engine::DisplaySettings::kNeverSleep);
    engine::DisplaySettings::SetTargetFrameRate(60);
    engine::DisplaySettings::SetVSyncCount(0);
}

bool SystemUtility::InternetConnectivity() {
    return engine::net::Reachability::Current() != engine::net::NetworkReachability::NotReachable;
}

std::string SystemUtility::GetLanguageTag() {
    return engine::Localization::LanguageTag();
}

std::vector<engine::LocalDateTime> SystemUtility::GetDates(int year, int month) {
    if (month < 1 || month > 12) {
        engine::Log::Error("GetDates: 月份超出範圍 " + std::to_string(month));
        return {};
    }
    std::vector<engine::LocalDateTime> dates;
    const int days = engine::LocalDateTime::DaysInMonth(year, month);
    dates.reserve(static_cast<std::size_t>(days));
    for (int day = 1; day <= days; ++day)
        dates.push_back({year, month, day});
    return dates;
}

std::string SystemUtility::ConvertToSizeString(long long len) {
    static constexpr std::array<std::string_view, 5> kUnits{"B", "KB", "MB", "GB", "TB"};
    std::size_t unit = 0;
    // Each integer division drops the remainder, so 1536 becomes 1 KB and 1048575 becomes 1023 KB.
    // The second condition stops at TB, where the number may exceed 1023; a negative length stays
    // in B.
    while (len >= 1024 && unit + 1 < kUnits.size()) {
        len /= 1024;
        ++unit;
    }
    return std::to_string(len) + " " + std::string(kUnits[unit]);
}

int SystemUtility::FeetInchesToCentimetres(int feet, float inches) {
    const float feetPart = static_cast<float>(feet * kInchesPerFoot) * kCentimetresPerInch;
    // Each part is cut on its own: 5 feet 7 inches gives 152 (from 152.4) plus 17 (from 17.78), so
    // 169, where cutting the sum would give 170.
    return TruncateToInt(feetPart) + TruncateToInt(inches * kCentimetresPerInch);
}

std::pair<int, int> SystemUtility::CentimetresToFeetInches(int centimetres) {
    const float feet =
        static_cast<float>(centimetres) / kCentimetresPerInch / static_cast<float>(kInchesPerFoot);
    const int wholeFeet = TruncateToInt(feet);
    // The fraction of a foot becomes the inches, cut and not rounded: 170 cm is about 5.577 feet,
    // which leaves 0.577 feet or 6.9 inches, so the result is 5 and 6.
    const float remainder = feet - static_cast<float>(wholeFeet);
    return {wholeFeet, TruncateToInt(remainder * static_cast<float>(kInchesPerFoot))};
}

std::pair<std::string, std::string> SystemUtility::CentimetresToFeetInchesString(int centimetres) {
    const auto [feet, inches] = CentimetresToFeetInches(centimetres);
    return {GroupThousands(feet), GroupThousands(inches)};
}

int SystemUtility::CalculateBrainAges(int complexRadarScore) {
    // Single-precision base and result, computed through double as the platform's float power does.
    const float power =
        static_cast<float>(std::pow(static_cast<double>(1.24f), static_cast<double>(20 - complexRadarScore)));
    // The power falls as the score rises: score 20 gives 1 and an age of 18, score 10 gives about
    // 8.59 and an age of 25, and above 20 the power is below 1, so the age stays at 17.
    const int whole = TruncateToInt(power);
    // A very low score can make TruncateToInt return INT_MAX, and adding 17 to that would
    // overflow.
    return whole > INT_MAX - 17 ? INT_MAX : whole + 17;
}

std::string SystemUtility::Base64Encode(std::string_view text) {
    return engine::Base64::Encode(text);
}

std::string SystemUtility::Base64Decode(std::string_view text) {
    const auto bytes = DecodeBase64OrThrow(text);
    return ToValidUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string SystemUtility::KEY_HASH_TAG() {
    std::string tag = engine::Settings::GetString("cipher.tag");
    if (tag.empty()) throw std::runtime_error("資料加密標籤未設定 (cipher.tag)");
    return tag;
}

std::string SystemUtility::ComputeSha256Hash(std::string_view rawData) {
    return engine::Sha256::Hex(rawData);
}

std::pair<std::string, std::string> SystemUtility::GetHashKeysWith(std::string_view rawData) {
    const std::string digest = ComputeSha256Hash(rawData);
    // The digest has 64 characters, so both cuts are full length; its second half is not used.
    return {digest.substr(0, 16), digest.substr(16, 16)};
}

std::string SystemUtility::QuelmarEncode(std::string_view plainText) {
    const CipherKeys keys = DeriveCipherKeys();
    return engine::Base64::Encode(engine::Aes128Cbc::Encrypt(keys.key, keys.iv, plainText));
}

std::string SystemUtility::QuelmarDecode(std::string_view encodedData) {
    std::string base64(encodedData);
    // Base64 has no backslash in its alphabet, so strict decoding would refuse one, as in the \/
    // that JSON permits for a slash.
    std::erase(base64, '\\');
    const engine::Bytes cipherBytes = DecodeBase64OrThrow(base64);
    const CipherKeys keys = DeriveCipherKeys();
    const auto plainBytes = engine::Aes128Cbc::Decrypt(keys.key, keys.iv, cipherBytes);
    if (!plainBytes) throw std::invalid_argument("密文長度或填充錯誤");
    // This is a view into plainBytes, which must stay alive until ToValidUtf8 has copied the text.
    const std::string_view plain(reinterpret_cast<const char*>(plainBytes->data()), plainBytes->size());
    return DeleteUnVisibleChar(ToValidUtf8(plain));
}

std::string SystemUtility::QuelmarDecodeOrEmpty(const std::optional<std::string>& encodedData,
                                                std::string_view fieldName) {
    if (!encodedData) {
        engine::Log::Error("資料解密失敗，欄位 " + std::string(fieldName) + "：沒有值");
        return {};
    }
    // Catching std::exception also covers the std::runtime_error for an empty cipher tag, so that
    // case too gives an empty string and shows only in the log.
    try {
        return QuelmarDecode(*encodedData);
    } catch (const std::exception& error) {
        engine::Log::Error("資料解密失敗，欄位 " + std::string(fieldName) + "：" + error.what());
        return {};
    }
}

std::string SystemUtility::DeleteUnVisibleChar(std::string_view sourceString) {
    // Bytes below 16 never occur inside a multi-byte UTF-8 sequence, so bytes and characters agree.
    std::string visible;
    visible.reserve(sourceString.size());
    // The cast matters where char is signed: bytes of multi-byte characters are negative there and
    // would fail the test. Tabs and line breaks (9, 10, 13) are removed too, while codes 16 to 31
    // stay.
    std::copy_if(sourceString.begin(), sourceString.end(), std::back_inserter(visible),
                 [](char c) { return static_cast<unsigned char>(c) >= 16; });
    return visible;
}
