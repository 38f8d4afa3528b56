/*
 * Runs the rounds of the same-or-different game. OnCreate wires the view and draws a random
 * picture set with its first picture. CheckAnswer judges a tap against topic_, passes the verdict
 * to the effect handler and the score, and hands over to ChangeTopic, which picks the next picture
 * and restarts the hint. Until topic_ is filled, answers are dropped.
 */
#include "games/bm02/Bm02GameRuleManager.h"

#include "framework/games/IGameSystemUIHandler.h"
#include "games/bm02/Bm02GameEffectHandler.h"
#include "games/bm02/Bm02GameUIHandler.h"

#include "core/GameDataScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Games::BM02 {

namespace {

constexpr const char* kTimeUp = "時間已經不足，無法獲得分數";

} // namespace

void Bm02GameRuleManager::OnCreate() {
    if (!variant_.openLevelLast) OpenFixedLevelSession();
    HookFrontPage();
    if (bm02GameUIHandler)
        bm02GameUIHandler->Initialize([this] { StartGame(); }, [this](bool same) { CheckAnswer(same); },
                                      gameData->GamePromptTime());
    // Needs the view initialized first: until then its hint delay is 0 and StartPromptCountdown
    // returns at once.
    SetUpFirstPicture();
    if (variant_.openLevelLast) OpenFixedLevelSession();
}

void Bm02GameRuleManager::SetUpFirstPicture() {
    // The upper bound is left out, so a count of 4 draws sets 0 to 3.
    const int type = engine::Random::Range(0, variant_.topicSetCount);
    const int pictures = PictureCountOf(type);
    if (pictures == 0) engine::Log::Error("圖組 " + std::to_string(type) + " 沒有圖片");
    topic_.emplace(type, pictures, TopicData::EngineRange());
    // There is no earlier picture to compare with yet, so the hint goes to the same button
    // outright.
    if (bm02GameUIHandler) bm02GameUIHandler->StartPromptCountdown(true);
    if (bm02GameEffectHandler) bm02GameEffectHandler->InitializeTopic(type, topic_->currentTopicIndex);
    ResetTimestamp();
}

void Bm02GameRuleManager::StartGame() {
    GameRuleManager::StartGame();
    // Time on the waiting screen is not answer time.
    ResetTimestamp();
}

int Bm02GameRuleManager::PictureCountOf(int type) const {
    return bm02GameEffectHandler ? static_cast<int>(bm02GameEffectHandler->TopicsOf(type).size()) : 0;
}

int Bm02GameRuleManager::GetNewRandomTopicIndex() const {
    return topic_ ? topic_->GetNewRandomTopicIndex(TopicData::EngineRange()) : 0;
}

void Bm02GameRuleManager::CheckAnswer(bool answer) {
    if (!topic_) return;
    if (variant_.warningLogs) {
        // With no system bar the time check is passed over. A tap after time is up leaves before
        // any event or score.
        const auto* bar = systemUIHandler();
        if (bar && bar->remainTimer().count() <= 0) {
            engine::Log::Warning(kTimeUp);
            return;
        }
    }
    if (!AcceptAnswer()) return;
    const int points = gameData->answer_score;
    if (topic_->IsRight(answer)) {
        OnAnswerCorrect.Invoke();
        if (bm02GameEffectHandler) bm02GameEffectHandler->ShowAnswerResult(true, points);
        FreshPlayerScoreData(true, points);
        if (!variant_.warningLogs) engine::Log::Info("答對");
    } else {
        OnAnswerFault.Invoke();
        if (bm02GameEffectHandler) bm02GameEffectHandler->ShowAnswerResult(false, 0);
        FreshPlayerScoreData(false, 0);
        if (variant_.warningLogs)
            engine::Log::Warning("答錯，沒得到分數");
        else
            engine::Log::Info("答錯，沒得到分數");
    }
    // Comes last, after right and wrong answers alike, because Next moves topic_ on from the
    // picture just judged.
    ChangeTopic();
}

void Bm02GameRuleManager::ChangeTopic() {
    if (!topic_) return;
    topic_->Next(TopicData::EngineRange());
    if (bm02GameEffectHandler) bm02GameEffectHandler->ChangeTopic(topic_->currentTopicIndex);
    if (bm02GameUIHandler) bm02GameUIHandler->StartPromptCountdown(topic_->IsSame());
    ResetTimestamp();
}

} // namespace Games::BM02
