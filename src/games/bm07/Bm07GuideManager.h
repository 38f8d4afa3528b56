#pragma once

#include "framework/games/SliderGuideManager.h"
#include "games/bm07/CloudPlacement.h"

#include "engine/routine/RoutineHandle.h"
#include "engine/ui/Vector2.h"

#include <vector>

namespace engine {
class RectTransform;
}

namespace Games::BM07 {

class CloudPrefab;

// BM07's guide: the slider board, and an introduction page whose demonstration shows three clouds one
// after another, then a hand taps them in that order, for as long as the page shows.
class Bm07GuideManager : public Common::SliderGuideManager {
public:
    static constexpr int kDemonstrationClouds = 3;
    static constexpr double kCloudSeconds = 1;
    static constexpr double kAfterTapSeconds = 0.5;
    // Units per fixed step.
    static constexpr float kHandSpeed = 10;
    // The hand points at a cloud from this far below its centre.
    static constexpr float kHandBelowCloud = 100;

    std::vector<CloudPrefab*> cloudPrefabPool;
    engine::RectTransform* cloudAnswerPrompt = nullptr;
    std::vector<engine::RectTransform*> limitRanges;
    CloudPlacement placement;
    engine::Vector2 handStart{-550, -250};

    void OnIntroductionButtonClicked() override;
    void OnIntroReturnButtonClicked() override;
    void OnDifficultyAdjustmentButtonClicked() override;
    // Starts the demonstration over; one runs at most.
    void PlayIntroductionAnimation();
    void StopIntroductionAnimation();

    [[nodiscard]] bool isAnimating() const { return introductionAnimationCoroutine.isRunning(); }

private:
    engine::Routine IntroductionAnimation();
    engine::Routine MoveHandTo(engine::Vector2 target);
    void ResetDemonstration();

    engine::RoutineHandle introductionAnimationCoroutine;
};

} // namespace Games::BM07
