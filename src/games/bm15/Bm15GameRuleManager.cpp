/*
 * Drives a session through two flows that meet in the effect handler's queue. Launch is a routine
 * that keeps adding balls while time remains; CheckAnswer reacts to a digit press and judges the
 * front question. Answers and the balls' own reports both end in
 * RemoveFirstTopicAndCheckAnswerButtons, which records the result, takes the question out and
 * restyles the oldest balls. The level can rise while balls of lower levels are still queued, so
 * rowLevel_ trails currentLevel() until they are gone.
 */
#include "games/bm15/Bm15GameRuleManager.h"

#include "framework/games/IGameSystemUIHandler.h"
#include "games/bm15/Bm15GameEffectHandler.h"
#include "games/bm15/Bm15GameUIHandler.h"
#include "games/bm15/Bm15Levels.h"

#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "engine/routine/Awaitables.h"

#include <algorithm>

namespace Games::BM15 {

void Bm15GameRuleManager::OnCreate() {
    OpenLevelSession();
    HookFrontPage();
    if (bm15GameUIHandler) bm15GameUIHandler->Initialize([this](int digit) { CheckAnswer(digit); });
    if (bm15GameEffectHandler)
        bm15GameEffectHandler->Initialize([this](bool isCorrect, const BM15_Question& topic, int score) {
            RemoveFirstTopicAndCheckAnswerButtons(isCorrect, topic, score);
        });
    CreateTopicDataAndStartGame();
}

void Bm15GameRuleManager::CreateTopicDataAndStartGame() {
    // The bank is loaded before StartGame, because Launch ends at once when topicData_ is empty.
    topicData_ = TopicData::LoadBank();
    StartGame();
}

void Bm15GameRuleManager::StartGame() {
    GameRuleManager::StartGame();
    SetLevelMoveTime(currentLevel());
    // Sets rowLevel_ too, so Launch's first round finds the row up to date and does not wait.
    ShowDigitRow(currentLevel());
    StartRoutine(Launch());
}

engine::Routine Bm15GameRuleManager::Launch() {
    for (;;) {
        if (TimeIsUp()) co_return;
        // After a level-up the new row comes before the first ball of the new level, and only once the
        // balls of lower levels are gone, so every ball on screen can be answered from the row shown.
        if (rowLevel_ != currentLevel()) {
            co_await engine::Until{[this] { return !HasQueuedBelow(currentLevel()); }};
            ShowDigitRow(currentLevel());
        }
        const auto question = topicData_ ? topicData_->GetNewTopicData(currentLevel()) : std::nullopt;
        if (!question || !bm15GameEffectHandler) co_return;
        // Read before AddTopic, which fills the queue. A ball that enters an empty queue is the
        // oldest at once, so its clock starts now; otherwise the clock of the present front runs
        // on.
        const bool wasEmpty = bm15GameEffectHandler->CurrentTopicDataList.empty();
        if (bm15GameEffectHandler->AddTopic(*question) && wasEmpty) ResetTimestamp();
        // Level 1 waits 14 / 5 = 2 whole seconds, then until fewer than 3 balls are in play. The
        // condition below reads currentLevel() at each check, so a level-up during the wait
        // applies the new limit.
        co_await engine::Seconds{static_cast<double>(Bm15Levels::LaunchPause(currentLevel()))};
        co_await engine::Until{[this] {
            return bm15GameEffectHandler->BallsInPlay() < Bm15Levels::TopicAmount(currentLevel());
        }};
    }
}

// The run leaves out the present answer: values of 0, 1, 2 and 3 pay 5, 5, 10 and 20.
int Bm15GameRuleManager::PointsFor(int runBefore) {
    if (runBefore < 2) return 5;
    return runBefore == 2 ? 10 : 20;
}

void Bm15GameRuleManager::CheckAnswer(int answerNumber) {
    if (!AcceptAnswer() || !bm15GameEffectHandler) return;
    if (bm15GameEffectHandler->CurrentTopicDataList.empty()) {
        engine::Log::Info("尚未出題");
        return;
    }
    // A copy, because the removal below erases the queue element it came from.
    const BM15_Question first = bm15GameEffectHandler->CurrentTopicDataList.front();
    if (answerNumber == first.AnswerNumber) {
        engine::Log::Info(engine::Format::Template("正確 : {0}", answerNumber));
        OnAnswerCorrect.Invoke();
        const int points = PointsFor(continuousCorrectAnswer);
        bm15GameEffectHandler->ShowCorrectEffect(first, points);
        RemoveFirstTopicAndCheckAnswerButtons(true, first, points);
        ++continuousCorrectAnswer;
        ++continuousCorrectAnswer_currentLevel;
        // The level's run restarts, but continuousCorrectAnswer goes on, so the fourth right
        // answer in a row pays 20 even at the new level. The digit row is left to Launch or the
        // next removal, as balls of the old level may still be queued.
        if (continuousCorrectAnswer_currentLevel == kLevelUpRun && RaiseLevel()) {
            continuousCorrectAnswer_currentLevel = 0;
            SetLevelMoveTime(currentLevel());
        }
        return;
    }
    OnAnswerFault.Invoke();
    continuousCorrectAnswer = 0;
    continuousCorrectAnswer_currentLevel = 0;
    bm15GameEffectHandler->FaultAnswerEffect(first);
    engine::Log::Info(
        engine::Format::Template("錯誤 ， 目前答案 : {0} ， 你回答 {1}", first.AnswerNumber, answerNumber));
    RemoveFirstTopicAndCheckAnswerButtons(false, first, 0);
}

void Bm15GameRuleManager::RemoveFirstTopicAndCheckAnswerButtons(bool isCorrect, const BM15_Question& topic,
                                                                int score) {
    if (!bm15GameEffectHandler) return;
    auto& queue = bm15GameEffectHandler->CurrentTopicDataList;
    const bool noneBelow = !HasQueuedBelow(currentLevel());
    engine::Log::Info(engine::Format::Template("本題難度 : {0} ， 目前難度 {1} ， 是否要更新 {2}",
                                               queue.empty() ? topic.Level : queue.front().Level,
                                               currentLevel(), noneBelow ? "True" : "False"));
    // Taken before the removal shifts the queue. When a later ball leaves, the front one keeps its
    // clock.
    const bool wasFirst = !queue.empty() && queue.front().TopicPrefabIndex == topic.TopicPrefabIndex;
    // A ball lost after the time-out is no answer of the session.
    if (!TimeIsUp()) FreshPlayerScore(isCorrect, topic, score);
    bm15GameEffectHandler->RemoveTopic(topic);
    engine::Log::Info(engine::Format::Template("目前題數 : {0}", queue.size()));
    // The next ball is timed from when it becomes the oldest.
    if (wasFirst) ResetTimestamp();
    bm15GameEffectHandler->FreshShinyBall();
    // With level 4 reached and one level 3 ball left, the removal of that ball makes this true and
    // brings in the row 1, 2, 3, 4.
    if (currentLevel() != 1 && !HasQueuedBelow(currentLevel())) {
        engine::Log::Info("更新按鈕");
        ShowDigitRow(currentLevel());
    }
}

void Bm15GameRuleManager::FreshPlayerScore(bool isCorrect, const BM15_Question& answerTopicData, int score) {
    RecordAnswer(answerTopicData.Level, isCorrect, score);
}

void Bm15GameRuleManager::ShowDigitRow(int level) {
    rowLevel_ = level;
    if (bm15GameUIHandler) bm15GameUIHandler->CheckAnswerButton(level);
}

void Bm15GameRuleManager::SetLevelMoveTime(int level) {
    if (bm15GameEffectHandler)
        bm15GameEffectHandler->SetCurrentLevelMoveTime(static_cast<float>(Bm15Levels::MoveTime(level)));
}

// Without an effect handler there is no queue, so nothing counts as waiting.
bool Bm15GameRuleManager::HasQueuedBelow(int level) const {
    if (!bm15GameEffectHandler) return false;
    const auto& queue = bm15GameEffectHandler->CurrentTopicDataList;
    return std::any_of(queue.begin(), queue.end(),
                       [level](const BM15_Question& q) { return q.Level < level; });
}

// A missing system bar counts as time up: Launch then adds no ball and removals record no answer.
bool Bm15GameRuleManager::TimeIsUp() const {
    const auto* bar = systemUIHandler();
    return !bar || bar->remainTimer().count() <= 0;
}

} // namespace Games::BM15
