/*
 * Runs the question loop: ChangeTopic deals a row and closes answering, WaitToAnswer covers the
 * row and opens it, and CheckAnswer compares each tap with the card at answerTimes_. A finished or
 * failed question closes answering again and starts a delay that leads back to ChangeTopic.
 * answerTimes_ is the place in the row now being asked, shared by the checks, the marks and the
 * hint.
 */
#include "games/bm11/Bm11GameRuleManager.h"

#include "games/bm11/Bm11GameEffectHandler.h"
#include "games/bm11/Bm11GameUIHandler.h"

#include "core/GameDataScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "engine/routine/Awaitables.h"

namespace Games::BM11 {

void Bm11GameRuleManager::OnCreate() {
    OpenFixedLevelSession();
    HookFrontPage();
    if (bm11GameUIHandler)
        bm11GameUIHandler->Initialize(
            pokerCards, pokerBackground, grp_answerButtons, [this](int answer) { CheckAnswer(answer); },
            gameData->GamePromptTime());
    if (bm11GameEffectHandler)
        bm11GameEffectHandler->Initialize(img_topics, pokerCards, pokerQuestionBackground);
    // Last, because it deals the first question to both handlers, which need their cards and
    // places by then.
    StartGame();
}

void Bm11GameRuleManager::StartGame() {
    GameRuleManager::StartGame();
    ChangeTopic();
}

void Bm11GameRuleManager::ChangeTopic() {
    engine::Log::Info("換題目");
    answerTimes_ = 0;
    // Closed while the row is memorised, the first question too.
    SetAnswered(true);
    currentTopicData_.emplace(static_cast<int>(pokerCards.size()), static_cast<int>(img_topics.size()),
                              static_cast<int>(grp_answerButtons.size()));
    if (bm11GameEffectHandler) bm11GameEffectHandler->FreshTopic(*currentTopicData_);
    if (bm11GameUIHandler) bm11GameUIHandler->UIReset();
    StartRoutine(WaitToAnswer());
}

engine::Routine Bm11GameRuleManager::WaitToAnswer() {
    engine::Log::Info("等待5秒後刷新UI，開始作答");
    co_await engine::Seconds{kMemoriseSeconds};
    // Nothing suspends after the wait, so opening, covering the row and filling the buttons happen
    // in one go.
    SetAnswered(false);
    engine::Log::Info("開始作答");
    if (bm11GameEffectHandler) bm11GameEffectHandler->ResetQuestionBackground();
    if (bm11GameUIHandler && currentTopicData_) bm11GameUIHandler->FreshTopic(*currentTopicData_);
    ResetTimestamp();
}

void Bm11GameRuleManager::CheckAnswer(int answer) {
    if (!currentTopicData_ || !AcceptAnswer()) return;
    const auto& row = currentTopicData_->topicData;
    // Keeps the row access in range: answerTimes_ equals the row's size once a question is
    // completed.
    if (answerTimes_ >= static_cast<int>(row.size())) return;
    if (answer == row[static_cast<std::size_t>(answerTimes_)])
        AnswerRight(answer);
    else
        AnswerWrong();
}

void Bm11GameRuleManager::AnswerRight(int answer) {
    const auto& row = currentTopicData_->topicData;
    OnAnswerCorrect.Invoke();
    if (bm11GameEffectHandler) bm11GameEffectHandler->ShowAnswer(answerTimes_, true);
    if (bm11GameUIHandler) bm11GameUIHandler->StopPromptCountdown();
    engine::Log::Info(engine::Format::Template(
        "回答的數字為 : {0} ， 答案為 : {1} ， 目前答題次數 {2} 總共題數 {3}", answer,
        row[static_cast<std::size_t>(answerTimes_)], answerTimes_, row.size()));
    if (answerTimes_ + 1 < static_cast<int>(row.size())) {
        ++answerTimes_;
        if (bm11GameUIHandler) bm11GameUIHandler->SetNextPromptIndex(answerTimes_);
        return;
    }
    SetAnswered(true);
    int points = 0;
    // With the bonus at 5 and no streak before, the third question in a row adds 5 when it counts
    // itself (3 / 3) and nothing when it does not (2 / 3 is 0); then the fourth is the first to
    // gain.
    if (variant_.bonusCountsThisQuestion) {
        ++ConsecutiveCorrect;
        points = GetCorrectScore(ConsecutiveCorrect);
    } else {
        points = GetCorrectScore(ConsecutiveCorrect);
        ++ConsecutiveCorrect;
    }
    if (bm11GameEffectHandler) bm11GameEffectHandler->SwitchAllAnswerCorrect(true, points);
    FreshPlayerScoreData(true, points);
    FreshTopicDelay(kCompletedDelay);
    // Still takes effect before ChangeTopic sets the count to 0, since NextTopicLater waits first.
    ++answerTimes_;
}

void Bm11GameRuleManager::AnswerWrong() {
    OnAnswerFault.Invoke();
    SetAnswered(true);
    ConsecutiveCorrect = 0;
    // Marks the place that was being asked, not the card that was tapped.
    if (bm11GameEffectHandler) bm11GameEffectHandler->ShowAnswer(answerTimes_, false);
    if (bm11GameUIHandler) bm11GameUIHandler->StopPromptCountdown();
    FreshPlayerScoreData(false, 0);
    FreshTopicDelay(kFailedDelay);
    engine::Log::Info("答錯");
}

int Bm11GameRuleManager::GetCorrectScore(int /*consecutiveCorrect*/) const {
    // Integer division makes steps: with WeightedScore 5, streaks of 0 to 2 add 0, 3 to 5 add 5,
    // and 6 adds 10.
    return gameData->answer_score + ConsecutiveCorrect / 3 * WeightedScore;
}

void Bm11GameRuleManager::FreshTopicDelay(int delayTime) {
    StartRoutine(NextTopicLater(delayTime));
}

engine::Routine Bm11GameRuleManager::NextTopicLater(int delayTime) {
    co_await engine::Seconds{static_cast<double>(delayTime)};
    ChangeTopic();
}

} // namespace Games::BM11
