/*
 * Checks the making of questions and the placing of their boards without loading a scene. Seeding
 * the engine's random numbers makes each of the 200 rounds repeatable, so a failure can be
 * replayed from the seed and level in its message. One test compares the generated kinds and
 * counts with a table, the other hands the generated boards to the placement and measures the
 * positions it leaves in them.
 */
#include "games/bm18/BoardPlacement.h"
#include "games/bm18/TopicData.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using namespace Games::BM18;

TEST(Bm18Topic, OverManySeedsTheAnswerIsStrictlyTheMostFrequentAndNeverSlides) {
    // Per level: kinds, answer boards, boards of the other kinds in order (before the kinds' shuffle).
    const struct {
        // Level 3, for example, has three kinds: 5 answer boards and 2 + 1 others, 8 boards in
        // all.
        int kinds, answers;
        std::vector<int> others;
    } table[] = {{2, 3, {2}},          {2, 4, {2}},
                 {3, 5, {2, 1}},       {3, 6, {2, 2}},
                 {4, 7, {2, 2, 1}},    {4, 7, {3, 3, 2}},
                 {4, 8, {3, 3, 3}},    {5, 8, {3, 3, 3, 2}},
                 {5, 9, {3, 3, 3, 2}}, {6, 9, {3, 2, 2, 2, 2}}};
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        engine::Random::Seed(seed);
        for (int level = 1; level <= 10; ++level) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " level " << level);
            const auto& row = table[level - 1];
            const TopicData topic(level, 60, 90);
            ASSERT_EQ(topic.topicFruitTypes.size(), static_cast<std::size_t>(row.kinds));
            // A set drops duplicates, so equal sizes mean that no kind is listed twice.
            EXPECT_EQ(std::set<FruitType>(topic.topicFruitTypes.begin(), topic.topicFruitTypes.end()).size(),
                      topic.topicFruitTypes.size());
            ASSERT_EQ(topic.topicFruitDatas.size(),
                      static_cast<std::size_t>(TopicData::levelBoardAmounts[level - 1]));
            EXPECT_EQ(topic.CountOf(topic.answerFruitType), row.answers);
            std::vector<int> others;
            for (auto fruit : topic.topicFruitTypes)
                if (fruit != topic.answerFruitType) {
                    others.push_back(topic.CountOf(fruit));
                    EXPECT_LT(others.back(), row.answers);
                }
            // Compared place by place, in the order of topicFruitTypes with the answer left out.
            EXPECT_EQ(others, row.others);
            int sliding = 0;
            for (const auto& board : topic.topicFruitDatas) {
                EXPECT_TRUE(board.layer >= 0 && board.layer < TopicData::kLayerCount);
                if (!board.movement) continue;
                ++sliding;
                EXPECT_NE(board.fruitType, topic.answerFruitType);
            }
            EXPECT_EQ(sliding, TopicData::levelMovementAmount[level - 1]);
        }
    }
}

TEST(Bm18Topic, PlacementEndsAndKeepsEveryBoardClearOfTheOthersAndOfTheSlidingLanes) {
    // The game's board area (1948 by 1010) less half a front board at each edge.
    const BoardPlacement::Sizes sizes{160, 204};
    // Board centres may lie from -894 to 894 across and from -425 to 425 up and down, which keeps
    // whole front boards inside the area.
    const engine::Rect area{-974 + 80, -505 + 80, 1948 - 160, 1010 - 160};
    int kept = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        engine::Random::Seed(seed);
        // Levels 9 and 10 are the fullest, with twenty boards each.
        for (int level : {5, 8, 9, 10}) {
            TopicData topic(level, 60, 90);
            const bool keeps = BoardPlacement::Place(topic.topicFruitDatas, area, sizes);
            kept += keeps;
            EXPECT_TRUE(keeps) << "seed " << seed << " level " << level;
            EXPECT_TRUE(BoardPlacement::KeepsSpacing(topic.topicFruitDatas, sizes));
            for (const auto& board : topic.topicFruitDatas) {
                // A sliding board travels this far to both sides, so its whole lane has to fit in
                // the area, not just its starting point.
                const float reach = board.movement ? sizes.moveOffset : 0;
                EXPECT_GE(board.initialPosition.x - reach, area.xMin() - 0.01f);
                EXPECT_LE(board.initialPosition.x + reach, area.xMax() + 0.01f);
                EXPECT_TRUE(board.initialPosition.y >= area.yMin() && board.initialPosition.y <= area.yMax());
            }
        }
    }
    // 200 seeds times 4 levels: no placement gave up on the spacing.
    EXPECT_EQ(kept, 800);
}

} // namespace
