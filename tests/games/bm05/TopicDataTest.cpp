#include "games/bm05/TopicData.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>

namespace {

using Games::BM05::ColorType;
using Games::BM05::ColorTypeName;
using Games::BM05::TopicData;
using enum ColorType;

bool Contains(const std::vector<ColorType>& colors, ColorType color) {
    return std::find(colors.begin(), colors.end(), color) != colors.end();
}

class QuietLog : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEchoToStderr(false); }
    void TearDown() override { engine::Log::SetEchoToStderr(true); }
};

using TopicDataTest = QuietLog;

TEST_F(TopicDataTest, EveryDrawnTopicIsFairOverManySeeds) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        engine::Random::Seed(seed);
        for (int level = 0; level <= 12; ++level) {
            const TopicData topic(level);
            SCOPED_TRACE("seed " + std::to_string(seed) + " level " + std::to_string(level));
            ASSERT_EQ(static_cast<int>(topic.answerButtonDatas.size()),
                      TopicData::AnswerButtonAmountFor(level));
            ASSERT_TRUE(topic.boardType == 0 || topic.boardType == 1);
            std::set<ColorType> pigments;
            std::set<std::string> words;
            int namingTheInk = 0;
            for (const auto& button : topic.answerButtonDatas) {
                pigments.insert(button.backColor);
                words.insert(button.word);
                namingTheInk += button.word == ColorTypeName(topic.topicBoardData.wordColor);
                ASSERT_FALSE(Contains(TopicData::ConflictsOf(button.backColor), button.wordColor))
                    << ColorTypeName(button.wordColor) << " on " << ColorTypeName(button.backColor);
                ASSERT_TRUE(topic.IsRight(button) == (button.word == topic.AnswerWord()));
            }
            ASSERT_EQ(pigments.size(), topic.answerButtonDatas.size());
            ASSERT_EQ(words.size(), topic.answerButtonDatas.size());
            ASSERT_EQ(namingTheInk, 1);
        }
    }
}

TEST_F(TopicDataTest, TheButtonCountFollowsTheLevel) {
    const std::pair<int, int> cases[] = {{0, 4}, {1, 4}, {3, 4},  {4, 5},  {6, 5}, {7, 6},
                                         {8, 6}, {9, 7}, {10, 7}, {11, 7}, {25, 7}};
    for (const auto& [level, buttons] : cases)
        EXPECT_EQ(TopicData::AnswerButtonAmountFor(level), buttons) << level;
}

TEST_F(TopicDataTest, ConflictFilterKeepsValueOrder) {
    const TopicData topic(1);
    const std::vector<ColorType> left{紅, 橙, 綠, 白};
    const struct {
        ColorType pigment;
        std::vector<ColorType> inks;
    } cases[] = {
        {紅, {綠, 白}},             // red keeps only what is left
        {橙, {黃, 綠, 藍, 白, 黑}}, // every other pigment takes all seven
        {黃, {綠, 藍, 黑}},
        {綠, {紅, 橙, 黃, 白, 黑}},
        {藍, {紅, 橙, 黃, 白, 黑}},
        {白, {紅, 橙, 黃, 綠, 藍, 黑}},
        {黑, {紅, 橙, 黃, 綠, 藍, 白}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(topic.FilterConflictColors(c.pigment, left), c.inks) << ColorTypeName(c.pigment);
}

// Seven buttons with the red pigment made last, after the others took every ink readable on red.
TEST_F(TopicDataTest, ARedPigmentWithNoInkLeftDrawsAsTheOthersDo) {
    std::deque<int> script{0, 0, 0,  // board ink 紅, board word 紅, board picture 0
                           1, 0,     // 橙 pigment, ink 黃
                           1, 0, 0,  // 黃 pigment, ink 綠, word 橙
                           1, 3, 0,  // 綠 pigment, ink 白, word 黃
                           1, 4, 0,  // 藍 pigment, ink 黑, word 綠
                           1, 4, 0,  // 白 pigment, ink 藍, word 藍
                           1, 0, 0,  // 黑 pigment, ink 紅, word 白
                           0, 2, 0}; // 紅 pigment: no ink left, the third of 黃 綠 藍 白 黑; word 黑
    TopicData::Draws draws{[&script](int, int) {
                               const int next = script.front();
                               script.pop_front();
                               return next;
                           },
                           [] { return 0; }};
    const TopicData topic(9, draws);
    EXPECT_TRUE(script.empty());
    ASSERT_EQ(topic.answerButtonDatas.size(), 7u);
    const auto& red = topic.answerButtonDatas.back();
    EXPECT_EQ(red.backColor, 紅);
    EXPECT_EQ(red.wordColor, 藍);
    EXPECT_EQ(red.word, "黑");
    EXPECT_EQ(topic.answerButtonDatas.front().word, "紅");
    // Only 橙 was left for the red pigment, and red cannot carry it.
    EXPECT_EQ(topic.answerWordRemainColor, std::vector<ColorType>{橙});
}

TEST_F(TopicDataTest, TheShuffleOrdersButtonsByTheirKeysAndKeepsTiesInOrder) {
    std::deque<int> keys{30, 10, 10, 20};
    TopicData::Draws draws{[](int min, int) { return min; },
                           [&keys] {
                               const int key = keys.front();
                               keys.pop_front();
                               return key;
                           }};
    const TopicData topic(1, draws);
    // Made in order: 紅 (the answer), 橙, 黃, 綠; keys 30, 10, 10, 20.
    std::vector<ColorType> pigments;
    for (const auto& button : topic.answerButtonDatas)
        pigments.push_back(button.backColor);
    EXPECT_EQ(pigments, (std::vector<ColorType>{橙, 黃, 綠, 紅}));
}

} // namespace
