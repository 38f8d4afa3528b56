/*
 * Runs the round: build a topic, take one answer, score it, wait, build the next. Button taps
 * reach CheckAnswer through the callback handed over in OnCreate, and both handlers show the topic
 * held here. The answered flag is set after an answer and cleared in ChangeTopic, just before the
 * new topic is built.
 */
#include "games/bm05/Bm05GameRuleManager.h"

#include "games/bm05/Bm05GameEffectHandler.h"
#include "games/bm05/Bm05GameUIHandler.h"

#include "core/GameDataScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/routine/Awaitables.h"

namespace Games::BM05 {

void Bm05GameRuleManager::OnCreate() {
    OpenLevelSession();
    HookFrontPage();
    if (bm05GameUIHandler)
        bm05GameUIHandler->Initialize(
            colors, pigments, [this](const TopicUIData& choice) { CheckAnswer(choice); },
            gameData->GamePromptTime());
    if (bm05GameEffectHandler) bm05GameEffectHandler->Initialize(topicBoard, colors);
    // Comes last, as it shows the first topic at once and the handlers need their pictures and
    // colours by then.
    StartGame();
}

void Bm05GameRuleManager::StartGame() {
    GameRuleManager::StartGame();
    ChangeTopic();
}

void Bm05GameRuleManager::ChangeTopic() {
    engine::Log::Info("換題目");
    SetAnswered(false);
    // Replaces the old topic before the handlers are told to show the new one.
    currentTopicData_.emplace(currentLevel());
    if (bm05GameUIHandler) bm05GameUIHandler->FreshTopic(*currentTopicData_);
    if (bm05GameEffectHandler) bm05GameEffectHandler->FreshTopic(*currentTopicData_);
    ResetTimestamp();
}

void Bm05GameRuleManager::CheckAnswer(const TopicUIData& choiceData) {
    // A tap before the first topic, or one that AcceptAnswer turns down, ends here with no score
    // and no second wait for a next topic.
    if (!currentTopicData_ || !AcceptAnswer()) return;
    const int points = gameData->answer_score;
    if (currentTopicData_->IsRight(choiceData)) {
        OnAnswerCorrect.Invoke();
        if (bm05GameEffectHandler) bm05GameEffectHandler->ShowAnswerResult(true, points);
        FreshPlayerScoreData(true, points);
        // The third right answer counts at the old level; the new one governs from the next topic.
        if (levelUp_.Count(true, CanRaiseLevel())) RaiseLevel();
        engine::Log::Info("答對");
    } else {
        OnAnswerFault.Invoke();
        if (bm05GameEffectHandler) bm05GameEffectHandler->ShowAnswerResult(false, 0);
        FreshPlayerScoreData(false, 0);
        levelUp_.Count(false, false);
        engine::Log::Info("答錯，沒得到分數");
    }
    SetAnswered(true);
    StartRoutine(NextTopicLater());
}

engine::Routine Bm05GameRuleManager::NextTopicLater() {
    co_await engine::Seconds{kNextTopicDelay};
    ChangeTopic();
}

} // namespace Games::BM05
