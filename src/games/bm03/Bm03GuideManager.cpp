/*
 * Runs an endless demo from two routines: one shows a topic for 8 seconds, blanks the signs for 3
 * and draws again, while DemoHint marks the answer alongside it. A click on the introduction
 * button restarts both. ClearHint hides the markers and the tick before either starts.
 */
#include "games/bm03/Bm03GuideManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routine/Awaitables.h"
#include "engine/ui/Image.h"

namespace Games::BM03 {

void Bm03GuideManager::OnIntroductionButtonClicked() {
    SliderGuideManager::OnIntroductionButtonClicked();
    StartIntroductionAnimaton();
}

void Bm03GuideManager::StartIntroductionAnimaton() {
    if (IntroductionAnimationCoroutine.isRunning()) StopRoutine(IntroductionAnimationCoroutine);
    // A hint of the replaced demo must not mark a button of the new one.
    ClearHint();
    IntroductionAnimationCoroutine = StartRoutine(IntroductionAnimation());
}

engine::Routine Bm03GuideManager::IntroductionAnimation() {
    for (;;) {
        ChageGraph();
        // Follows ChageGraph, since the hint takes the answer colour of the topic just drawn.
        StartPromptCountdown();
        co_await engine::Seconds{kTopicSeconds};
        displayLeftHand.HideSign();
        displayRightHand.HideSign();
        co_await engine::Seconds{kMoraSeconds};
    }
}

void Bm03GuideManager::ChageGraph() {
    topic_ = TopicData::Make(TopicData::FromEngineRandom());
    displayLeftHand.Show(topic_.leftHandSignalType, topic_.leftHandColor);
    displayRightHand.Show(topic_.rightHandSignalType, topic_.rightHandColor);
}

void Bm03GuideManager::StartPromptCountdown() {
    ClearHint();
    hint_ = StartRoutine(DemoHint(topic_.answerColor));
}

// The hint shows at 3 seconds, the tick at 5, and both go at 8 (3 + 2 + 3), which equals
// kTopicSeconds: a longer hint would run on over the blank hands.
engine::Routine Bm03GuideManager::DemoHint(HandSignalColorType answer) {
    co_await engine::Seconds{kHintDelay};
    engine::Log::Info(HandSignalColorName(answer));
    const auto index = static_cast<std::size_t>(AnswerIndex(answer));
    auto* prompt = index < answerButtonPrompts.size() ? answerButtonPrompts[index] : nullptr;
    if (prompt) prompt->SetActive(true);
    co_await engine::Seconds{kHintToResult};
    if (answerResult) answerResult->gameObject().SetActive(true);
    co_await engine::Seconds{kResultSeconds};
    if (prompt) prompt->SetActive(false);
    if (answerResult) answerResult->gameObject().SetActive(false);
}

void Bm03GuideManager::ClearHint() {
    if (hint_.isRunning()) StopRoutine(hint_);
    hint_ = {};
    // A stopped DemoHint does not reach its own lines that hide the marker and the tick, so they
    // are hidden here.
    for (auto* prompt : answerButtonPrompts)
        if (prompt) prompt->SetActive(false);
    if (answerResult) answerResult->gameObject().SetActive(false);
}

} // namespace Games::BM03
