/*
 * Deals the tiles of one level. The constructor looks up how many pairs and confuse tiles the
 * level has, draws distinct faces for each kind and mixes them into topicTileList. As pairs are
 * found, RemovePair shortens that list until HasPairLeft reports false.
 */
#include "games/bm17/TopicData.h"

#include "framework/games/GuidOrder.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace Games::BM17 {

// Entry 0 is level 1. Level 7 has 7 pairs and 1 confuse tile, 7 * 2 + 1 = 15 tiles; level 10 has 8
// * 2 + 4 = 20. Both tables need kTopLevel entries, as one index reads both.
const std::vector<int> TopicData::totalPairList{2, 3, 4, 5, 6, 6, 7, 7, 8, 8};
const std::vector<int> TopicData::totalConfuseTileList{0, 0, 0, 0, 0, 1, 1, 2, 3, 4};

namespace {

// The first count of the indexes 0 .. available - 1 in GUID order.
std::vector<int> DrawFaces(int count, int available, const char* kind) {
    // A shortage is logged and the deal goes on with fewer faces: 8 wanted from 6 gives 6.
    if (count > available)
        engine::Log::Error(std::string(kind) + "的牌面不足：需要 " + std::to_string(count) + "，只有 " +
                           std::to_string(available));
    std::vector<int> faces(static_cast<std::size_t>(std::max(available, 0)));
    std::iota(faces.begin(), faces.end(), 0);
    // Reordering the whole range before cutting it is what keeps the drawn faces distinct.
    Common::PutInGuidOrder(faces);
    faces.resize(static_cast<std::size_t>(std::clamp(count, 0, available)));
    return faces;
}

} // namespace

TopicData::TopicData(int level, int pairTileAmount, int confuseTileAmount)
    : level(level), pairTileAmount(pairTileAmount), confuseTileAmount(confuseTileAmount) {
    CreateTopicData();
}

std::size_t TopicData::TableIndex(int level) {
    // Level 0 gives row 0 and level 12 gives row 9.
    return static_cast<std::size_t>(std::clamp(level, 1, kTopLevel) - 1);
}

void TopicData::CreateTopicData() {
    const int pairs = totalPairList[TableIndex(level)];
    const int confuse = totalConfuseTileList[TableIndex(level)];
    engine::Log::Info("配對牌數量 : " + std::to_string(pairTileAmount));
    for (int face : DrawFaces(pairs, pairTileAmount, "配對牌"))
        for (int twice = 0; twice < 2; ++twice)
            topicTileList.push_back({.tileTypeIndex = face, .tileType = TileType::Pair});
    if (confuse > 0)
        for (int face : DrawFaces(confuse, confuseTileAmount, "干擾牌"))
            topicTileList.push_back({.tileTypeIndex = face, .tileType = TileType::Confuse});
    // Mixes again, because the two tiles of a pair were added next to each other and the confuse
    // tiles last.
    Common::PutInGuidOrder(topicTileList);
}

// Confuse tiles do not count, so a list holding only those has no pair left.
bool TopicData::HasPairLeft() const {
    return std::any_of(topicTileList.begin(), topicTileList.end(),
                       [](const TileData& tile) { return tile.tileType == TileType::Pair; });
}

void TopicData::RemovePair(const TileData& tile) {
    // A pair tile matches itself as well as its partner, so both go. A confuse tile matches
    // nothing and removes nothing. Pass a tile held outside the list, since erasing moves the
    // elements.
    std::erase_if(topicTileList, [&tile](const TileData& other) { return other.Matches(tile); });
}

} // namespace Games::BM17
