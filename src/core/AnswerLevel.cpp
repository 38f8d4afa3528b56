/*
 * Puts a level back to difficulty zero without answers, ready for reuse.
 */
#include "core/AnswerLevel.h"

void AnswerLevel::Clear() {
    difficulty = 0;
    answerElementList.clear();
}
