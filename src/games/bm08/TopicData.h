#pragma once

#include "games/bm08/ChangePosition.h"

#include <functional>
#include <string>
#include <vector>

namespace Games::BM08 {

// One topic: where the gem shows first, the swaps in playing order (gem swaps with decoys between
// them that never touch the gem's chest) and the chest that holds the gem at the end.
class TopicData {
public:
    // The whole-number draw in [min, maxExclusive), reversed bounds swapped; tests script it.
    using Draw = std::function<int(int min, int maxExclusive)>;

    int level = 1;
    std::vector<ChangePosition> treasureChestPath;
    int diamondStartIndex = 0;
    int diamondEndIndex = 0;
    std::vector<int> chestIndex;

    // Draws the topic with the engine's random source.
    TopicData(int level, int minChange, int maxChange, int chestAmount);
    TopicData(int level, int minChange, int maxChange, int chestAmount, const Draw& draw);

    [[nodiscard]] int GemSwapCount() const;
    // The path as JSON, for the log.
    [[nodiscard]] std::string PathJson() const;

private:
    void DrawGemSwaps(int minChange, int maxChange, const Draw& draw);
    void DrawDecoys(int maxChange, const Draw& draw);
};

} // namespace Games::BM08
