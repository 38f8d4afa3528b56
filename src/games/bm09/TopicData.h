#pragma once

#include "games/bm09/BallonData.h"

#include <functional>
#include <vector>

namespace Games::BM09 {

// One topic: the balloons of the level, at least two shapes among them, exactly one marked.
class TopicData {
public:
    // The whole-number draw in [min, maxExclusive); tests script it.
    using Draw = std::function<int(int min, int maxExclusive)>;

    int level = 1;
    std::vector<BallonData> topicBallonDatas;

    // Draws the topic with the engine's random source.
    explicit TopicData(int level);
    TopicData(int level, const Draw& draw);

    [[nodiscard]] const BallonData& _AnswerBallonData() const;
    [[nodiscard]] int answerIndex() const { return answerIndex_; }

    // 3 balloons at level 1 and at any level outside 2-6, one more per level from 2 (4) to 6 (8).
    [[nodiscard]] static int BallonCountFor(int level);
    // The speed-range row of a level (0 for level 1): levels outside 2-6 use level 1's.
    [[nodiscard]] static int SpeedRangeIndexFor(int level);

private:
    void Generate(const Draw& draw);

    int answerIndex_ = 0;
};

} // namespace Games::BM09
