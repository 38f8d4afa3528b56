#pragma once

#include "games/bm17/TilePrefab.h"
#include "games/bm17/TopicData.h"

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

#include <optional>
#include <vector>

namespace Games::BM17 {

// The board: the pool of tile objects, the layouts of the ten levels, and the dealing, turning and
// gathering of the tiles. Places are in board units, y up, with the board's centre at 0.
class Bm17GameUIHandler : public engine::Component {
public:
    static constexpr int kPoolSize = 20;
    // Where the tiles gather below the board between deals.
    static constexpr engine::Vector3 originTarget{0, -650, 0};

    std::vector<TilePrefab*> tilePrefabList;

    void Initialize(const TilePrefab::AnswerAction& answerAction, const std::vector<TileFace>& pairTileList,
                    const std::vector<TileFace>& confuseTileList);
    // Forgets the last deal and flies the tiles of the new one to their places, one after the other.
    engine::Routine SetNewTopic(TopicData newTopicData);
    engine::Routine MoveAllTilesToOrigin();
    engine::Routine OpenIndexTiles(int index);
    engine::Routine FlopIndexTiles(int index);
    // Starts every dealt tile turning, face up or down, without waiting.
    void FlopAllTopicTiles(bool isAppear);
    // Enables or disables the face-down tiles of the deal.
    void SwitchTilesButtonEnable(bool isEnable);
    [[nodiscard]] bool AnyTileAppear() const;

    // The places of a level's layout, row by row from the top; level 1's for a level outside 2-10.
    [[nodiscard]] static const std::vector<engine::Vector3>& GetLevelTargetList(int level);
    [[nodiscard]] TilePrefab* TileAt(int index) const;
    [[nodiscard]] const std::optional<TopicData>& newTopicData() const { return newTopicData_; }

private:
    std::optional<TopicData> newTopicData_;
};

} // namespace Games::BM17
