#pragma once

#include "framework/games/GameRuleManager.h"
#include "games/bm17/TileData.h"
#include "games/bm17/TileFace.h"
#include "games/bm17/TopicData.h"

#include "engine/routine/RoutineHandle.h"

#include <optional>
#include <vector>

namespace Games::BM17 {

class Bm17GameUIHandler;

// Tile pairs: a deal is shown face up for a moment and turned face down; the player turns two tiles at
// a time. A pair stays up and scores the level times five; a mismatch turns back. When every pair is
// found the tiles gather below the board, the level rises after a deal without a mismatch, and a new
// deal is laid out. Taps do nothing while a pair check, a gathering or a deal runs.
class Bm17GameRuleManager : public Common::GameRuleManager {
public:
    static constexpr int kPointsPerLevel = 5;
    static constexpr double kPreviewSeconds = 3;
    static constexpr double kMatchPause = 0.1;
    static constexpr double kMismatchPause = 0.5;

    Bm17GameUIHandler* bm17GameUIHandler = nullptr;
    std::vector<TileFace> pairTileList;
    std::vector<TileFace> confuseTileList;

    void StartGame() override;
    // A tile was tapped.
    void CheckAnswerCoroutine(const TileData& tileData);

    [[nodiscard]] const std::optional<TopicData>& topicData() const { return topicData_; }
    [[nodiscard]] const std::optional<TileData>& firstTile() const { return firstTile_; }
    [[nodiscard]] bool isFault() const { return isFault_; }
    [[nodiscard]] bool isChecking() const { return check_.isRunning(); }
    [[nodiscard]] bool isDealing() const { return dealing_; }

protected:
    void OnCreate() override;

private:
    engine::Routine WaitForShowTopicDelay();
    engine::Routine CheckAnswer(TileData tileData);
    engine::Routine WaitToEnableTilesButton(TileData tileData, bool isCorrect);
    engine::Routine WaitFreshTopicDelay();
    engine::Routine FreshPlayerScoreData(bool isCorrect);

    std::optional<TopicData> topicData_;
    std::optional<TileData> firstTile_;
    bool isFault_ = false;
    bool dealing_ = false;
    engine::RoutineHandle check_;
};

} // namespace Games::BM17
