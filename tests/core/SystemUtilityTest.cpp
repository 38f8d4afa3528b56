/*
 * Checks SystemUtility's calculations and lookups mostly through small tables of input and
 * expected result, with rows placed on either side of each boundary. The tests that depend on the
 * clock, data folder, locale or network state override a process-wide setting, call the helper,
 * and reset the setting as their last step. That reset matters because the tests have no fixture
 * and later ones in the same process would otherwise see the override.
 */
#include "core/SystemUtility.h"

#include "engine/i18n/Localization.h"
#include "engine/net/Reachability.h"
#include "engine/storage/Paths.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace {

struct BrainAgeCase {
    int score;
    int age;
};

// The expected ages follow 17 + cut(1.24 ^ (20 - score)). Score 10 gives 1.24 ^ 10 = 8.59, so 25;
// score 0 gives 73.86, so 90. Above 20 the power falls below 1 and is cut to 0, which makes 17 the
// lowest age.
TEST(SystemUtilityTest, BrainAgeFollowsThePowerCurve) {
    const BrainAgeCase cases[] = {{20, 18}, {18, 18}, {15, 19}, {10, 25},
                                  {5, 42},  {0, 90},  {21, 17}, {40, 17}};
    for (const auto& c : cases) {
        EXPECT_EQ(SystemUtility::CalculateBrainAges(c.score), c.age) << "score " << c.score;
    }
}

// Here the power is 1.24 ^ 1020, far beyond the range of int. Converting such a double directly is
// undefined behaviour in C++, so the value has to be limited first; the test asks only for a large
// positive result.
TEST(SystemUtilityTest, BrainAgeOfAHugeNegativeScoreSaturates) {
    EXPECT_GT(SystemUtility::CalculateBrainAges(-1000), 1'000'000);
}

struct SizeCase {
    long long bytes;
    const char* text;
};

// The value is divided by 1024 for as long as a larger unit exists, and each remainder is lost, so
// 1536 bytes read as 1 KB. TB is the last unit, which is why 2048 TB is not carried further. The
// LL suffixes keep the products from overflowing int.
TEST(SystemUtilityTest, SizeTextDropsTheRemainderOfEachUnit) {
    const SizeCase cases[] = {
        {0, "0 B"},
        {1023, "1023 B"},
        {1024, "1 KB"},
        {1536, "1 KB"},
        {5LL * 1024 * 1024, "5 MB"},
        {3LL * 1024 * 1024 * 1024 + 5, "3 GB"},
        {2048LL * 1024 * 1024 * 1024 * 1024, "2048 TB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SystemUtility::ConvertToSizeString(c.bytes), c.text) << c.bytes;
    }
}

// Only the number 1 and the exact text 男 mean a man. Other input falls to the second value without
// an error, even 男 with a trailing space.
TEST(SystemUtilityTest, GenderTextsAndNumbers) {
    EXPECT_EQ(SystemUtility::GetGender(1), "男");
    EXPECT_EQ(SystemUtility::GetGender(0), "女");
    EXPECT_EQ(SystemUtility::GetGender(7), "女");
    EXPECT_EQ(SystemUtility::GetGenderNumber("男"), SystemUtility::GENDER_MAN);
    EXPECT_EQ(SystemUtility::GetGenderNumber("man"), SystemUtility::GENDER_WOMEN);
    EXPECT_EQ(SystemUtility::GetGenderNumber("男 "), SystemUtility::GENDER_WOMEN);
}

TEST(SystemUtilityTest, LengthConversionsCutTowardsZero) {
    // 170 cm is 66.93 inches: 5 feet with 6.93 left over, cut to 6 rather than rounded to 7.
    EXPECT_EQ(SystemUtility::CentimetresToFeetInches(170), std::make_pair(5, 6));
    EXPECT_EQ(SystemUtility::CentimetresToFeetInches(0), std::make_pair(0, 0));
    EXPECT_EQ(SystemUtility::CentimetresToFeetInchesString(170),
              std::make_pair(std::string("5"), std::string("6")));
    // The text form groups thousands: 40000 / 30.48 = 1312.3 feet becomes `1,312`.
    EXPECT_EQ(SystemUtility::CentimetresToFeetInchesString(40000).first, "1,312");
    // 5 ft = 152.4 -> 152, 6.5 in = 16.51 -> 16
    EXPECT_EQ(SystemUtility::FeetInchesToCentimetres(5, 6.5f), 168);
    EXPECT_EQ(SystemUtility::FeetInchesToCentimetres(0, 0.0f), 0);
}

// The id follows the base key after an underscore and ends the text, so players 7 and 70 get
// different keys although one id begins with the other.
TEST(SystemUtilityTest, PerPlayerKeysOfDifferentPlayersNeverCollide) {
    using Keys = SystemUtility::PlayerPrefsKeys;
    EXPECT_EQ(Keys::ForPlayer(Keys::KEY_DAILY_GOAL_MINUTES, "1024"), "KEY_DAILY_GOAL_MINUTES_1024");
    EXPECT_EQ(Keys::ForPlayer(Keys::KEY_DAILY_GOAL_MINUTES, "7"), "KEY_DAILY_GOAL_MINUTES_7");
    EXPECT_NE(Keys::ForPlayer(Keys::KEY_DAILY_GOAL_MINUTES, "7"),
              Keys::ForPlayer(Keys::KEY_DAILY_GOAL_MINUTES, "70"));
    EXPECT_EQ(Keys::DontShowTipFor("TipScene"), "KEY_SHOW_TIP_TipScene");
}

struct AgeCase {
    engine::LocalDateTime birth;
    engine::LocalDateTime today;
    int age;
};

// Month and day decide, not elapsed time. A birthday on 29 February comes on 1 March in a common
// year: 22 on 28 February 2023, 23 the day after. The time of day is ignored, so someone born at
// 23:59:59 is already 76 at midnight on the birthday.
TEST(SystemUtilityTest, AgeCountsABirthdayOnlyOnceItHasCome) {
    const AgeCase cases[] = {
        {{2000, 2, 29}, {2023, 2, 28}, 22},
        {{2000, 2, 29}, {2023, 3, 1}, 23},
        {{2000, 2, 29}, {2024, 2, 29}, 24},
        {{2000, 2, 29}, {2024, 2, 28}, 23},
        {{2001, 2, 28}, {2024, 2, 29}, 23},
        {{2000, 3, 1}, {2024, 2, 29}, 23},
        {{1950, 6, 15, 23, 59, 59}, {2026, 6, 15, 0, 0, 0}, 76},
        {{1950, 6, 16}, {2026, 6, 15, 23, 0, 0}, 75},
        {{2026, 3, 15}, {2026, 3, 15}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SystemUtility::CalculateAge(c.birth, c.today), c.age)
            << c.birth.year << "-" << c.birth.month << "-" << c.birth.day << " on " << c.today.year << "-"
            << c.today.month << "-" << c.today.day;
    }
}

TEST(SystemUtilityTest, AgeWithoutADayIsCountedOnTheWallClocksLocalDate) {
    engine::Time::SetNow(engine::LocalDateTime{2023, 2, 28, 12, 0, 0}.ToTimePoint());
    EXPECT_EQ(SystemUtility::CalculateAge({2000, 2, 29}), 22);
    // Thirty seconds past local midnight, a time zone ahead of UTC still has 28 February in UTC.
    // Taking the date from UTC there would give 22.
    engine::Time::SetNow(engine::LocalDateTime{2023, 3, 1, 0, 0, 30}.ToTimePoint());
    EXPECT_EQ(SystemUtility::CalculateAge({2000, 2, 29}), 23);
    engine::Time::ResetNow();
}

TEST(SystemUtilityTest, DatesOfAMonthRunFromDayOneAtMidnight) {
    const auto february = SystemUtility::GetDates(2024, 2);
    // The size is asserted first because front and back are undefined on an empty vector.
    ASSERT_EQ(february.size(), 29u);
    EXPECT_EQ(february.front(), (engine::LocalDateTime{2024, 2, 1}));
    EXPECT_EQ(february.back(), (engine::LocalDateTime{2024, 2, 29}));
    EXPECT_EQ(SystemUtility::GetDates(2023, 2).size(), 28u);
    EXPECT_EQ(SystemUtility::GetDates(2026, 12).size(), 31u);
    // A month outside the calendar gives an empty list instead of an exception.
    EXPECT_TRUE(SystemUtility::GetDates(2026, 13).empty());
}

// The first folder ends in a slash and the second does not, yet both must give exactly one slash
// before the suffix.
TEST(SystemUtilityTest, DataFoldersAreTheDataFolderWithTheirSuffix) {
    engine::Paths::SetDataFolder("/tmp/pellora-data/");
    EXPECT_EQ(SystemUtility::TRAINING_JSONFilePath(), "/tmp/pellora-data/TRAINING/");
    EXPECT_EQ(SystemUtility::CSVFilePath(), "/tmp/pellora-data/CSV/");
    EXPECT_EQ(SystemUtility::CSV_LIST_OFFLINE_COURSES_JSONFilePath(),
              "/tmp/pellora-data/CSV_LIST_OFFLINE_COURSES/");
    EXPECT_EQ(SystemUtility::DOWNLOADED_OFFLINE_COURSES_JSONFilePath(),
              "/tmp/pellora-data/DOWNLOADED_OFFLINE_COURSES/");
    EXPECT_EQ(SystemUtility::TRAINING_NORM_JSONFilePath(), "/tmp/pellora-data/TRAINING_NORM/");
    EXPECT_EQ(SystemUtility::COMPLETED_DATE_JSONFilePath(), "/tmp/pellora-data/COMPLETED_DATE/");
    EXPECT_EQ(SystemUtility::OFFLINE_PLAYER_LIST_JSONFilePath(), "/tmp/pellora-data/OFFLINE_PLAYER_LIST/");
    EXPECT_EQ(SystemUtility::APP_IDENTIFIER_JSONFilePath(), "/tmp/pellora-data/APP_IDENITIFY/");
    EXPECT_EQ(SystemUtility::GET_ALL_AI_TRAINING_DAY_JSONFilePath(),
              "/tmp/pellora-data/GET_ALL_AI_TRAINING_DAY/");

    // Changing the folder after the paths have been read shows that they are built on each call
    // and not kept from the first one.
    engine::Paths::SetDataFolder("/srv/other");
    EXPECT_EQ(SystemUtility::TRAINING_JSONFilePath(), "/srv/other/TRAINING/");
    engine::Paths::Reset();
}

// The tags are not simply the locale's language part: `ja` becomes `jp`, and `zh-TW` becomes `tw`.
TEST(SystemUtilityTest, LanguageTagFollowsTheCurrentLocale) {
    const struct {
        const char* locale;
        const char* tag;
    } cases[] = {{"en", "en"}, {"ja", "jp"}, {"zh-TW", "tw"}};
    for (const auto& c : cases) {
        // If the locale were refused, the tag would still describe the previous one, so the test
        // stops here.
        ASSERT_TRUE(engine::Localization::SetLocale(c.locale));
        EXPECT_EQ(SystemUtility::GetLanguageTag(), c.tag) << c.locale;
    }
    engine::Localization::Reset();
}

TEST(SystemUtilityTest, InternetConnectivityMeansCarrierOrLocalNetwork) {
    using engine::net::NetworkReachability;
    using engine::net::Reachability;
    const struct {
        NetworkReachability reachability;
        bool online;
    } cases[] = {{NetworkReachability::NotReachable, false},
                 {NetworkReachability::ReachableViaCarrierDataNetwork, true},
                 {NetworkReachability::ReachableViaLocalAreaNetwork, true}};
    for (const auto& c : cases) {
        Reachability::SetOverride(c.reachability);
        EXPECT_EQ(SystemUtility::InternetConnectivity(), c.online) << static_cast<int>(c.reachability);
    }
    // An empty optional removes the override.
    Reachability::SetOverride(std::nullopt);
}

} // namespace
