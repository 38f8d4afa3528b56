/*
 * Plays a looping example on the introduction page. Opening the page starts the routine and the
 * return button stops it; the loop also ends by itself once the canvas is inactive. The handle
 * _IntroductionAnimation tells whether it runs, so it is cleared on both ways out.
 */
#include "games/bm15/Bm15GuideManager.h"

#include "games/bm15/TopicPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Awaitables.h"
#include "engine/ui/RectTransform.h"

namespace Games::BM15 {

void Bm15GuideManager::OnIntroductionButtonClicked() {
    SliderGuideManager::OnIntroductionButtonClicked();
    StartPlayIntroductionAnimation();
}

void Bm15GuideManager::OnIntroReturnButtonClicked() {
    SliderGuideManager::OnIntroReturnButtonClicked();
    StopPlayIntroductionAnimation();
}

void Bm15GuideManager::StartPlayIntroductionAnimation() {
    // Stops a running example first, so that two routines do not move the same balls and hand.
    StopPlayIntroductionAnimation();
    _IntroductionAnimation = StartRoutine(IntroductionAnimation());
}

void Bm15GuideManager::StopPlayIntroductionAnimation() {
    if (_IntroductionAnimation.isRunning()) StopRoutine(_IntroductionAnimation);
    _IntroductionAnimation = {};
}

void Bm15GuideManager::PointAt(std::size_t answer) {
    if (!GO_HandPrompt || answer >= Answers.size() || !Answers[answer]) return;
    GO_HandPrompt->gameObject().SetActive(true);
    // The position is copied as it stands, so the hand lands on the answer only if both share the
    // same parent space and anchors.
    GO_HandPrompt->SetAnchoredPosition(Answers[answer]->anchoredPosition());
}

engine::Routine Bm15GuideManager::IntroductionAnimation() {
    const std::array<TopicPrefab*, 3> balls{topicPrefab_1, topicPrefab_2, topicPrefab_3};
    const std::array<const char*, 3> sums{"3", "1+2", "4÷2"};
    // The digit each sum needs: 2, 2 and 3, at answer positions 1, 1 and 2.
    constexpr std::array<std::size_t, 3> answers{1, 1, 2};
    // The page is checked only after a full round of 2 + 3 * 2 = 8 seconds; with no
    // IntroductionCanvas the example plays once.
    do {
        if (GO_HandPrompt) GO_HandPrompt->gameObject().SetActive(false);
        for (std::size_t i = 0; i < balls.size(); ++i)
            if (balls[i])
                balls[i]->GuideSceneIntroductionShow(
                    sums[i], {kShowPositions[i].x * demoScale, kShowPositions[i].y * demoScale});
        co_await engine::Seconds{kStepSeconds};
        for (std::size_t i = 0; i < balls.size(); ++i) {
            PointAt(answers[i]);
            if (balls[i]) balls[i]->FlopBallEffect();
            co_await engine::Seconds{kStepSeconds};
        }
    } while (IntroductionCanvas && IntroductionCanvas->activeInHierarchy());
    _IntroductionAnimation = {};
}

} // namespace Games::BM15
