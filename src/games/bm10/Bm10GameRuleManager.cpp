/*
 * Runs a memory game: ChangeTopic shows a topic, StartWaitToAnswer opens picking after the
 * memorising time, and CheckAnswer takes one cell at a time until all blocks are found or a wrong
 * cell is picked. TopicSolved and TopicFailed then close answering, record the score, move the
 * level and schedule the next topic. The picks share two pieces of state, the blocks found so far
 * in answeredIndex_ and the open flag startAnswer_.
 */
#include "games/bm10/Bm10GameRuleManager.h"

#include "games/bm10/Bm10GameEffectHandler.h"
#include "games/bm10/Bm10GameUIHandler.h"
#include "games/bm10/Bm10Texts.h"

#include "core/GameDataScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "engine/routine/Awaitables.h"

#include <algorithm>

namespace Games::BM10 {

void Bm10GameRuleManager::OnCreate() {
    OpenLevelSession();
    HookFrontPage();
    if (bm10GameUIHandler)
        bm10GameUIHandler->Initialize([this](int answer) { CheckAnswer(answer); },
                                      gameData->GamePromptTime());
    StartGame();
}

void Bm10GameRuleManager::StartGame() {
    GameRuleManager::StartGame();
    ChangeTopic();
}

void Bm10GameRuleManager::ChangeTopic() {
    engine::Log::Warning("換題目");
    // Cells found in the last topic would otherwise be turned away as already answered in this
    // one.
    answeredIndex_.clear();
    currentTopicData_.emplace(currentLevel());
    if (bm10GameEffectHandler) bm10GameEffectHandler->FreshTopic();
    if (bm10GameUIHandler) bm10GameUIHandler->FreshNewTopic(*currentTopicData_);
    StartRoutine(StartWaitToAnswer());
    // The topic's time includes its 5 s of memorising.
    ResetTimestamp();
}

engine::Routine Bm10GameRuleManager::StartWaitToAnswer() {
    engine::Log::Warning("等待5秒後刷新UI，開始作答");
    co_await engine::Seconds{kMemoriseSeconds};
    engine::Log::Warning("開始作答");
    startAnswer_ = true;
    if (bm10GameEffectHandler) bm10GameEffectHandler->SetPickAnswerPrompt();
    if (bm10GameUIHandler) {
        bm10GameUIHandler->SetPromptTextContent(Bm10Texts::PickBlocks());
        bm10GameUIHandler->SetAnswerButtonDefault();
    }
    ChangeNextPromptButton();
}

void Bm10GameRuleManager::ChangeNextPromptButton() {
    if (!currentTopicData_ || !bm10GameUIHandler) return;
    const auto& blocks = currentTopicData_->answerGridIndexData;
    // The hint follows the order of the topic's list, not that of the player: with blocks 3, 7 and
    // 9 and only 7 found, it points to 3. When all are found, no hint is set.
    const auto next = std::find_if(blocks.begin(), blocks.end(), [this](int cell) {
        return std::find(answeredIndex_.begin(), answeredIndex_.end(), cell) == answeredIndex_.end();
    });
    if (next != blocks.end()) bm10GameUIHandler->SetNextPrompt(*next);
}

void Bm10GameRuleManager::CheckAnswer(int answer) {
    if (!currentTopicData_ || !AcceptAnswer(startAnswer_, kNotOpenMessage)) return;
    // A repeated pick is neither a fault nor progress. Keeping repeats out of answeredIndex_ also
    // lets its size serve as the count of blocks found.
    if (std::find(answeredIndex_.begin(), answeredIndex_.end(), answer) != answeredIndex_.end()) {
        engine::Log::Warning("已經回答過");
        return;
    }
    if (!currentTopicData_->IsBlock(answer)) {
        TopicFailed(answer);
        return;
    }
    answeredIndex_.push_back(answer);
    if (bm10GameUIHandler) {
        bm10GameUIHandler->SetCorrectButtonSprite(answer);
        // Ends the hint for the block that was due; ChangeNextPromptButton starts a fresh wait if
        // blocks remain.
        bm10GameUIHandler->StopPromptCountdown();
    }
    engine::Log::Warning(engine::Format::Template("回答的數字為 : {0}", answer));
    // With four blocks, the third right pick gives 3 < 4 and play goes on; the fourth solves the
    // topic.
    if (answeredIndex_.size() < currentTopicData_->answerGridIndexData.size()) {
        ChangeNextPromptButton();
        return;
    }
    TopicSolved();
}

void Bm10GameRuleManager::TopicSolved() {
    OnAnswerCorrect.Invoke();
    startAnswer_ = false;
    if (bm10GameEffectHandler) bm10GameEffectHandler->ShowAnswerCorrectEffect(gameData->answer_score);
    if (bm10GameUIHandler) bm10GameUIHandler->SetPromptTextContent("");
    // Recorded before RaiseLevel, while the current level is still that of the solved topic.
    FreshPlayerScoreData(true, gameData->answer_score);
    // The routine pauses before ChangeTopic reads the level, so the raise below already applies to
    // the next topic.
    StartRoutine(NextTopicLater());
    RaiseLevel(true);
}

void Bm10GameRuleManager::TopicFailed(int answer) {
    OnAnswerFault.Invoke();
    startAnswer_ = false;
    if (bm10GameUIHandler) {
        bm10GameUIHandler->SetPromptTextContent("");
        bm10GameUIHandler->ShowFaultPrompt(answer);
        // A wrong pick leaves CheckAnswer before its own stop, so the hint has to be ended here.
        bm10GameUIHandler->StopPromptCountdown();
    }
    FreshPlayerScoreData(false, 0);
    StartRoutine(NextTopicLater());
    engine::Log::Info(engine::Format::Template("答錯，你選擇的是 {0}", answer));
    LowerLevel(true);
}

engine::Routine Bm10GameRuleManager::NextTopicLater() {
    // Comes before the wait, so the instruction to pick does not linger once answering is closed.
    if (bm10GameEffectHandler) bm10GameEffectHandler->ClearPrompt();
    co_await engine::Seconds{kNextTopicDelay};
    ChangeTopic();
}

} // namespace Games::BM10
