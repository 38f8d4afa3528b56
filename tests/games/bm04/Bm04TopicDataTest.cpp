/*
 * Checks the scales topic as plain data, without loading a scene. A topic is a chain of objects in
 * which each scale compares two neighbours, so n scales need n + 1 objects and the last one is the
 * answer. Construction draws from the shared engine::Random, which is why the sweeps seed it
 * first; DrawAmounts takes its range function as an argument.
 */
#include "games/bm04/Bm04GameEffectHandler.h"
#include "games/bm04/TopicData.h"

#include "support/LogCapture.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Games::BM04::Bm04GameEffectHandler;
using Games::BM04::TopicData;

class Bm04TopicData : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEchoToStderr(false); }
    void TearDown() override { engine::Log::SetEchoToStderr(true); }
};

TEST_F(Bm04TopicData, EveryTopicIsAChainEndingAtItsAnswerOverManySeeds) {
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
        engine::Random::Seed(seed);
        for (int level = 1; level <= 12; ++level) {
            // Three scales show four objects, so 4 pictures is the tightest supply that still
            // allows a different picture for each, and 5 leaves one spare.
            for (int pictures : {4, 5}) {
                SCOPED_TRACE("seed " + std::to_string(seed) + " level " + std::to_string(level));
                const TopicData topic(level, pictures);
                const int n = topic.libraAmount();
                ASSERT_EQ(static_cast<int>(topic.LibraDirection.size()), n);
                const int d = topic.LibraDirection.front();
                ASSERT_TRUE(d == 0 || d == 1);
                for (int direction : topic.LibraDirection)
                    ASSERT_EQ(direction, d);
                ASSERT_EQ(static_cast<int>(topic.topicSpriteData.size()), n + 1);
                std::set<int> shown;
                for (int k = 0; k <= n; ++k) {
                    const auto& object = topic.topicSpriteData[static_cast<std::size_t>(k)];
                    // For three scales the weights run 0, 1, 2, 3 in direction 0 and 4, 3, 2, 1 in
                    // direction 1. The answer is the last object in both.
                    ASSERT_EQ(object.weight, d == 0 ? k : n + 1 - k);
                    ASSERT_GE(object.spriteIndex, 0);
                    ASSERT_LT(object.spriteIndex, pictures);
                    shown.insert(object.spriteIndex);
                }
                ASSERT_EQ(static_cast<int>(shown.size()), n + 1) << "all objects show different pictures";
                ASSERT_EQ(topic.AnswerData, topic.topicSpriteData.back());
                // Comparing addresses ties the check to the position: IsRight must accept the last
                // object and reject the others.
                for (const auto& object : topic.topicSpriteData)
                    ASSERT_EQ(topic.IsRight(object), &object == &topic.topicSpriteData.back());
            }
        }
    }
}

TEST_F(Bm04TopicData, TheNumberOfScalesFollowsTheLevel) {
    // The pairs sit on both sides of each step: 3 and 4, 7 and 8. Level 0 still gets one scale,
    // and levels past 10 stay at three.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {3, 1}, {4, 2}, {7, 2}, {8, 3}, {10, 3}, {14, 3}};
    for (const auto& [level, scales] : cases)
        EXPECT_EQ(TopicData::LibraAmountFor(level), scales) << level;
}

TEST_F(Bm04TopicData, ObjectsSortHeavierFirst) {
    // The two objects carry different pictures, so the result 0 for equal weights shows that the
    // picture plays no part in the order.
    const struct { int a, b, compare; } cases[] = {{3, 1, -1}, {1, 3, 1}, {2, 2, 0}};
    for (const auto& c : cases)
        EXPECT_EQ((Games::BM04::TopicSpriteData{c.a, 0}.CompareTo({c.b, 1})), c.compare);
}

TEST_F(Bm04TopicData, TheSinkingPanNeverHoldsMoreCopiesThanTheOther) {
    engine::Random::Seed(11);
    std::set<std::pair<int, int>> seen;
    const auto range = [](int min, int maxExclusive) { return engine::Random::Range(min, maxExclusive); };
    for (int i = 0; i < 400; ++i) {
        const auto [light, heavier] = Bm04GameEffectHandler::DrawAmounts(range);
        ASSERT_TRUE(light == 1 || light == 2);
        ASSERT_GE(heavier, 1);
        ASSERT_LE(heavier, light);
        seen.insert({light, heavier});
    }
    // Exact equality proves two things at once: each permitted pair turns up within 400 draws, and
    // no other pair does.
    EXPECT_EQ(seen, (std::set<std::pair<int, int>>{{1, 1}, {2, 1}, {2, 2}}));
}

TEST_F(Bm04TopicData, TooFewPicturesRepeatPicturesInsteadOfFailing) {
    support::LogCapture log;
    // Level 8 needs four pictures. With 2 the indexes must repeat within 0 and 1; with 0 the bound
    // becomes 1, so index 0 is still accepted although there is no picture for it.
    for (int pictures : {0, 2}) {
        const TopicData topic(8, pictures);
        ASSERT_EQ(topic.topicSpriteData.size(), 4u);
        for (const auto& object : topic.topicSpriteData)
            EXPECT_LT(object.spriteIndex, std::max(pictures, 1));
    }
    EXPECT_TRUE(log.HasError("天秤圖片"));
}

} // namespace
