#include "games/bm02/TopicData.h"

#include "engine/core/Random.h"

namespace Games::BM02 {

TopicData::Range TopicData::EngineRange() {
    return [](int min, int maxExclusive) { return engine::Random::Range(min, maxExclusive); };
}

TopicData::TopicData(int type, int count, const Range& range) : topicType(type), pictureCount(count) {
    currentTopicIndex = lastTopicIndex = GetNewRandomTopicIndex(range);
}

int TopicData::GetNewRandomTopicIndex(const Range& range) const {
    // An empty set has no picture to draw; index 0 shows nothing rather than failing.
    return pictureCount > 0 ? range(0, pictureCount) : 0;
}

void TopicData::Next(const Range& range) {
    lastTopicIndex = currentTopicIndex;
    currentTopicIndex = GetNewRandomTopicIndex(range);
}

} // namespace Games::BM02
