/*
 * Adds a looping demonstration to the introduction page of the slider guide. Opening the page
 * starts a routine and returning from it stops that routine through its stored handle. Each pass
 * resets the clouds and the hand, draws a fresh topic, shows its clouds, then moves the hand to
 * them in the same order.
 */
#include "games/bm07/Bm07GuideManager.h"

#include "games/bm07/CloudPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routine/Awaitables.h"
#include "engine/ui/RectTransform.h"

namespace Games::BM07 {

void Bm07GuideManager::OnIntroductionButtonClicked() {
    SliderGuideManager::OnIntroductionButtonClicked();
    PlayIntroductionAnimation();
}

void Bm07GuideManager::OnIntroReturnButtonClicked() {
    // The demonstration stops before the base class handles the return.
    StopIntroductionAnimation();
    SliderGuideManager::OnIntroReturnButtonClicked();
}

void Bm07GuideManager::OnDifficultyAdjustmentButtonClicked() {
    engine::Log::Info("OnButtonDifficultyAdjustmentClicked");
    SliderGuideManager::OnDifficultyAdjustmentButtonClicked();
}

void Bm07GuideManager::PlayIntroductionAnimation() {
    StopIntroductionAnimation();
    introductionAnimationCoroutine = StartRoutine(IntroductionAnimation());
}

void Bm07GuideManager::StopIntroductionAnimation() {
    if (introductionAnimationCoroutine.isRunning()) StopRoutine(introductionAnimationCoroutine);
    // Clearing the handle lets this be called again, or before any start, without effect.
    introductionAnimationCoroutine = {};
}

void Bm07GuideManager::ResetDemonstration() {
    if (cloudAnswerPrompt) cloudAnswerPrompt->SetAnchoredPosition(handStart);
    for (auto* cloud : cloudPrefabPool)
        if (cloud) cloud->SetCloudDefault();
}

engine::Routine Bm07GuideManager::IntroductionAnimation() {
    // The button's click may come before the canvas is active, so the first pass waits for it.
    co_await engine::Until{[this] { return IntroductionCanvas && IntroductionCanvas->activeInHierarchy(); }};
    // The loop has no exit of its own; StopIntroductionAnimation ends it.
    for (;;) {
        ResetDemonstration();
        const auto topic = placement.MakeTopic(kDemonstrationClouds, limitRanges);
        // The pool and the topic may differ in length, so the shorter one sets the count.
        for (std::size_t i = 0; i < cloudPrefabPool.size() && i < topic.cloudDatas.size(); ++i) {
            cloudPrefabPool[i]->FreshTopic(topic.cloudDatas[i]);
            cloudPrefabPool[i]->PlayAppearAnimation(0);
            co_await engine::Seconds{kCloudSeconds};
        }
        engine::Log::Info("已經出題");
        for (std::size_t i = 0; i < cloudPrefabPool.size() && i < topic.cloudDatas.size(); ++i) {
            const auto at = topic.cloudDatas[i].localPosition;
            auto move = MoveHandTo({at.x, at.y - kHandBelowCloud});
            co_await move;
            cloudPrefabPool[i]->ShowAnswer(true);
            co_await engine::Seconds{kAfterTapSeconds};
        }
    }
}

engine::Routine Bm07GuideManager::MoveHandTo(engine::Vector2 target) {
    // Without a hand the move ends at once, and the clouds still show their answers.
    if (!cloudAnswerPrompt) co_return;
    // Stops on the target itself.
    for (;;) {
        const engine::Vector2 at = cloudAnswerPrompt->anchoredPosition();
        const engine::Vector2 gap = target - at;
        // From 25 units away the hand moves 10, then 10, then lands from 5. A gap of zero also
        // ends here, before the division by its length.
        if (gap.magnitude() <= kHandSpeed) {
            cloudAnswerPrompt->SetAnchoredPosition(target);
            co_return;
        }
        cloudAnswerPrompt->SetAnchoredPosition(at + gap / gap.magnitude() * kHandSpeed);
        co_await engine::FixedStep{};
    }
}

} // namespace Games::BM07
