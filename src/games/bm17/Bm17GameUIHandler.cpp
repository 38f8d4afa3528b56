/*
 * Deals, turns and gathers a fixed pool of tile objects for the rule manager. SetNewTopic keeps
 * its own copy of the topic and writes into each tile its pool index and its place from the
 * level's layout. Later calls use that index to find the tile again. Routines that return
 * engine::Routine finish when their tiles have been handled, while FlopAllTopicTiles only starts
 * the turning, so its caller polls AnyTileAppear.
 */
#include "games/bm17/Bm17GameUIHandler.h"

#include "engine/core/Log.h"
#include "engine/routine/Awaitables.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace Games::BM17 {

namespace {

using Places = std::vector<engine::Vector3>;

void AddRow(Places& places, float y, std::initializer_list<float> xs) {
    for (float x : xs)
        places.push_back({x, y, 0});
}

const std::initializer_list<float> kFour{-300, -100, 100, 300};
const std::initializer_list<float> kThreeWide{-300, 0, 300};
const std::initializer_list<float> kThree{-200, 0, 200};
const std::initializer_list<float> kFive{-400, -200, 0, 200, 400};

// Levels 1 to 10 get 4, 6, 8, 10, 12, 13, 15, 16, 19 and 20 places, so the last layout uses the
// whole pool of 20. A larger layout needs a larger kPoolSize too.
std::vector<Places> MakeLayouts() {
    std::vector<Places> layouts(10);
    AddRow(layouts[0], 0, kFour);
    for (float y : {100.0f, -200.0f})
        AddRow(layouts[1], y, kThreeWide);
    for (float y : {100.0f, -200.0f})
        AddRow(layouts[2], y, kFour);
    AddRow(layouts[3], 150, kThree);
    AddRow(layouts[3], -50, kFour);
    AddRow(layouts[3], -250, kThree);
    for (float y : {150.0f, -50.0f, -250.0f})
        AddRow(layouts[4], y, kFour);
    AddRow(layouts[5], 150, kFour);
    AddRow(layouts[5], -50, kFive);
    AddRow(layouts[5], -250, kFour);
    for (float y : {150.0f, -50.0f, -250.0f})
        AddRow(layouts[6], y, kFive);
    for (float y : {200.0f, 50.0f, -100.0f, -250.0f})
        AddRow(layouts[7], y, kFour);
    for (float y : {200.0f, 50.0f, -100.0f})
        AddRow(layouts[8], y, kFive);
    AddRow(layouts[8], -250, kFour);
    for (float y : {200.0f, 50.0f, -100.0f, -250.0f})
        AddRow(layouts[9], y, kFive);
    return layouts;
}

} // namespace

const std::vector<engine::Vector3>& Bm17GameUIHandler::GetLevelTargetList(int level) {
    // Built once on the first call and kept, so the returned reference stays valid.
    static const std::vector<Places> layouts = MakeLayouts();
    // Level 5 gives index 4 with twelve places; level 11 falls back to index 0 with four.
    return layouts[level >= 2 && level <= 10 ? static_cast<std::size_t>(level - 1) : 0];
}

void Bm17GameUIHandler::Initialize(const TilePrefab::AnswerAction& answerAction,
                                   const std::vector<TileFace>& pairTileList,
                                   const std::vector<TileFace>& confuseTileList) {
    // A short pool is only logged here; SetNewTopic later deals no more tiles than there are
    // slots.
    if (tilePrefabList.size() < static_cast<std::size_t>(kPoolSize))
        engine::Log::Error("麻將牌的物件不足 " + std::to_string(kPoolSize) + " 個");
    // The tiles are handed pointers to the caller's face lists, not copies.
    for (auto* tile : tilePrefabList)
        if (tile) tile->Initialize(answerAction, &pairTileList, &confuseTileList);
}

TilePrefab* Bm17GameUIHandler::TileAt(int index) const {
    // Null comes back for an index outside the pool and for an empty slot, so callers test the
    // result.
    if (index < 0 || static_cast<std::size_t>(index) >= tilePrefabList.size()) return nullptr;
    return tilePrefabList[static_cast<std::size_t>(index)];
}

engine::Routine Bm17GameUIHandler::SetNewTopic(TopicData newTopicData) {
    newTopicData_ = std::move(newTopicData);
    co_await engine::NextFrame{};
    // The whole pool is cleared, as the new deal may not use all of it.
    for (auto* tile : tilePrefabList)
        if (tile) tile->ClearTileDataData();
    const auto& places = GetLevelTargetList(newTopicData_->level);
    auto& tiles = newTopicData_->topicTileList;
    // The smallest of the three sizes keeps both lookups in the loop within range: 12 tiles with
    // 10 places deal 10.
    const std::size_t dealt = std::min({tiles.size(), places.size(), tilePrefabList.size()});
    if (dealt < tiles.size())
        engine::Log::Error("麻將牌的位置或物件不足，只發 " + std::to_string(dealt) + " 張");
    // Dropping the surplus leaves newTopicData() with just the tiles that were dealt.
    tiles.resize(dealt);
    for (std::size_t i = 0; i < dealt; ++i) {
        tiles[i].prefabIndex = static_cast<int>(i);
        tiles[i].targetPosition = places[i];
        // The index and place are filled in first because SetTile receives them with the tile.
        // Each call is awaited, so the tiles go out one at a time.
        if (auto* tile = tilePrefabList[i]) co_await tile->SetTile(tiles[i]);
    }
}

engine::Routine Bm17GameUIHandler::MoveAllTilesToOrigin() {
    for (auto* tile : tilePrefabList)
        if (tile) co_await tile->MoveToTarget(originTarget);
}

engine::Routine Bm17GameUIHandler::OpenIndexTiles(int index) {
    if (auto* tile = TileAt(index)) co_await tile->FlopTile(true);
}

engine::Routine Bm17GameUIHandler::FlopIndexTiles(int index) {
    if (auto* tile = TileAt(index)) co_await tile->FlopTile(false);
}

void Bm17GameUIHandler::FlopAllTopicTiles(bool isAppear) {
    // Tiles without data are not part of the deal. When turning down, those already face down are
    // left alone.
    for (auto* tile : tilePrefabList)
        if (tile && tile->tileData() && (isAppear || tile->IsAppear())) tile->StartFlop(isAppear);
}

void Bm17GameUIHandler::SwitchTilesButtonEnable(bool isEnable) {
    // Tiles that are face up keep their button state, so a mismatched pair must be turned back
    // before this call can reach it.
    for (auto* tile : tilePrefabList)
        if (tile && !tile->IsAppear()) tile->SwitchButtonEnable(isEnable);
}

bool Bm17GameUIHandler::AnyTileAppear() const {
    // An empty pool gives false, so a wait for the tiles to turn down ends at once.
    return std::any_of(tilePrefabList.begin(), tilePrefabList.end(),
                       [](const TilePrefab* tile) { return tile && tile->IsAppear(); });
}

} // namespace Games::BM17
