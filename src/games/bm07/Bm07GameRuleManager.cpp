/*
 * Runs the cloud-order game from topic to topic. ChangeTopic makes a topic and starts a routine
 * that shows its clouds and then opens answering; CheckAnswer compares each tap with the front of
 * the remaining clouds. A solved topic feeds the score, the tower and the level, a wrong tap ends
 * the streak, and both close answering until a delayed ChangeTopic. A finished tower takes the
 * other way out, to the comment scene.
 */
#include "games/bm07/Bm07GameRuleManager.h"

#include "framework/games/AnswerRecorder.h"
#include "games/bm07/Bm07GameEffectHandler.h"
#include "games/bm07/Bm07GameUIHandler.h"

#include "core/GameDataScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "engine/routine/Awaitables.h"

#include <algorithm>

namespace Games::BM07 {

void Bm07GameRuleManager::OnCreate() {
    // Closed until the first topic's clouds have appeared.
    SetAnswered(true);
    // The design values come before Initialize, which hands the spawn time on to the clouds'
    // handler, and StartGame comes last because it already shows the first topic.
    ReadDesignValues();
    OpenLevelSession();
    HookFrontPage();
    if (bm07GameUIHandler)
        bm07GameUIHandler->Initialize([this](int cloudIndex) { CheckAnswer(cloudIndex); }, cloudSpawnTime,
                                      gameData->GamePromptTime());
    StartGame();
}

void Bm07GameRuleManager::ReadDesignValues() {
    // Each field is its own default, so a value the asset lacks leaves it as it was. The integer
    // casts drop any fraction.
    cloudSpawnTime = static_cast<float>(gameData->DesignValue("cloudSpawnTime", cloudSpawnTime));
    WeightedScore = static_cast<int>(gameData->DesignValue("WeightedScore", WeightedScore));
    WeightedCondition = static_cast<int>(gameData->DesignValue("WeightedCondition", WeightedCondition));
}

void Bm07GameRuleManager::StartGame() {
    GameRuleManager::StartGame();
    ChangeTopic();
}

void Bm07GameRuleManager::StopGame() {
    // With the tower finished, a stop request is ignored, so the finish effect keeps its full
    // delay and FinishAfterTower does the ending.
    if (TowerIsFinished()) return;
    GameRuleManager::StopGame();
}

bool Bm07GameRuleManager::TowerIsFinished() const {
    return bm07GameEffectHandler && bm07GameEffectHandler->isLastFloor();
}

void Bm07GameRuleManager::ChangeTopic() {
    int level = currentLevel();
    // The level is also the number of clouds asked for, so it is cut to the pool's size for this
    // topic; the player's level itself stays unchanged.
    if (bm07GameUIHandler && level > static_cast<int>(bm07GameUIHandler->cloudPrefabList.size())) {
        engine::Log::Error(engine::Format::Template("雲朵數量不足：等級 {0} 只有 {1} 朵雲", level,
                                                    bm07GameUIHandler->cloudPrefabList.size()));
        level = static_cast<int>(bm07GameUIHandler->cloudPrefabList.size());
    }
    topicData_.emplace(cloudPlacement.MakeTopic(level, limitRanges));
    if (bm07GameUIHandler) bm07GameUIHandler->CloseAllCloudPrefab();
    StartRoutine(StartWaitToAnswer());
}

engine::Routine Bm07GameRuleManager::StartWaitToAnswer() {
    co_await engine::Seconds{kOpenAnswerDelay};
    if (bm07GameUIHandler && topicData_) {
        // The clouds are passed by value, so the routine iterates over its own list, not over the
        // topic that taps shorten.
        auto spawn = bm07GameUIHandler->StarSpawnCloud(topicData_->cloudDatas);
        co_await spawn;
        bm07GameUIHandler->EnableAllCloudButton();
        bm07GameUIHandler->StartPromptCountdown(0);
    }
    ResetTimestamp();
    // Answering opens last, after the clouds have appeared and the timestamp has been reset.
    SetAnswered(false);
}

void Bm07GameRuleManager::CheckAnswer(int cloudIndex) {
    if (isAnswer()) {
        engine::Log::Info("尚未開放回答");
        return;
    }
    // AcceptAnswer stands last in the test, so it is not called when there is no cloud left to
    // answer.
    if (!topicData_ || topicData_->cloudDatas.empty() || !AcceptAnswer()) return;
    const int expected = topicData_->cloudDatas.front().cloudIndex;
    if (cloudIndex == expected)
        OnRightTap(cloudIndex);
    else
        OnWrongTap(cloudIndex, expected);
}

void Bm07GameRuleManager::OnRightTap(int cloudIndex) {
    engine::Log::Info(
        engine::Format::Template("正確，回答的數字為 : {0} ， 答案為 : {1}", cloudIndex, cloudIndex));
    OnAnswerCorrect.Invoke();
    // The front is always the next cloud due. With 0, 1, 2 remaining, a tap on 0 leaves 1, 2 and
    // makes 1 the next expected tap.
    topicData_->cloudDatas.erase(topicData_->cloudDatas.begin());
    // This also stops the running hint, so it has to come before the countdown for the next cloud
    // starts.
    if (bm07GameUIHandler) bm07GameUIHandler->PlayAnswerCloudAnimation(cloudIndex, true);
    if (!topicData_->cloudDatas.empty()) {
        if (bm07GameUIHandler)
            bm07GameUIHandler->StartPromptCountdown(topicData_->cloudDatas.front().cloudIndex);
        return;
    }
    OnTopicSolved();
}

void Bm07GameRuleManager::OnTopicSolved() {
    SetAnswered(true);
    // The streak grows before the score is taken, and the tower before TowerIsFinished is asked,
    // so both count this topic.
    ++consecutiveCorrect_;
    ++allCorrectAnswer_;
    if (bm07GameEffectHandler) {
        bm07GameEffectHandler->SwitchAllAnswerCorrect(true);
        bm07GameEffectHandler->SetBuildingFloor(allCorrectAnswer_);
    }
    FreshPlayerScoreData(true, SolvedTopicScore());
    ApplyLevelRule();
    if (TowerIsFinished()) {
        if (bm07GameEffectHandler) bm07GameEffectHandler->PlayBuildingFinishEffect();
        StartRoutine(FinishAfterTower());
    } else {
        StartRoutine(NextTopicLater());
    }
}

void Bm07GameRuleManager::OnWrongTap(int cloudIndex, int expected) {
    OnAnswerFault.Invoke();
    // Only the streak is lost; the total of solved topics stays, so the tower does not shrink.
    consecutiveCorrect_ = 0;
    FreshPlayerScoreData(false, 0);
    SetAnswered(true);
    StartRoutine(NextTopicLater());
    if (bm07GameUIHandler) bm07GameUIHandler->PlayAnswerCloudAnimation(cloudIndex, false);
    engine::Log::Info(
        engine::Format::Template("錯誤，回答的數字為 : {0} ， 答案為 : {1}", cloudIndex, expected));
}

int Bm07GameRuleManager::SolvedTopicScore() const {
    // A condition of 0 or less gives no bonus rather than a division by zero.
    const int bonus = WeightedCondition > 0 ? consecutiveCorrect_ / WeightedCondition * WeightedScore : 0;
    return gameData->answer_score + bonus;
}

void Bm07GameRuleManager::ApplyLevelRule() {
    if (!CanRaiseLevel()) return;
    const auto atLevel =
        std::count_if(gameData->ans_level.begin(), gameData->ans_level.end(),
                      [this](const AnswerLevel& level) { return level.difficulty == currentLevel(); });
    // Every solved topic below the top opens an entry; the third at a level opens the next level's.
    if (atLevel >= kSolvedTopicsPerLevel)
        RaiseLevel();
    else
        Common::AnswerRecorder::OpenLevel(*gameData, currentLevel());
}

engine::Routine Bm07GameRuleManager::NextTopicLater() {
    co_await engine::Seconds{kNextTopicDelay};
    // After a wrong tap the banner was not shown, and hiding it again changes nothing.
    if (bm07GameEffectHandler) bm07GameEffectHandler->SwitchAllAnswerCorrect(false);
    ChangeTopic();
}

engine::Routine Bm07GameRuleManager::FinishAfterTower() {
    co_await engine::Seconds{kFinishedTowerDelay};
    ChangeCommentScene();
}

} // namespace Games::BM07
