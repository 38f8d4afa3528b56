/*
 * Plays a looping demonstration while the introduction page is open: the balloons of a level-1
 * topic rise, the right answer lights up, and after a short rest a new topic is drawn. Opening the
 * page starts the routine and leaving it stops it. The handle in animation_ lets a restart cancel
 * the previous run first.
 */
#include "games/bm09/Bm09GuideManager.h"

#include "games/bm09/Ballon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/routine/Awaitables.h"
#include "engine/ui/Image.h"

namespace Games::BM09 {

void Bm09GuideManager::OnIntroductionButtonClicked() {
    SliderGuideManager::OnIntroductionButtonClicked();
    StartAnimation();
}

void Bm09GuideManager::OnIntroReturnButtonClicked() {
    SliderGuideManager::OnIntroReturnButtonClicked();
    StopAnimation();
}

void Bm09GuideManager::StartAnimation() {
    StopAnimation();
    animation_ = StartRoutine(Animation());
}

void Bm09GuideManager::StopAnimation() {
    if (animation_.isRunning()) StopRoutine(animation_);
    animation_ = {};
    // The routine can be cut off at any of its waits, so the balloons are reset here and not left
    // to the loop's own step.
    SetBallonsDefault();
}

engine::Routine Bm09GuideManager::Animation() {
    for (;;) {
        LaunchDemonstration();
        co_await engine::Seconds{kRiseSeconds};
        LightAnswer();
        co_await engine::Seconds{kAnswerSeconds};
        SetBallonsDefault();
        co_await engine::Seconds{kRestSeconds};
    }
}

void Bm09GuideManager::LaunchDemonstration() {
    newTopicData_.emplace(1);
    // Undoes the LightAnswer of the previous pass, which stays lit through the rest second and
    // even after a stop.
    for (auto* background : answerImageBackgrounds)
        if (background) answerImage_default.ApplyTo(*background);
    for (auto* marker : answerPromptGameObjects)
        if (marker) marker->SetActive(false);
    const auto& balloons = newTopicData_->topicBallonDatas;
    // The first balloon's height stands for the whole pool, so the balloons must share one sky;
    // without a first balloon the height is 0.
    const float skyHeight = ballons.empty() || !ballons.front() ? 0 : ballons.front()->skyHeight;
    const auto starts = Ballon::ScatterStarts(static_cast<int>(balloons.size()), skyHeight);
    for (std::size_t i = 0; i < ballons.size() && i < balloons.size(); ++i)
        if (ballons[i])
            ballons[i]->PlayBallonEffect(engine::Random::Range(kMinimumSpeed, kMaximumSpeed), balloons[i],
                                         starts[i]);
}

void Bm09GuideManager::LightAnswer() {
    // Needs a drawn topic, which holds because Animation launches before it lights.
    const auto shape = static_cast<std::size_t>(newTopicData_->_AnswerBallonData().shapeType);
    if (shape < answerPromptGameObjects.size() && answerPromptGameObjects[shape])
        answerPromptGameObjects[shape]->SetActive(true);
    if (shape < answerImageBackgrounds.size() && answerImageBackgrounds[shape])
        answerImage_light.ApplyTo(*answerImageBackgrounds[shape]);
}

void Bm09GuideManager::SetBallonsDefault() {
    for (auto* balloon : ballons)
        if (balloon) balloon->SetDefault();
}

} // namespace Games::BM09
