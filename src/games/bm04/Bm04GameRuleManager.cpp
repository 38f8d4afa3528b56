/*
 * Runs the round loop. ChangeTopic builds a topic and hands it to both views, a tapped button
 * comes back through CheckAnswer, and NextTopicLater calls ChangeTopic again after a pause. The
 * answered flag spans that pause: it is set once an answer is handled and cleared when the next
 * topic starts.
 */
#include "games/bm04/Bm04GameRuleManager.h"

#include "games/bm04/Bm04GameEffectHandler.h"
#include "games/bm04/Bm04GameUIHandler.h"

#include "core/GameDataScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "engine/routine/Awaitables.h"

namespace Games::BM04 {

void Bm04GameRuleManager::OnCreate() {
    OpenLevelSession();
    HookFrontPage();
    if (bm04GameUIHandler)
        bm04GameUIHandler->Initialize(
            answerSprites, [this](const TopicSpriteData& choice) { CheckAnswer(choice); },
            gameData->GamePromptTime());
    if (bm04GameEffectHandler) bm04GameEffectHandler->Initialize(left_topicSprite, libraSprites);
    // Comes last because it deals the first topic at once, and by then the views need their
    // pictures, the answer callback and the hint delay.
    StartGame();
}

void Bm04GameRuleManager::StartGame() {
    GameRuleManager::StartGame();
    ChangeTopic();
}

void Bm04GameRuleManager::ChangeTopic() {
    engine::Log::Info("換題目");
    SetAnswered(false);
    // Reads the level afresh, so a level raised by the last answer takes effect from this topic
    // on.
    currentTopicData_.emplace(currentLevel(), static_cast<int>(left_topicSprite.size()));
    if (bm04GameUIHandler) bm04GameUIHandler->FreshTopic(*currentTopicData_);
    if (bm04GameEffectHandler) bm04GameEffectHandler->FreshTopic(*currentTopicData_);
    ResetTimestamp();
}

void Bm04GameRuleManager::CheckAnswer(const TopicSpriteData& choiceData) {
    // A tap before the first topic stops here, without reaching AcceptAnswer.
    if (!currentTopicData_ || !AcceptAnswer()) return;
    const int points = gameData->answer_score;
    if (currentTopicData_->IsRight(choiceData)) {
        OnAnswerCorrect.Invoke();
        if (bm04GameEffectHandler) bm04GameEffectHandler->ShowAnswerResult(true, points);
        FreshPlayerScoreData(true, points);
        // Recorded at the old level; a level reached before is reused rather than opened twice.
        if (levelUp_.Count(true, CanRaiseLevel())) RaiseLevel(true);
        engine::Log::Info("答對");
    } else {
        OnAnswerFault.Invoke();
        if (bm04GameEffectHandler) bm04GameEffectHandler->ShowAnswerResult(false, 0);
        FreshPlayerScoreData(false, 0);
        // The counter is told of wrong answers too, but no level change follows from this call.
        levelUp_.Count(false, false);
        engine::Log::Info(engine::Format::Template("答錯，圖片是 {0} ，你的答案是 {1} ，沒得到分數",
                                                   currentTopicData_->AnswerData.spriteIndex,
                                                   choiceData.spriteIndex));
    }
    ResetTimestamp();
    SetAnswered(true);
    StartRoutine(NextTopicLater());
}

engine::Routine Bm04GameRuleManager::NextTopicLater() {
    // The mark and the points stay on view for this second; FreshTopic clears them afterwards.
    co_await engine::Seconds{kNextTopicDelay};
    ChangeTopic();
}

} // namespace Games::BM04
