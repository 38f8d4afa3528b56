/*
 * Runs the game by judging each tap on a bottle against the drop handler's current target.
 * OnCreate prepares the bottles, OnEnable routes their three events into CheckAnswer, and
 * StartGame lays out the drops before it starts the hint and lets the bottles take taps. A right
 * answer is counted for its bottle and scored before the drops move on; a wrong one ends at a log
 * line.
 */
#include "games/bm01/Bm01GameRuleManager.h"

#include "games/bm01/BottleHandler.h"
#include "games/bm01/JuiceAmount.h"
#include "games/bm01/JuiceDropHandler.h"

#include "core/GameDataScriptableObject.h"

#include "engine/core/Log.h"

#include <string>

namespace Games::BM01 {

void Bm01GameRuleManager::OnCreate() {
    OpenFixedLevelSession();
    HookFrontPage();
    if (bottleHandler) {
        bottleHandler->additionFractionText = "+" + std::to_string(gameData->answer_score);
        bottleHandler->Initialize(gameData->GamePromptTime());
    }
}

void Bm01GameRuleManager::OnEnable() {
    // Ends on disable with only what this manager added: bindings made at design time stay.
    if (!bottleHandler) return;
    bottleHandler->OnBottleLeftTrigger.Subscribe(*this, [this] { CheckAnswer(JuicePosition::Left); });
    bottleHandler->OnBottleMiddleTrigger.Subscribe(*this, [this] { CheckAnswer(JuicePosition::Middle); });
    bottleHandler->OnBottleRightTrigger.Subscribe(*this, [this] { CheckAnswer(JuicePosition::Right); });
}

void Bm01GameRuleManager::Start() {
    if (isSessionReady()) StartGame();
}

void Bm01GameRuleManager::StartGame() {
    if (juiceDropHandler) juiceDropHandler->InitializeJuicePosition();
    // The hint is for the target the drops have just produced, so they must be laid out before
    // this.
    if (bottleHandler && juiceDropHandler) bottleHandler->ResetPrompt(juiceDropHandler->target());
    if (bottleHandler) bottleHandler->SwitchTriggerFeature(true);
    GameRuleManager::StartGame();
    ResetTimestamp();
}

void Bm01GameRuleManager::StopGame() {
    if (bottleHandler) bottleHandler->SwitchTriggerFeature(false);
    GameRuleManager::StopGame();
}

void Bm01GameRuleManager::CheckAnswer(JuicePosition juiceBottlePosition) {
    // No lock per target: every tap is judged against the lowest drop of the moment.
    if (!juiceDropHandler || !AcceptAnswer()) return;
    if (juiceBottlePosition != juiceDropHandler->target()) {
        engine::Log::Info("答錯，沒得到分數");
        return;
    }
    engine::Log::Info("獲得分數");
    const int count = FreshBottleFraction(juiceBottlePosition);
    FreshPlayerScoreData();
    // The drops move before target() is read again, so the new hint belongs to the next drop. The
    // bottle effect uses the tapped position instead, because target() may already name another
    // bottle.
    juiceDropHandler->JuiceDropEffect();
    if (bottleHandler) {
        bottleHandler->ShowBottleEffect(juiceBottlePosition, count);
        bottleHandler->ResetPrompt(juiceDropHandler->target());
    }
}

int Bm01GameRuleManager::FreshBottleFraction(JuicePosition juiceBottlePosition) {
    // Each column has its own running total with no cap here; BottleHandler turns the total into a
    // fill level.
    auto& count = bottles_[static_cast<std::size_t>(ColumnOf(juiceBottlePosition))];
    count += JuiceAmount::kPerRightAnswer;
    return count;
}

void Bm01GameRuleManager::FreshPlayerScoreData() {
    // The qualified name is needed: this class's method of the same name hides the base's version
    // with two arguments.
    GameRuleManager::FreshPlayerScoreData(true, gameData->answer_score);
    ResetTimestamp();
}

} // namespace Games::BM01
