/*
 * Chooses among seven picture lists by topic type and logs each result before BM02's handler shows
 * it.
 */
#include "games/bm13/Bm13GameEffectHandler.h"

#include "engine/core/Log.h"

namespace Games::BM13 {

// The argument counts from 0 but the list names from 1: 1 gives type2Topics, 6 gives type7Topics.
const std::vector<BM02::TopicPicture>& Bm13GameEffectHandler::TopicsOf(int topicType) const {
    switch (topicType) {
    case 1:
        return type2Topics;
    case 2:
        return type3Topics;
    case 3:
        return type4Topics;
    case 4:
        return type5Topics;
    case 5:
        return type6Topics;
    case 6:
        return type7Topics;
    default:
        return type1Topics;
    }
}

void Bm13GameEffectHandler::ShowAnswerResult(bool isCorrect, int addScore) {
    engine::Log::Warning(isCorrect ? "True" : "False");
    Bm02GameEffectHandler::ShowAnswerResult(isCorrect, addScore);
}

} // namespace Games::BM13
