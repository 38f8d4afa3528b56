/*
 * The topic is a pair of picture indexes, the current and the previous one, and Next shifts the
 * first into the second before drawing again. Random numbers come in through a range function, so
 * the tests use either the seeded engine generator or a fixed script.
 */
#include "games/bm02/TopicData.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

using Games::BM02::TopicData;

// Draws taken from a script, checking the bounds they were asked for.
TopicData::Range Scripted(std::deque<int>& values) {
    // The script is captured by reference: several range functions made from one deque continue
    // where the last one stopped, and the deque must outlive them all.
    return [&values](int min, int maxExclusive) {
        // An exhausted script fails the test but still returns the lower bound, because calling
        // front() on an empty deque is undefined. EXPECT is needed here, as ASSERT cannot be used
        // in a function that returns a value.
        EXPECT_FALSE(values.empty());
        const int value = values.empty() ? min : values.front();
        if (!values.empty()) values.pop_front();
        EXPECT_GE(value, min);
        EXPECT_LT(value, maxExclusive);
        return value;
    };
}

TEST(Bm02TopicData, EveryPictureIsDrawnFromItsSetAndFollowsTheOneBefore) {
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        engine::Random::Seed(seed);
        // The count starts at 1, where the sole valid index is 0 and so each pair is the same.
        for (int pictures = 1; pictures <= 7; ++pictures) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(pictures) + " pictures");
            TopicData topic(seed % 4, pictures, TopicData::EngineRange());
            ASSERT_TRUE(topic.IsSame()) << "the first picture counts as the same as the one before it";
            for (int step = 0; step < 30; ++step) {
                const int shown = topic.currentTopicIndex;
                topic.Next(TopicData::EngineRange());
                ASSERT_EQ(topic.lastTopicIndex, shown);
                ASSERT_GE(topic.currentTopicIndex, 0);
                ASSERT_LT(topic.currentTopicIndex, pictures);
            }
        }
    }
}

TEST(Bm02TopicData, SameIsRightAboutOnceInNAnswers) {
    engine::Random::Seed(7);
    const int pictures = 6, draws = 6000;
    TopicData topic(0, pictures, TopicData::EngineRange());
    int same = 0;
    for (int i = 0; i < draws; ++i) {
        topic.Next(TopicData::EngineRange());
        same += topic.IsSame();
    }
    // With 6 pictures a repeat is expected in one draw out of six, 6000 / 6 = 1000. The standard
    // deviation is about 29, so 150 is a generous margin.
    EXPECT_NEAR(same, draws / pictures, 150);
}

TEST(Bm02TopicData, AnAnswerIsRightWhenItSaysWhatThePairIs) {
    const struct {
        int first, second;
        bool answerSame, right;
    } cases[] = {{2, 2, true, true}, {2, 2, false, false}, {2, 4, false, true}, {2, 4, true, false}};
    for (const auto& c : cases) {
        // The constructor takes the first value and Next the second, so 2 then 4 leaves a
        // differing pair, for which the answer "same" is wrong.
        std::deque<int> draws{c.first, c.second};
        TopicData topic(1, 5, Scripted(draws));
        topic.Next(Scripted(draws));
        EXPECT_EQ(topic.IsRight(c.answerSame), c.right) << c.first << " then " << c.second;
    }
}

TEST(Bm02TopicData, AnEmptySetDrawsNothingAndStaysAtTheFirstIndex) {
    // With no pictures there is no valid index to draw, and the empty script would fail the test
    // if a draw were made anyway.
    std::deque<int> none;
    TopicData topic(3, 0, Scripted(none));
    topic.Next(Scripted(none));
    EXPECT_EQ(topic.currentTopicIndex, 0);
    EXPECT_TRUE(topic.IsSame());
}

} // namespace
