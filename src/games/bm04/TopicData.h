#pragma once

#include "games/bm04/TopicSpriteData.h"

#include <functional>
#include <vector>

namespace Games::BM04 {

// One topic: a chain of one to three scales over two to four objects with different pictures. Scale
// i compares objects i and i + 1, and object i + 1 is always the heavier; the answer is the last
// object, the heaviest of all.
class TopicData {
public:
    // A whole number in [min, maxExclusive).
    using Range = std::function<int(int min, int maxExclusive)>;
    [[nodiscard]] static Range EngineRange();

    int Level = 1;
    int spriteAmount = 0;
    std::vector<int> LibraDirection;
    std::vector<TopicSpriteData> topicSpriteData;
    TopicSpriteData AnswerData;

    TopicData(int level, int spriteAmount);
    TopicData(int level, int spriteAmount, const Range& range);

    // 1 scale below level 4, 2 up to level 7, 3 from level 8 on.
    [[nodiscard]] static int LibraAmountFor(int level);
    [[nodiscard]] int libraAmount() const { return LibraAmountFor(Level); }
    [[nodiscard]] std::vector<int> GetRandomLibraDirection(const Range& range) const;
    [[nodiscard]] std::vector<TopicSpriteData> GetRandomTopicSpriteData(int libraDirection,
                                                                        const Range& range) const;
    [[nodiscard]] bool IsRight(const TopicSpriteData& choice) const {
        return choice.weight == AnswerData.weight;
    }
};

} // namespace Games::BM04
