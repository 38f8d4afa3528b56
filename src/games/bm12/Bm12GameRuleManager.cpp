/*
 * Runs a session in which the player picks the bowl that matches the medicine in the third row.
 * OnCreate gives the bowls a callback into CheckAnswer and starts the game; a right answer drops
 * the medicine, scores and moves the hint to the next target.
 */
#include "games/bm12/Bm12GameRuleManager.h"

#include "games/bm12/BowlHandler.h"
#include "games/bm12/MedicineDropHandler.h"

#include "core/GameDataScriptableObject.h"

#include "engine/core/Log.h"

namespace Games::BM12 {

void Bm12GameRuleManager::OnCreate() {
    OpenFixedLevelSession();
    HookFrontPage();
    if (!medicineDropHandler || !bowlHandler) {
        engine::Log::Error("bm12 場景缺少藥材或藥碗，無法開始遊戲");
        return;
    }
    bowlHandler->Initialize([this](BowlPosition pos) { CheckAnswer(pos); }, gameData->GamePromptTime());
    bowlHandler->SetAddScore(gameData->answer_score);
    StartGame();
}

void Bm12GameRuleManager::StartGame() {
    if (!medicineDropHandler || !bowlHandler) return;
    // The medicines are placed first because TargetPosition reads their third row.
    medicineDropHandler->InitializeMedicinePosition();
    bowlHandler->ResetPrompt(TargetPosition());
    bowlHandler->SwitchTriggerFeature(true);
    GameRuleManager::StartGame();
    // The first answer is timed from the start of the game.
    ResetTimestamp();
}

void Bm12GameRuleManager::StopGame() {
    if (bowlHandler) {
        bowlHandler->StopPromptCountdown();
        bowlHandler->SwitchTriggerFeature(false);
    }
    GameRuleManager::StopGame();
}

void Bm12GameRuleManager::CheckAnswer(BowlPosition bowlPosition) {
    engine::Log::Info(BowlPositionName(bowlPosition));
    if (!medicineDropHandler || !bowlHandler || !AcceptAnswer()) return;
    // A wrong bowl changes neither score, target nor timestamp, so timing runs on until the right
    // answer.
    if (bowlPosition != TargetPosition()) {
        engine::Log::Info("答錯，沒得到分數");
        return;
    }
    engine::Log::Info("獲得分數");
    medicineDropHandler->MedicineDropEffect();
    FreshPlayerScoreData();
    // The effect uses the bowl just answered, while ResetPrompt reads the target again after the
    // drop.
    bowlHandler->ShowBowlEffect(bowlPosition, fraction());
    bowlHandler->ResetPrompt(TargetPosition());
}

void Bm12GameRuleManager::FreshPlayerScoreData() {
    GameRuleManager::FreshPlayerScoreData(true, gameData->answer_score);
    ResetTimestamp();
}

// Callers must have checked medicineDropHandler, which is used here without a test.
BowlPosition Bm12GameRuleManager::TargetPosition() const {
    return static_cast<BowlPosition>(medicineDropHandler->currentThirdRowData().pos);
}

} // namespace Games::BM12
