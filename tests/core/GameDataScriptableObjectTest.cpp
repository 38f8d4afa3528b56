/*
 * Checks what GameDataScriptableObject derives from the answers in ans_level, and how its settings
 * and training start are initialised. The tests fill ans_level by hand, one entry per difficulty
 * with its answers in order. Those that need no clock use the plain object, while the training
 * start is checked on the engine fixture, whose time moves with the frames.
 */
#include "core/GameDataScriptableObject.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

// A wrong answer scores 0 whatever is passed.
AnswerElement Answer(bool correct, float seconds, int score = 0) {
    return AnswerElement{0, correct, seconds, correct ? score : 0};
}

// Difficulty 1: right 1.5 s, wrong, right 0.75 s; difficulty 2: right 1.25 s.
GameDataScriptableObject TwoLevelSession() {
    GameDataScriptableObject game;
    game.ans_level.push_back({1, {Answer(true, 1.5f, 10), Answer(false, 2.0f), Answer(true, 0.75f, 10)}});
    game.ans_level.push_back({2, {Answer(true, 1.25f, 20)}});
    return game;
}

TEST(GameDataScriptableObjectTest, CombineStringsOfTheTwoLevelSession) {
    const auto game = TwoLevelSession();
    // Each level adds "difficulty, right answers" with nothing between levels, so "1, 2" and "2,
    // 1" join to "1, 22, 1". The times work alike, one pair per right answer; the wrong answer's
    // 2.0 s is left out.
    EXPECT_EQ(game.GetAnsLevelCombineString(), "1, 22, 1");
    EXPECT_EQ(game.GetAnsTimeCombineString(), "1, 1.51, 0.752, 1.25");
    EXPECT_EQ(game.GerFraction(), 40);
    EXPECT_EQ(game.GetTotalTopicCount(), 4);
    EXPECT_EQ(game.GetTotalAnswerCorrectCount(), 3);
    EXPECT_EQ(game.GetDifficulty(), 2);
}

TEST(GameDataScriptableObjectTest, AllWrongAnswersGiveZeroCountsAndNoTimes) {
    GameDataScriptableObject game;
    game.ans_level.push_back({3, {Answer(false, 1.0f), Answer(false, 2.5f)}});
    // The level is still listed with its zero, while the times, which cover right answers alone,
    // are empty.
    EXPECT_EQ(game.GetAnsLevelCombineString(), "3, 0");
    EXPECT_EQ(game.GetAnsTimeCombineString(), "");
    EXPECT_EQ(game.GerFraction(), 0);
    EXPECT_EQ(game.GetTotalAnswerCorrectCount(), 0);
}

TEST(GameDataScriptableObjectTest, WithoutLevelsTheDifficultyIsTheMaximumAndTheTextsAreEmpty) {
    GameDataScriptableObject game;
    // Has no influence: without levels the result is maxDifficulty, which starts at 10.
    game.difficultyLevel = 4;
    EXPECT_EQ(game.GetDifficulty(), 10);
    game.maxDifficulty = 7;
    EXPECT_EQ(game.GetDifficulty(), 7);
    EXPECT_EQ(game.GetAnsLevelCombineString(), "");
    EXPECT_EQ(game.GetAnsTimeCombineString(), "");
    EXPECT_EQ(game.GetTotalTopicCount(), 0);
}

TEST(GameDataScriptableObjectTest, LimitTimeIsTheLengthInSeconds) {
    GameDataScriptableObject game;
    game.timeLevel = 3;
    EXPECT_EQ(game.limitTime(), std::chrono::seconds(180));
}

struct SettingsCase {
    bool isAIRecommended;
    int expectedTime;
    int expectedDifficulty;
};

TEST(GameDataScriptableObjectTest, InitializeGameSettingsKeepsACourseItemsValues) {
    // A recommended item keeps its 5 and 4; otherwise the defaults 3 and 2 overwrite them.
    const SettingsCase cases[] = {{true, 5, 4}, {false, 3, 2}};
    for (const auto& c : cases) {
        GameDataScriptableObject game;
        game.defaulTime = 3;
        game.defaulDifficulty = 2;
        game.timeLevel = 5;
        game.difficultyLevel = 4;
        game.IsAIRecommended = c.isAIRecommended;
        game.InitializeGameSettings();
        EXPECT_EQ(game.timeLevel, c.expectedTime) << "course item " << c.isAIRecommended;
        EXPECT_EQ(game.difficultyLevel, c.expectedDifficulty) << "course item " << c.isAIRecommended;
    }
}

class GameDataTrainingTest : public support::EngineFixture {};

TEST_F(GameDataTrainingTest, InitializeGameTrainingDataEmptiesTheLevelsAndMovesTheStart) {
    auto game = TwoLevelSession();
    game.InitializeGameTrainingData();
    const auto first = game.training_date;
    EXPECT_TRUE(game.ans_level.empty());
    EXPECT_EQ(first, FixedNow());
    game.ans_level.push_back({1, {Answer(true, 1.0f, 10)}});
    // Lets the fixture's time pass, so that the second start is later than the first.
    RunFrames(3);
    game.InitializeGameTrainingData();
    EXPECT_TRUE(game.ans_level.empty());
    EXPECT_GT(game.training_date, first);
}

} // namespace
