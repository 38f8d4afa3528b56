#include "core/SystemUtility.h"

#include <gtest/gtest.h>

namespace {

struct BrainAgeCase {
    int score;
    int age;
};

TEST(SystemUtilityTest, BrainAgeFollowsThePowerCurve) {
    const BrainAgeCase cases[] = {{20, 18}, {18, 18}, {15, 19}, {10, 25}, {5, 42}, {0, 90}, {21, 17}, {40, 17}};
    for (const auto& c : cases) {
        EXPECT_EQ(SystemUtility::CalculateBrainAges(c.score), c.age) << "score " << c.score;
    }
}

TEST(SystemUtilityTest, BrainAgeOfAHugeNegativeScoreSaturates) {
    EXPECT_GT(SystemUtility::CalculateBrainAges(-1000), 1'000'000);
}

struct SizeCase {
    long long bytes;
    const char* text;
};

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

TEST(SystemUtilityTest, GenderTextsAndNumbers) {
    EXPECT_EQ(SystemUtility::GetGender(1), "男");
    EXPECT_EQ(SystemUtility::GetGender(0), "女");
    EXPECT_EQ(SystemUtility::GetGender(7), "女");
    EXPECT_EQ(SystemUtility::GetGenderNumber("男"), SystemUtility::GENDER_MAN);
    EXPECT_EQ(SystemUtility::GetGenderNumber("man"), SystemUtility::GENDER_WOMEN);
    EXPECT_EQ(SystemUtility::GetGenderNumber("男 "), SystemUtility::GENDER_WOMEN);
}

TEST(SystemUtilityTest, LengthConversionsCutTowardsZero) {
    EXPECT_EQ(SystemUtility::CentimetresToFeetInches(170), std::make_pair(5, 6));
    EXPECT_EQ(SystemUtility::CentimetresToFeetInches(0), std::make_pair(0, 0));
    EXPECT_EQ(SystemUtility::CentimetresToFeetInchesString(170), std::make_pair(std::string("5"), std::string("6")));
    EXPECT_EQ(SystemUtility::CentimetresToFeetInchesString(40000).first, "1,312");
    // 5 ft = 152.4 -> 152, 6.5 in = 16.51 -> 16
    EXPECT_EQ(SystemUtility::FeetInchesToCentimetres(5, 6.5f), 168);
    EXPECT_EQ(SystemUtility::FeetInchesToCentimetres(0, 0.0f), 0);
}

TEST(SystemUtilityTest, PerPlayerKeysOfDifferentPlayersNeverCollide) {
    using Keys = SystemUtility::PlayerPrefsKeys;
    EXPECT_EQ(Keys::ForPlayer(Keys::KEY_DAILY_GOAL_MINUTES, "1024"), "KEY_DAILY_GOAL_MINUTES_1024");
    EXPECT_EQ(Keys::ForPlayer(Keys::KEY_DAILY_GOAL_MINUTES, "7"), "KEY_DAILY_GOAL_MINUTES_7");
    EXPECT_NE(Keys::ForPlayer(Keys::KEY_DAILY_GOAL_MINUTES, "7"), Keys::ForPlayer(Keys::KEY_DAILY_GOAL_MINUTES, "70"));
    EXPECT_EQ(Keys::DontShowTipFor("TipScene"), "KEY_SHOW_TIP_TipScene");
}

} // namespace
