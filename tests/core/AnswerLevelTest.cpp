/*
 * Clears a level holding three answers and expects difficulty 0 and an empty list at the same
 * address.
 */
#include "core/AnswerLevel.h"

#include <gtest/gtest.h>

TEST(AnswerLevelTest, ClearResetsDifficultyAndEmptiesTheSameList) {
    AnswerLevel level;
    level.difficulty = 3;
    level.answerElementList = {{1, true, 0.5f, 10}, {2, false, 1.5f, 0}, {3, true, 0.8f, 10}};
    const auto* list = &level.answerElementList;

    level.Clear();

    EXPECT_EQ(level.difficulty, 0);
    EXPECT_TRUE(level.answerElementList.empty());
    EXPECT_EQ(&level.answerElementList, list);
}
