/*
 * Draws a whole topic during construction: the level sets the number of balloons, each gets a
 * random shape, and one is marked as the answer. All randomness goes through the Draw function in
 * a fixed order, one call per balloon and then one for the answer, so a scripted source for level
 * 1 needs four values.
 */
#include "games/bm09/TopicData.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace Games::BM09 {

namespace {

bool HasLevelRow(int level) {
    return level >= 2 && level <= 6;
}

// A draw outside [0, count) (a badly scripted one) is kept inside.
int DrawIndex(const TopicData::Draw& draw, int count) {
    // Needs a count of at least 1. With a count of 3, a draw of 5 becomes 2 and a draw of -1
    // becomes 0.
    return std::clamp(draw(0, count), 0, count - 1);
}

ShapeType AnyShape(const TopicData::Draw& draw) {
    return kAllShapeTypes[static_cast<std::size_t>(DrawIndex(draw, static_cast<int>(kAllShapeTypes.size())))];
}

} // namespace

TopicData::TopicData(int level)
    : TopicData(level, [](int min, int maxExclusive) { return engine::Random::Range(min, maxExclusive); }) {}

TopicData::TopicData(int level, const Draw& draw) : level(level) {
    Generate(draw);
}

int TopicData::BallonCountFor(int level) {
    return HasLevelRow(level) ? level + 2 : 3;
}

int TopicData::SpeedRangeIndexFor(int level) {
    return HasLevelRow(level) ? level - 1 : 0;
}

const BallonData& TopicData::_AnswerBallonData() const {
    return topicBallonDatas[static_cast<std::size_t>(answerIndex_)];
}

void TopicData::Generate(const Draw& draw) {
    const int count = BallonCountFor(level);
    // Stops one short, because the last balloon depends on the others. The count is at least 3, so
    // two or more exist when front() is read.
    for (int i = 0; i + 1 < count; ++i)
        topicBallonDatas.push_back({AnyShape(draw), false});
    const ShapeType first = topicBallonDatas.front().shapeType;
    const bool allAlike = std::all_of(topicBallonDatas.begin(), topicBallonDatas.end(),
                                      [first](const BallonData& b) { return b.shapeType == first; });
    if (allAlike) {
        // The last balloon must bring a second shape.
        std::vector<ShapeType> others;
        std::copy_if(kAllShapeTypes.begin(), kAllShapeTypes.end(), std::back_inserter(others),
                     [first](ShapeType s) { return s != first; });
        // Leaving out one of three shapes keeps two, hence the 2: after only Stars the choice is
        // Heart or Ballon.
        topicBallonDatas.push_back({others[static_cast<std::size_t>(DrawIndex(draw, 2))], false});
    } else {
        topicBallonDatas.push_back({AnyShape(draw), false});
    }
    answerIndex_ = DrawIndex(draw, count);
    topicBallonDatas[static_cast<std::size_t>(answerIndex_)].isAnswer = true;
}

} // namespace Games::BM09
