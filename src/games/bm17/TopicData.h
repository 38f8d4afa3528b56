#pragma once

#include "games/bm17/TileData.h"

#include <cstddef>
#include <vector>

namespace Games::BM17 {

// One deal: the pairs and confuse tiles of a level, in dealing order.
class TopicData {
public:
    static constexpr int kTopLevel = 10;
    // Pairs and confuse tiles per level.
    static const std::vector<int> totalPairList;
    static const std::vector<int> totalConfuseTileList;

    int level = 1;
    int pairTileAmount = 0;
    int confuseTileAmount = 0;
    std::vector<TileData> topicTileList;

    // Deals at level from the faces available.
    TopicData(int level, int pairTileAmount, int confuseTileAmount);

    // The row of a level in the tables; levels outside 1-10 use the nearest row.
    [[nodiscard]] static std::size_t TableIndex(int level);
    [[nodiscard]] bool HasPairLeft() const;
    // Takes out both tiles of a found pair.
    void RemovePair(const TileData& tile);

private:
    void CreateTopicData();
};

} // namespace Games::BM17
