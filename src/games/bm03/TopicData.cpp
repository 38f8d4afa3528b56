/*
 * Builds one round from a draw function passed in, so the same draws give the same round. The
 * answer is kept as a colour and not as a side, so when both hands share a colour either winner
 * gives the same answer.
 */
#include "games/bm03/TopicData.h"

#include "engine/core/Random.h"

namespace Games::BM03 {

TopicData::Draw TopicData::FromEngineRandom() {
    return [](int min, int maxExclusive) { return engine::Random::Range(min, maxExclusive); };
}

TopicData TopicData::Make(const Draw& draw) {
    TopicData topic;
    topic.leftHandSignalType = GetRandomHandSignalType(draw);
    topic.rightHandSignalType = GetRandomHandSignalType(draw);
    topic.leftHandColor = GetRandomHandSignalColorType(draw);
    topic.rightHandColor = GetRandomHandSignalColorType(draw);
    // Has to come after the four draws, because it reads both signs and both colours.
    topic.FindAnswer();
    return topic;
}

HandSignalType TopicData::GetRandomHandSignalType(const Draw& draw) {
    return static_cast<HandSignalType>(draw(0, kHandSignalTypeCount));
}

HandSignalColorType TopicData::GetRandomHandSignalColorType(const Draw& draw) {
    // The bound leaves out None: a hand always has a colour.
    return static_cast<HandSignalColorType>(draw(0, kHandColorCount));
}

bool TopicData::Beats(HandSignalType a, HandSignalType b) {
    return (a == HandSignalType::Paper && b == HandSignalType::Stone) ||
           (a == HandSignalType::Scissor && b == HandSignalType::Paper) ||
           (a == HandSignalType::Stone && b == HandSignalType::Scissor);
}

// Stone on the left against Scissor gives the left colour; Paper against Paper gives None, even
// when both hands share a colour.
void TopicData::FindAnswer() {
    if (Beats(leftHandSignalType, rightHandSignalType))
        answerColor = leftHandColor;
    else if (leftHandSignalType == rightHandSignalType)
        answerColor = HandSignalColorType::None;
    else
        answerColor = rightHandColor;
}

} // namespace Games::BM03
