/*
 * Runs the game as a loop: ChangeTopic draws a topic and launches its balloons, StartWaitToAnswer
 * opens answering after a short delay, CheckAnswer judges the tapped shape, and NextTopicLater
 * resets the balloons and calls ChangeTopic again. The answered flag gates these steps: it is set
 * during a launch and after an answer, and cleared when the opening wait ends. Both handlers are
 * optional, so their uses are guarded by null checks.
 */
#include "games/bm09/Bm09GameRuleManager.h"

#include "games/bm09/Bm09GameEffectHandler.h"
#include "games/bm09/Bm09GameUIHandler.h"

#include "core/GameDataScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "engine/routine/Awaitables.h"

namespace Games::BM09 {

void Bm09GameRuleManager::OnCreate() {
    OpenLevelSession();
    HookFrontPage();
    if (bm09GameUIHandler)
        bm09GameUIHandler->Initialize([this](ShapeType shape) { CheckAnswer(shape); },
                                      gameData->GamePromptTime());
    // Comes last because the first topic relies on the button callback and hint delay passed to
    // the UI handler above.
    StartGame();
}

void Bm09GameRuleManager::StartGame() {
    GameRuleManager::StartGame();
    ChangeTopic();
}

Bm09GameRuleManager::SpeedRange Bm09GameRuleManager::CurrentLevelBallonSpeedRange() const {
    const std::array<const SpeedRange*, 6> rows{&Level1_Ballon_SpeedRange, &Level2_Ballon_SpeedRange,
                                                &Level3_Ballon_SpeedRange, &Level4_Ballon_SpeedRange,
                                                &Level5_Ballon_SpeedRange, &Level6_Ballon_SpeedRange};
    // The index is 0 to 5 for whatever level comes in, so the lookup stays inside the six rows:
    // level 4 reads row 3 (210 to 320 by default), level 9 falls back to row 0.
    return *rows[static_cast<std::size_t>(TopicData::SpeedRangeIndexFor(currentLevel()))];
}

void Bm09GameRuleManager::ChangeTopic() {
    engine::Log::Info("換題目");
    // Closed while the balloons launch, the very first topic included.
    SetAnswered(true);
    currentTopicData_.emplace(currentLevel());
    const auto [minimum, maximum] = CurrentLevelBallonSpeedRange();
    if (bm09GameEffectHandler) bm09GameEffectHandler->FreshTopic(*currentTopicData_, minimum, maximum);
    StartRoutine(StartWaitToAnswer());
}

engine::Routine Bm09GameRuleManager::StartWaitToAnswer() {
    co_await engine::Seconds{kOpenAnswerDelay};
    if (bm09GameUIHandler && currentTopicData_)
        bm09GameUIHandler->SetNextPrompt(currentTopicData_->_AnswerBallonData().shapeType);
    // Restarted when answering opens, so the launch delay does not count as thinking time.
    ResetTimestamp();
    SetAnswered(false);
}

void Bm09GameRuleManager::CheckAnswer(ShapeType answerShapeType) {
    if (!currentTopicData_ || !AcceptAnswer()) return;
    const ShapeType answer = currentTopicData_->_AnswerBallonData().shapeType;
    if (answerShapeType == answer) {
        OnAnswerCorrect.Invoke();
        if (bm09GameEffectHandler) bm09GameEffectHandler->ShowAnswer(true);
        if (bm09GameUIHandler) bm09GameUIHandler->StopPromptCountdown();
        // Raised first, so the answer is filed under the new level.
        RaiseLevel();
        FreshPlayerScoreData(true, gameData->answer_score);
        engine::Log::Info(
            engine::Format::Template("正確，回答的數字為 : {0}", ShapeTypeName(answerShapeType)));
    } else {
        OnAnswerFault.Invoke();
        if (bm09GameEffectHandler) bm09GameEffectHandler->ShowAnswer(false);
        if (bm09GameUIHandler) bm09GameUIHandler->StopPromptCountdown();
        FreshPlayerScoreData(false, 0);
        engine::Log::Info(engine::Format::Template("錯誤，回答的數字為 : {0} ， 答案為 : {1}",
                                                   ShapeTypeName(answerShapeType), ShapeTypeName(answer)));
    }
    // Closes the topic before the pause, so a second tap cannot score it again.
    SetAnswered(true);
    StartRoutine(NextTopicLater());
}

engine::Routine Bm09GameRuleManager::NextTopicLater() {
    co_await engine::Seconds{kNextTopicDelay};
    // The same pool serves the next topic, so its balloons are reset before they are launched
    // again.
    if (bm09GameEffectHandler) bm09GameEffectHandler->SetBallonsDefault();
    ChangeTopic();
}

} // namespace Games::BM09
