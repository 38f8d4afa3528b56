/*
 * Drives the pair game as a chain of routines. StartGame launches the first deal, and each tap
 * then starts CheckAnswer, which either remembers the first tile or judges the second against it.
 * The last match of a deal runs the next deal inside the same check. Two gates drop taps: check_
 * while a check runs, and dealing_ for the opening deal, which no check covers.
 */
#include "games/bm17/Bm17GameRuleManager.h"

#include "games/bm17/Bm17GameUIHandler.h"

#include "core/GameDataScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/routine/Awaitables.h"

namespace Games::BM17 {

void Bm17GameRuleManager::OnCreate() {
    OpenLevelSession();
    HookFrontPage();
    // The tiles need their tap action and face lists before StartGame begins to deal.
    if (bm17GameUIHandler)
        bm17GameUIHandler->Initialize([this](const TileData& tile) { CheckAnswerCoroutine(tile); },
                                      pairTileList, confuseTileList);
    StartGame();
}

void Bm17GameRuleManager::StartGame() {
    GameRuleManager::StartGame();
    if (!isSessionReady()) return;
    // The first match is timed from the start of play, not from the app's start.
    ResetTimestamp();
    StartRoutine(WaitForShowTopicDelay());
}

engine::Routine Bm17GameRuleManager::WaitForShowTopicDelay() {
    if (!bm17GameUIHandler) co_return;
    auto& board = *bm17GameUIHandler;
    dealing_ = true;
    board.FlopAllTopicTiles(false);
    co_await engine::NextFrame{};
    // The call above only starts the tiles turning, so the board is polled until none is face up;
    // SetNewTopic then clears their data.
    co_await engine::Until{[&board] { return !board.AnyTileAppear(); }};
    topicData_.emplace(currentLevel(), static_cast<int>(pairTileList.size()),
                       static_cast<int>(confuseTileList.size()));
    co_await engine::NextFrame{};
    // The topic is passed by value, so the indexes, places and any shortening exist only in the
    // board's copy, which has to be read back.
    co_await board.SetNewTopic(*topicData_);
    // The board numbered the tiles and gave them their places.
    if (board.newTopicData()) topicData_ = board.newTopicData();
    isFault_ = false;
    co_await engine::NextFrame{};
    board.FlopAllTopicTiles(true);
    co_await engine::NextFrame{};
    co_await engine::Seconds{kPreviewSeconds};
    board.FlopAllTopicTiles(false);
    co_await engine::NextFrame{};
    dealing_ = false;
}

void Bm17GameRuleManager::CheckAnswerCoroutine(const TileData& tileData) {
    if (check_.isRunning() || dealing_) return;
    engine::Log::Info("檢查麻將");
    check_ = StartRoutine(CheckAnswer(tileData));
}

// The tile is taken by value because the routine runs on over later frames, when the caller's
// reference may be gone.
engine::Routine Bm17GameRuleManager::CheckAnswer(TileData tileData) {
    engine::Log::Info(tileData.ToJson());
    if (!bm17GameUIHandler || !topicData_) co_return;
    auto& board = *bm17GameUIHandler;
    co_await board.OpenIndexTiles(tileData.prefabIndex);
    if (!AcceptAnswer()) co_return;
    if (!firstTile_) {
        firstTile_ = tileData;
        co_return;
    }
    if (firstTile_->Matches(tileData)) {
        engine::Log::Info("正確");
        OnAnswerCorrect.Invoke();
        board.SwitchTilesButtonEnable(false);
        co_await FreshPlayerScoreData(true);
        // Comes before the test below, so the pair just found no longer counts as left.
        topicData_->RemovePair(*firstTile_);
        if (topicData_->HasPairLeft()) {
            co_await WaitToEnableTilesButton(tileData, true);
            co_return;
        }
        // A clean deal raises the level; the match that ended it was scored at the old one.
        if (!isFault_) RaiseLevel();
        // The new deal reads currentLevel(), so it has to start after the level is raised.
        co_await WaitFreshTopicDelay();
        co_return;
    }
    engine::Log::Info("錯誤");
    co_await FreshPlayerScoreData(false);
    co_await WaitToEnableTilesButton(tileData, false);
    // Stays set through later matches until the next deal, so one mismatch is enough to keep the
    // level.
    isFault_ = true;
}

// A match pauses for 0.1 seconds, a mismatch for 0.6 in all before the tiles turn back one after
// the other. The buttons are enabled after that, since the board skips face-up tiles, and
// firstTile_ is cleared last because its index is needed here.
engine::Routine Bm17GameRuleManager::WaitToEnableTilesButton(TileData tileData, bool isCorrect) {
    auto& board = *bm17GameUIHandler;
    board.SwitchTilesButtonEnable(false);
    co_await engine::Seconds{kMatchPause};
    if (!isCorrect) {
        co_await engine::Seconds{kMismatchPause};
        if (firstTile_) co_await board.FlopIndexTiles(firstTile_->prefabIndex);
        co_await board.FlopIndexTiles(tileData.prefabIndex);
    }
    board.SwitchTilesButtonEnable(true);
    firstTile_.reset();
}

engine::Routine Bm17GameRuleManager::WaitFreshTopicDelay() {
    firstTile_.reset();
    co_await bm17GameUIHandler->MoveAllTilesToOrigin();
    co_await WaitForShowTopicDelay();
}

engine::Routine Bm17GameRuleManager::FreshPlayerScoreData(bool isCorrect) {
    co_await engine::NextFrame{};
    // A match at level 3 scores 15 and a mismatch 0; the timing restarts after both.
    GameRuleManager::FreshPlayerScoreData(isCorrect, isCorrect ? currentLevel() * kPointsPerLevel : 0);
    ResetTimestamp();
}

} // namespace Games::BM17
