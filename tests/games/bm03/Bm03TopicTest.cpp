/*
 * Checks the hand-sign topic model and the placing of answer buttons. Topics are either filled in
 * field by field and solved with FindAnswer, or produced by TopicData::Make from a range function
 * the caller passes in, which lets a test script or record the draws. The seeded tests draw from
 * the shared engine::Random instead, so they reseed it before each run.
 */
#include "games/bm03/Bm03GameUIHandler.h"
#include "games/bm03/TopicData.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace {

using namespace Games::BM03;
using S = HandSignalType;
using C = HandSignalColorType;

TEST(Bm03Topic, TheWinningHandsColourOrTheTieIsTheAnswer) {
    const struct {
        S left, right;
        C leftColor, rightColor, answer;
    } cases[] = {
        {S::Paper, S::Stone, C::Green, C::Yellow, C::Green},
        {S::Scissor, S::Paper, C::Orange, C::Green, C::Orange},
        {S::Stone, S::Scissor, C::LightBlue, C::Green, C::LightBlue},
        {S::Stone, S::Paper, C::Green, C::Yellow, C::Yellow},
        {S::Paper, S::Scissor, C::Green, C::Orange, C::Orange},
        {S::Scissor, S::Stone, C::Green, C::LightBlue, C::LightBlue},
        {S::Paper, S::Paper, C::Green, C::Yellow, C::None},
        {S::Stone, S::Stone, C::Orange, C::Orange, C::None},
        {S::Scissor, S::Paper, C::Yellow, C::Yellow, C::Yellow},
        {S::Paper, S::Scissor, C::Yellow, C::Yellow, C::Yellow},
    };
    for (const auto& c : cases) {
        TopicData topic{c.left, c.right, c.leftColor, c.rightColor, C::None};
        topic.FindAnswer();
        EXPECT_EQ(topic.answerColor, c.answer)
            << static_cast<int>(c.left) << " vs " << static_cast<int>(c.right);
    }
}

TEST(Bm03Topic, DrawsSignsThenColoursAndNeverDrawsTheTieAsAColour) {
    // The values feed four draws in order: left sign 1 (Scissor), right sign 0 (Paper), left
    // colour 3 (Yellow), right colour 2. Scissor beats Paper, so the answer is the left hand's
    // Yellow.
    std::deque<int> script{1, 0, 3, 2};
    std::vector<int> bounds;
    const auto topic = TopicData::Make([&](int, int max) {
        bounds.push_back(max);
        const int value = script.front();
        script.pop_front();
        return value;
    });
    EXPECT_EQ(bounds, (std::vector<int>{3, 3, 4, 4}));
    EXPECT_EQ(topic.leftHandSignalType, S::Scissor);
    EXPECT_EQ(topic.rightHandSignalType, S::Paper);
    EXPECT_EQ(topic.leftHandColor, C::Yellow);
    EXPECT_EQ(topic.answerColor, C::Yellow);
}

TEST(Bm03Topic, OverManySeedsTopicsAreSoundAndEveryAnswerOccurs) {
    int answers[5] = {};
    for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
        engine::Random::Seed(seed);
        const auto topic = TopicData::Make(TopicData::FromEngineRandom());
        ASSERT_NE(topic.leftHandColor, C::None);
        ASSERT_NE(topic.rightHandColor, C::None);
        const bool tie = topic.leftHandSignalType == topic.rightHandSignalType;
        ASSERT_EQ(topic.answerColor == C::None, tie) << seed;
        if (!tie) {
            ASSERT_TRUE(topic.answerColor == topic.leftHandColor || topic.answerColor == topic.rightHandColor)
                << seed;
        }
        ++answers[AnswerIndex(topic.answerColor)];
    }
    // With even draws a tie takes about a third of the 2000 topics, 667, and each of the four
    // colours a quarter of the rest, 333, so a floor of 200 leaves room for chance.
    for (int count : answers)
        EXPECT_GT(count, 200);
}

TEST(Bm03Topic, ButtonsTakeDistinctPlacesDrawnFromThoseLeft) {
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        engine::Random::Seed(seed);
        for (std::size_t places : {4u, 6u}) {
            auto taken = Bm03GameUIHandler::DrawPlaces(
                4, places, [](int a, int b) { return engine::Random::Range(a, b); });
            ASSERT_EQ(taken.size(), 4u);
            // Sorting puts equal places side by side for adjacent_find and the largest last, so
            // one comparison bounds them all.
            std::sort(taken.begin(), taken.end());
            ASSERT_EQ(std::adjacent_find(taken.begin(), taken.end()), taken.end());
            ASSERT_LT(taken.back(), places);
        }
    }
    // Each draw is over the places still free, so the exclusive bound falls by one per button, and
    // with four places for four buttons the last draw has a single choice.
    std::vector<int> bounds;
    (void)Bm03GameUIHandler::DrawPlaces(4, 4, [&](int, int max) {
        bounds.push_back(max);
        return 0;
    });
    EXPECT_EQ(bounds, (std::vector<int>{4, 3, 2, 1}));
}

} // namespace
