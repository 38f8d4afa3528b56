/*
 * Sends a topic's balloons up from the pool and shows the verdict picture. FreshTopic stores the
 * topic, launches it and hides the last verdict; ShowAnswer brings up the new one.
 */
#include "games/bm09/Bm09GameEffectHandler.h"

#include "games/bm09/Ballon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"

namespace Games::BM09 {

void Bm09GameEffectHandler::FreshTopic(const TopicData& topicData, float minimumSpeed, float maximumSpeed) {
    // Stored first, because SetTopicEffect reads the topic from here and does nothing without one.
    newTopicData_ = topicData;
    SetTopicEffect(minimumSpeed, maximumSpeed);
    if (answerPrompt) answerPrompt->gameObject().SetActive(false);
}

void Bm09GameEffectHandler::SetTopicEffect(float minimumSpeed, float maximumSpeed) {
    if (!newTopicData_) return;
    const auto& balloons = newTopicData_->topicBallonDatas;
    if (balloons.size() > ballons.size())
        engine::Log::Error("氣球數量不足：題目需要 " + std::to_string(balloons.size()) + " 顆，只有 " +
                           std::to_string(ballons.size()) + " 顆");
    // The first balloon's sky height stands for the whole pool; with none there it is 0.
    const float skyHeight = ballons.empty() || !ballons.front() ? 0 : ballons.front()->skyHeight;
    const auto starts = Ballon::ScatterStarts(static_cast<int>(balloons.size()), skyHeight);
    // Balloon i takes data i and start i, each with its own random speed. Topic balloons beyond
    // the pool are left out, after the error above.
    for (std::size_t i = 0; i < balloons.size() && i < ballons.size(); ++i)
        if (ballons[i])
            ballons[i]->PlayBallonEffect(engine::Random::Range(minimumSpeed, maximumSpeed), balloons[i],
                                         starts[i]);
}

void Bm09GameEffectHandler::SetBallonsDefault() {
    for (auto* balloon : ballons)
        if (balloon) balloon->SetDefault();
}

void Bm09GameEffectHandler::ShowAnswer(bool isCorrect) {
    if (!answerPrompt) return;
    (isCorrect ? correct : fault).ApplyTo(*answerPrompt);
    answerPrompt->gameObject().SetActive(true);
}

} // namespace Games::BM09
