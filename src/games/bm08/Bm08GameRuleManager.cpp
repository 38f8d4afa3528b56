/*
 * Runs the round loop of the chest game. ChangeTopic closes answering and hands a new topic to the
 * effect and UI handlers, and StartWaitToAnswer shows the gem before the swaps start. The effect
 * handler calls AnimationFinishCallback when they end, which opens answering. CheckAnswer scores
 * the tap, closes answering again and starts the delay that leads back to ChangeTopic.
 */
#include "games/bm08/Bm08GameRuleManager.h"

#include "games/bm08/Bm08GameEffectHandler.h"
#include "games/bm08/Bm08GameUIHandler.h"
#include "games/bm08/Bm08Texts.h"

#include "core/GameDataScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "engine/routine/Awaitables.h"

namespace Games::BM08 {

void Bm08GameRuleManager::OnCreate() {
    OpenLevelSession();
    HookFrontPage();
    // The members' initial values serve as the fallbacks, so an asset without these entries keeps
    // 10 and 2.
    WeightedScore = static_cast<int>(gameData->DesignValue("WeightedScore", WeightedScore));
    WeightedCondition = static_cast<int>(gameData->DesignValue("WeightedCondition", WeightedCondition));
    if (bm08GameUIHandler)
        bm08GameUIHandler->Initialize([this](int answer) { CheckAnswer(answer); },
                                      gameData->GamePromptTime());
    if (bm08GameEffectHandler)
        bm08GameEffectHandler->animFinishAction = [this] { AnimationFinishCallback(); };
    // Comes last, because it starts the first topic at once and that needs the handlers hooked up
    // above.
    StartGame();
}

void Bm08GameRuleManager::StartGame() {
    GameRuleManager::StartGame();
    ChangeTopic();
}

float Bm08GameRuleManager::AnimationSpeedFor(int level) {
    switch (level) {
    case 1:
        return 1.0f;
    case 2:
        return 1.05f;
    case 3:
        return 1.1f;
    case 4:
        return 1.15f;
    // Reached from level 5 on, so the speed stops rising there; a level below 1 would land here
    // too.
    default:
        return 1.2f;
    }
}

int Bm08GameRuleManager::PointsFor(int consecutive) const {
    // The integer division makes the bonus rise in steps: with 10 and 2, a streak of 1 adds 0, 2
    // and 3 add 10, and 5 adds 20. A WeightedCondition of 0 or less turns the bonus off and avoids
    // dividing by zero.
    const int bonus = WeightedCondition > 0 ? WeightedScore * (consecutive / WeightedCondition) : 0;
    return gameData->answer_score + bonus;
}

void Bm08GameRuleManager::ChangeTopic() {
    engine::Log::Warning("換題目");
    // Closed while the gem shows and the chests swap.
    SetAnswered(true);
    const int level = currentLevel();
    currentTopicData_.emplace(level, level, level + 3, kChestAmount);
    if (bm08GameEffectHandler) bm08GameEffectHandler->FreshTopic(*currentTopicData_);
    if (bm08GameUIHandler) bm08GameUIHandler->FreshTopic();
    StartRoutine(StartWaitToAnswer());
}

engine::Routine Bm08GameRuleManager::StartWaitToAnswer() {
    engine::Log::Info("5秒後開始動畫，先顯示鑽石位置");
    if (bm08GameEffectHandler) bm08GameEffectHandler->SetTopicEffect();
    co_await engine::Seconds{kShowGemSeconds};
    engine::Log::Info("開始動畫，關閉鑽石位置");
    if (bm08GameEffectHandler) {
        // The gem must be covered before the first swap, or the player could simply follow it.
        bm08GameEffectHandler->SetDefaultSprite();
        bm08GameEffectHandler->StartPlayAnimation(GetCurrentLevelAnimationSpeed());
    }
    if (bm08GameUIHandler) bm08GameUIHandler->SetPromptTextContent("");
}

// Swaps the chest pictures for the tappable buttons and starts the wait for the hint on the chest
// where the gem ended up.
void Bm08GameRuleManager::AnimationFinishCallback() {
    if (!currentTopicData_) return;
    SetAnswered(false);
    if (bm08GameEffectHandler) bm08GameEffectHandler->SwitchEffectImage(false);
    if (bm08GameUIHandler) {
        bm08GameUIHandler->SwitchButtonActive(true);
        bm08GameUIHandler->SetNextPromptIndex(currentTopicData_->diamondEndIndex);
        bm08GameUIHandler->SetPromptTextContent(Bm08Texts::PickChest());
    }
    ResetTimestamp();
}

void Bm08GameRuleManager::CheckAnswer(int answer) {
    // A refused tap returns before the streak, score or level is touched.
    if (!currentTopicData_ || !AcceptAnswer()) return;
    if (bm08GameUIHandler) bm08GameUIHandler->StopPromptCountdown();
    const int gem = currentTopicData_->diamondEndIndex;
    if (answer == gem) {
        OnAnswerCorrect.Invoke();
        // Counted before PointsFor, so the second right answer in a row passes 2 and already earns
        // the first bonus.
        ++consecutiveCorrect_;
        if (bm08GameEffectHandler) bm08GameEffectHandler->ShowAnswer(answer, true);
        // Filed under the level it was played at; the rise comes after.
        FreshPlayerScoreData(true, PointsFor(consecutiveCorrect_));
        RaiseLevel();
        engine::Log::Info(engine::Format::Template("正確，回答的數字為 : {0} ， 答案為 : {1}", answer, gem));
    } else {
        OnAnswerFault.Invoke();
        consecutiveCorrect_ = 0;
        // Shows the gem's chest, not the one tapped.
        if (bm08GameEffectHandler) bm08GameEffectHandler->ShowAnswer(gem, false);
        FreshPlayerScoreData(false, 0);
        engine::Log::Info(engine::Format::Template("錯誤，回答的數字為 : {0} ， 答案為 : {1}", answer, gem));
    }
    // The buttons give way to the pictures that ShowAnswer has just made visible.
    if (bm08GameUIHandler) bm08GameUIHandler->SwitchButtonActive(false);
    SetAnswered(true);
    StartRoutine(NextTopicLater());
}

engine::Routine Bm08GameRuleManager::NextTopicLater() {
    co_await engine::Seconds{kNextTopicDelay};
    ChangeTopic();
}

} // namespace Games::BM08
