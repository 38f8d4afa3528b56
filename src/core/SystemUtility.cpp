#include "core/SystemUtility.h"

#include <array>
#include <climits>
#include <cmath>

namespace {

constexpr float kCentimetresPerInch = 2.54f;
constexpr int kInchesPerFoot = 12;

std::string GroupThousands(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return value < 0 ? "-" + grouped : grouped;
}

// Truncation towards zero that saturates instead of overflowing.
int TruncateToInt(float value) {
    if (!(value > static_cast<float>(INT_MIN))) return INT_MIN;
    if (!(value < static_cast<float>(INT_MAX))) return INT_MAX;
    return static_cast<int>(value);
}

} // namespace

std::string SystemUtility::PlayerPrefsKeys::ForPlayer(std::string_view key, std::string_view memberId) {
    std::string result(key);
    result += '_';
    result += memberId;
    return result;
}

std::string SystemUtility::PlayerPrefsKeys::DontShowTipFor(std::string_view sceneName) {
    return ForPlayer(KEY_DONT_SHOW_TIP, sceneName);
}

std::string SystemUtility::GetGender(int gender) { return gender == GENDER_MAN ? "男" : "女"; }

int SystemUtility::GetGenderNumber(std::string_view gender) {
    return gender == "男" ? GENDER_MAN : GENDER_WOMEN;
}

std::string SystemUtility::ConvertToSizeString(long long len) {
    static constexpr std::array<std::string_view, 5> kUnits{"B", "KB", "MB", "GB", "TB"};
    std::size_t unit = 0;
    while (len >= 1024 && unit + 1 < kUnits.size()) {
        len /= 1024;
        ++unit;
    }
    return std::to_string(len) + " " + std::string(kUnits[unit]);
}

int SystemUtility::FeetInchesToCentimetres(int feet, float inches) {
    const float feetPart = static_cast<float>(feet * kInchesPerFoot) * kCentimetresPerInch;
    return TruncateToInt(feetPart) + TruncateToInt(inches * kCentimetresPerInch);
}

std::pair<int, int> SystemUtility::CentimetresToFeetInches(int centimetres) {
    const float feet = static_cast<float>(centimetres) / kCentimetresPerInch / static_cast<float>(kInchesPerFoot);
    const int wholeFeet = TruncateToInt(feet);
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
    const int whole = TruncateToInt(power);
    return whole > INT_MAX - 17 ? INT_MAX : whole + 17;
}
