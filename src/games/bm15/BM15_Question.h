#pragma once

#include <string>

namespace Games::BM15 {

// One question of the bank: an expression shown on a ball and its value. AnswerNumber, the digit that
// makes five, is set when the question is drawn; TopicPrefabIndex names the ball that carries it.
struct BM15_Question {
    int Level = 0;
    std::string Question;
    int RealValue = 0;
    int AnswerNumber = 0;
    int TopicPrefabIndex = -1;

    // A copy for a new ball: everything but the ball.
    [[nodiscard]] static BM15_Question CopyOf(const BM15_Question& other) {
        BM15_Question copy = other;
        copy.TopicPrefabIndex = -1;
        return copy;
    }
};

} // namespace Games::BM15
