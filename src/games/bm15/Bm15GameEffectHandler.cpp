/*
 * Runs the pool of balls and the queue of questions they carry, and plays the answer effects. A
 * question takes its ball's pool index on launch, and that index is the key by which queue and
 * balls find each other. New questions join at the back, so the front is the oldest open one. The
 * effects leave the queue alone, so the rule manager removes an answered question in a separate
 * call.
 */
#include "games/bm15/Bm15GameEffectHandler.h"

#include "games/bm15/ScoreEffectPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "engine/routine/Awaitables.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <algorithm>

namespace Games::BM15 {

// Each ball gets its own copy of the report callback and a check that captures this handler, so
// the handler must outlive any call of that check.
void Bm15GameEffectHandler::Initialize(TopicPrefab::ReportAction removeFirstTopicAction) {
    for (auto* ball : topicPrefabList) {
        if (!ball) continue;
        ball->removeFirstTopicAction = removeFirstTopicAction;
        ball->isQuestionOpen = [this](const BM15_Question& question) { return IsQueued(question); };
        // Parked above the play area until launched.
        if (ball->isDefault) ball->SetDefault();
    }
}

bool Bm15GameEffectHandler::AddTopic(const BM15_Question& question) {
    for (std::size_t i = 0; i < topicPrefabList.size(); ++i) {
        auto* ball = topicPrefabList[i];
        if (!ball || !ball->isDefault) continue;
        // CopyOf clears the ball index and the next line sets it to the slot found. The same copy
        // goes to the queue and the ball, so both hold one key: with slots 0 and 1 busy and 2
        // idle, it is 2.
        auto copy = BM15_Question::CopyOf(question);
        copy.TopicPrefabIndex = static_cast<int>(i);
        CurrentTopicDataList.push_back(copy);
        ball->SetNewTopicData(copy);
        FreshShinyBall();
        return true;
    }
    engine::Log::Error("沒有空的球可以出題");
    return false;
}

// Only the two oldest are restyled, by their place in the queue: once the front leaves, the former
// second gets look 0 and the former third look 1.
void Bm15GameEffectHandler::FreshShinyBall() {
    for (std::size_t i = 0; i < CurrentTopicDataList.size() && i < 2; ++i)
        if (auto* ball = BallOf(CurrentTopicDataList[i])) ball->SetShinyBackground(static_cast<int>(i));
}

void Bm15GameEffectHandler::SetCurrentLevelMoveTime(float currentLevelTime) {
    for (auto* ball : topicPrefabList)
        if (ball) ball->SetCurrentMoveTime(currentLevelTime);
}

void Bm15GameEffectHandler::ShowCorrectEffect(const BM15_Question& question, int scoreText) {
    auto* ball = BallOf(question);
    if (!ball) return;
    ShowScoreEffect(engine::Format::Template("+{0}", scoreText), {ball->localPosition().x, 0});
    ball->CorrectEffect();
}

void Bm15GameEffectHandler::ShowScoreEffect(const std::string& scoreText, engine::Vector2 position) {
    if (!scoreParent) return;
    auto& text =
        engine::ui::MakeText(*scoreParent, "ScoreEffect", scoreText, {0, 0, 400, 160}, scoreTextSize);
    text.SetColor({1.0f, 0.86f, 0.2f, 1});
    text.SetBold(true);
    text.SetRaycastTarget(false);
    if (auto* rect = text.gameObject().GetComponent<engine::RectTransform>())
        engine::ui::Place(*rect, engine::ui::Anchor::Center, {0, 0, 400, 160});
    auto& effect = text.gameObject().AddComponent<ScoreEffectPrefab>();
    effect.Text_Score = &text;
    effect.ShowScore(scoreText, position);
}

void Bm15GameEffectHandler::FaultAnswerEffect(const BM15_Question& question) {
    if (auto* ball = BallOf(question)) ball->SetDefault();
    StartRoutine(ShowFaultPrompt());
}

engine::Routine Bm15GameEffectHandler::ShowFaultPrompt() {
    if (!_faultPrompt) co_return;
    _faultPrompt->SetActive(true);
    co_await engine::Seconds{kFaultSeconds};
    _faultPrompt->SetActive(false);
}

// Compares ball indexes, not expressions, so two balls with the same sum stay distinct. The erase
// keeps the order of the rest, and the front stays the oldest.
bool Bm15GameEffectHandler::RemoveTopic(const BM15_Question& question) {
    const auto found = std::find_if(
        CurrentTopicDataList.begin(), CurrentTopicDataList.end(),
        [&question](const BM15_Question& q) { return q.TopicPrefabIndex == question.TopicPrefabIndex; });
    if (found == CurrentTopicDataList.end()) return false;
    CurrentTopicDataList.erase(found);
    return true;
}

bool Bm15GameEffectHandler::IsQueued(const BM15_Question& question) const {
    return std::any_of(
        CurrentTopicDataList.begin(), CurrentTopicDataList.end(),
        [&question](const BM15_Question& q) { return q.TopicPrefabIndex == question.TopicPrefabIndex; });
}

// Counts by isDefault, not by the queue: a ball whose question has been removed still takes up a
// place until it is idle again.
int Bm15GameEffectHandler::BallsInPlay() const {
    return static_cast<int>(std::count_if(topicPrefabList.begin(), topicPrefabList.end(),
                                          [](const TopicPrefab* b) { return b && !b->isDefault; }));
}

// Gives null for -1, the index of a question not yet launched, and for an index past the pool. The
// slot itself can hold null too, so callers test the result.
TopicPrefab* Bm15GameEffectHandler::BallOf(const BM15_Question& question) const {
    if (question.TopicPrefabIndex < 0 ||
        static_cast<std::size_t>(question.TopicPrefabIndex) >= topicPrefabList.size())
        return nullptr;
    return topicPrefabList[static_cast<std::size_t>(question.TopicPrefabIndex)];
}

} // namespace Games::BM15
