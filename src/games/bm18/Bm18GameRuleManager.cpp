/*
 * Runs the question cycle. StartGame makes the first question; a right answer scores, may raise
 * the level and starts FreshTopicDelay, which changes the question behind the curtain. A wrong
 * answer scores nothing and leaves the question standing. ChangeTopic replaces the question and
 * its boards but not the answer buttons, so its callers follow it with SetNewTopicUI.
 */
#include "games/bm18/Bm18GameRuleManager.h"

#include "games/bm18/Bm18GameEffectHandler.h"
#include "games/bm18/Bm18GameUIHandler.h"

#include "core/GameDataScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "engine/routine/Awaitables.h"

#include <algorithm>

namespace Games::BM18 {

void Bm18GameRuleManager::OnCreate() {
    OpenLevelSession();
    HookFrontPage();
    // The fields' own values serve as defaults. Both speeds must be read before the effect handler
    // is initialised with them.
    moveMinSpeed = static_cast<float>(gameData->DesignValue("moveMinSpeed", moveMinSpeed));
    moveMaxSpeed = static_cast<float>(gameData->DesignValue("moveMaxSpeed", moveMaxSpeed));
    if (bm18GameUIHandler) bm18GameUIHandler->Initialize([this](FruitType fruit) { CheckAnswer(fruit); });
    if (bm18GameEffectHandler) bm18GameEffectHandler->Initialize(moveMinSpeed, moveMaxSpeed);
    // Comes last because it shows the first question through both handlers.
    StartGame();
}

void Bm18GameRuleManager::StartGame() {
    GameRuleManager::StartGame();
    if (!isSessionReady()) return;
    // Answers in the first question's first half second are timed from the start of play.
    ResetTimestamp();
    ChangeTopic();
    if (bm18GameUIHandler && currentTopicData_) bm18GameUIHandler->SetNewTopicUI(*currentTopicData_);
}

void Bm18GameRuleManager::ChangeTopic() {
    engine::Log::Info("換題目");
    currentTopicData_.emplace(currentLevel(), moveMinSpeed, moveMaxSpeed);
    // Passed by reference, so the placed positions end up in currentTopicData_ too.
    if (bm18GameEffectHandler) bm18GameEffectHandler->FreshTopic(*currentTopicData_);
    StartRoutine(StartWaitToAnswer());
}

// Restarts the clock and clears the answered flag half a second after a question appears, so that
// time to look is left out of the answer time.
engine::Routine Bm18GameRuleManager::StartWaitToAnswer() {
    co_await engine::Seconds{kAnswerableAfter};
    ResetTimestamp();
    SetAnswered(false);
}

int Bm18GameRuleManager::ScoreFor(int answerScore, int level, int consecutiveCorrect) {
    // The run counts at least 1 and at most 3 times: 10 points at level 2 with a run of 5 give 10
    // * 2 * 3 = 60.
    return answerScore * level * std::clamp(consecutiveCorrect, 1, 3);
}

void Bm18GameRuleManager::CheckAnswer(FruitType answer) {
    if (!currentTopicData_ || !AcceptAnswer()) return;
    const auto right = currentTopicData_->answerFruitType;
    if (answer == right) {
        OnAnswerCorrect.Invoke();
        SetAnswered(true);
        // Raised before scoring, so the run includes this answer.
        ++consecutiveCorrect_;
        if (bm18GameEffectHandler) bm18GameEffectHandler->PlayCorrectEffect();
        StartRoutine(FreshTopicDelay());
        // Scored before the level can rise, so the points use the level at which the question was
        // asked.
        FreshPlayerScoreData(true);
        const auto pressed = std::to_string(static_cast<int>(answer));
        // RaiseLevel runs only when Count reports true. The next question is made later, in
        // FreshTopicDelay, and so already uses the new level.
        if (levelUp_.Count(true, CanRaiseLevel()) && RaiseLevel())
            engine::Log::Info(
                engine::Format::Template("正確，回答的數字為 : {0} ， 增加一單位難度", pressed));
        else
            engine::Log::Info(
                engine::Format::Template("正確，回答的數字為 : {0} ， 本難度正確次數增加一", pressed));
        return;
    }
    OnAnswerFault.Invoke();
    // Only the scoring run starts over; the count towards the next level is not touched here.
    consecutiveCorrect_ = 0;
    FreshPlayerScoreData(false);
    if (bm18GameUIHandler) bm18GameUIHandler->ShowFaultPrompt(answer);
    engine::Log::Info(engine::Format::Template("錯誤，回答的數字為 : {0} ， 答案為 : {1}",
                                               std::to_string(static_cast<int>(answer)),
                                               std::to_string(static_cast<int>(right))));
}

void Bm18GameRuleManager::FreshPlayerScoreData(bool isCorrect) {
    // Wrong answers leave the timestamp: each record of a question counts from when it became answerable.
    GameRuleManager::FreshPlayerScoreData(
        isCorrect, isCorrect ? ScoreFor(gameData->answer_score, currentLevel(), consecutiveCorrect_) : 0);
}

// After 1 s the curtain starts to close, and 1 s later the boards change; the 0.4 s fade is over
// by then, so the change is hidden. The answered flag clears another 0.5 s on, about 2.5 s after
// the right answer.
engine::Routine Bm18GameRuleManager::FreshTopicDelay() {
    co_await engine::Seconds{kNextQuestionDelay};
    if (bm18GameEffectHandler) bm18GameEffectHandler->PlayCurtainClose();
    co_await engine::Seconds{kCurtainClosedFor};
    if (bm18GameEffectHandler) bm18GameEffectHandler->SetFruitBoardsDefault();
    // Clears the old buttons and fault marks before the new question decides which buttons to
    // show.
    if (bm18GameUIHandler) bm18GameUIHandler->InactiveAllAnswerButtons();
    ChangeTopic();
    if (bm18GameUIHandler && currentTopicData_) bm18GameUIHandler->SetNewTopicUI(*currentTopicData_);
    if (bm18GameEffectHandler) bm18GameEffectHandler->PlayCurtainOpen();
}

} // namespace Games::BM18
