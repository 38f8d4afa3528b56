/*
 * Checks balloon topics on their own, without a scene. Many seeds and levels test what has to hold
 * for any topic, a table fixes the balloon count and speed row by level, and scripted draws follow
 * the choice of the last shape. TopicData draws from the engine's generator unless it is handed a
 * draw function, which is how the script gets in.
 */
#include "games/bm09/TopicData.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>

namespace {

using Games::BM09::ShapeType;
using Games::BM09::TopicData;

TEST(Bm09Topic, EveryTopicHasTheLevelsCountTwoShapesAtLeastAndOneMarkedBalloon) {
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        engine::Random::Seed(seed);
        // Levels 0, 7 and 8 lie outside the table's range of 1 to 6 and must still give a valid
        // topic.
        for (int level = 0; level <= 8; ++level) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " level " + std::to_string(level));
            const TopicData topic(level);
            ASSERT_EQ(static_cast<int>(topic.topicBallonDatas.size()), TopicData::BallonCountFor(level));
            std::set<ShapeType> shapes;
            int marked = 0;
            for (const auto& balloon : topic.topicBallonDatas) {
                shapes.insert(balloon.shapeType);
                marked += balloon.isAnswer;
            }
            // At least two shapes have to occur, or the player would have nothing to choose
            // between.
            ASSERT_GE(shapes.size(), 2u);
            ASSERT_EQ(marked, 1);
            ASSERT_TRUE(topic._AnswerBallonData().isAnswer);
        }
    }
}

TEST(Bm09Topic, CountAndSpeedRowFollowTheLevel) {
    // From 1 to 6 the count is level + 2 and the row is level - 1, so level 4 has 6 balloons and
    // row 3. Outside that range both fall back to the values of level 1.
    const struct {
        int level, balloons, speedRow;
    } cases[] = {{0, 3, 0}, {1, 3, 0}, {2, 4, 1}, {3, 5, 2}, {4, 6, 3},
                 {5, 7, 4}, {6, 8, 5}, {7, 3, 0}, {12, 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(TopicData::BallonCountFor(c.level), c.balloons);
        EXPECT_EQ(TopicData::SpeedRangeIndexFor(c.level), c.speedRow);
    }
}

TEST(Bm09Topic, AfterTwoLikeShapesTheLastIsOneOfTheOtherTwoWithEqualChance) {
    // Scripted: two hearts, then the remaining-shape pick, then the answer index.
    const struct {
        int pick;
        ShapeType last;
    } cases[] = {{0, ShapeType::Star}, {1, ShapeType::Ballon}};
    for (const auto& c : cases) {
        // The script holds exactly four draws, so a constructor that drew a fifth time would find
        // the queue empty.
        std::deque<int> draws{0, 0, c.pick, 2};
        std::vector<std::pair<int, int>> bounds;
        const TopicData topic(1, [&](int min, int max) {
            bounds.emplace_back(min, max);
            const int value = draws.front();
            draws.pop_front();
            return value;
        });
        EXPECT_EQ(topic.topicBallonDatas[2].shapeType, c.last);
        // The tops are exclusive: three shapes for the first two balloons, the two left over for
        // the last, then an index into three balloons.
        EXPECT_EQ(bounds, (std::vector<std::pair<int, int>>{{0, 3}, {0, 3}, {0, 2}, {0, 3}}));
        EXPECT_EQ(topic.answerIndex(), 2);
    }
    // Over the engine's draws both remaining shapes come up about as often.
    std::map<ShapeType, int> lasts;
    engine::Random::Seed(7);
    for (int i = 0; i < 20000; ++i) {
        const TopicData topic(1);
        const auto& b = topic.topicBallonDatas;
        // Two hearts first come up in about one topic in nine, so some 2200 of the 20000 are
        // counted, enough for the tolerance of 0.06.
        if (b[0].shapeType == ShapeType::Heart && b[1].shapeType == ShapeType::Heart) ++lasts[b[2].shapeType];
    }
    EXPECT_EQ(lasts.count(ShapeType::Heart), 0u);
    const int star = lasts[ShapeType::Star], plain = lasts[ShapeType::Ballon];
    EXPECT_NEAR(static_cast<double>(star) / (star + plain), 0.5, 0.06);
}

} // namespace
