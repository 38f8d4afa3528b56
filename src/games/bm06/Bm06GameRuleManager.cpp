/*
 * Runs the round loop: ChangeTopic draws a topic at the current level and hands it to both views,
 * a tapped operator comes back through CheckAnswer, and NextTopicLater leads to ChangeTopic again.
 * The answered flag is set by an answer and cleared by the next topic. Either view may be missing,
 * and the topic stays in place after an answer, so the result is shown against it.
 */
#include "games/bm06/Bm06GameRuleManager.h"

#include "games/bm06/Bm06GameEffectHandler.h"
#include "games/bm06/Bm06GameUIHandler.h"

#include "core/GameDataScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "engine/routine/Awaitables.h"

namespace Games::BM06 {

void Bm06GameRuleManager::OnCreate() {
    OpenLevelSession();
    HookFrontPage();
    // This must come before StartGame, whose first topic starts the hint countdown with the prompt
    // time set here.
    if (bm06GameUIHandler)
        bm06GameUIHandler->Initialize([this](MathematicsSymbol symbol) { CheckAnswer(symbol); },
                                      gameData->GamePromptTime());
    StartGame();
}

void Bm06GameRuleManager::StartGame() {
    GameRuleManager::StartGame();
    ChangeTopic();
}

void Bm06GameRuleManager::ChangeTopic() {
    engine::Log::Info("換題目");
    SetAnswered(false);
    currentTopicData_.emplace(currentLevel());
    if (bm06GameUIHandler) bm06GameUIHandler->FreshUI(*currentTopicData_);
    if (bm06GameEffectHandler) bm06GameEffectHandler->SetTopicUI(*currentTopicData_);
    ResetTimestamp();
}

void Bm06GameRuleManager::CheckAnswer(MathematicsSymbol symbol) {
    if (!currentTopicData_ || !AcceptAnswer()) return;
    const int points = gameData->answer_score;
    if (currentTopicData_->IsRight(symbol)) {
        OnAnswerCorrect.Invoke();
        const bool rise = levelUp_.Count(true, CanRaiseLevel());
        if (bm06GameEffectHandler) bm06GameEffectHandler->ShowAnswerResult(true, points);
        FreshPlayerScoreData(true, points);
        // The fourth right answer counts at the old level; the new one governs from the next topic.
        if (rise) RaiseLevel();
        engine::Log::Info("答對");
    } else {
        OnAnswerFault.Invoke();
        // A wrong answer is reported to the counter too, as only right answers in a row raise the
        // level.
        levelUp_.Count(false, false);
        if (bm06GameEffectHandler) bm06GameEffectHandler->ShowAnswerResult(false, 0);
        FreshPlayerScoreData(false, 0);
        engine::Log::Info(engine::Format::Template("答錯，答案是 {0} ， 你選擇的是 {1} ，沒得到分數",
                                                   MathematicsSymbolName(currentTopicData_->answerSymbol),
                                                   MathematicsSymbolName(symbol)));
    }
    SetAnswered(true);
    StartRoutine(NextTopicLater());
}

engine::Routine Bm06GameRuleManager::NextTopicLater() {
    // The mark and the points stay visible for this second, until ChangeTopic clears them.
    co_await engine::Seconds{kNextTopicDelay};
    ChangeTopic();
}

} // namespace Games::BM06
