#pragma once

#include "framework/games/SliderGuideManager.h"

#include "engine/routine/RoutineHandle.h"
#include "engine/ui/Vector2.h"

#include <array>
#include <vector>

namespace engine {
class RectTransform;
}

namespace Games::BM15 {

class TopicPrefab;

// BM15's guide: the slider board, and an example on the introduction page: three balls whose sums
// make five with the digit the hand points at, each flipping away in turn, for as long as the page shows.
class Bm15GuideManager : public Common::SliderGuideManager {
public:
    static constexpr double kStepSeconds = 2;
    // The example's show positions, scaled into the introduction area by demoScale.
    static constexpr std::array<engine::Vector2, 3> kShowPositions{{{-250, 50}, {250, 350}, {500, 200}}};

    TopicPrefab* topicPrefab_1 = nullptr;
    TopicPrefab* topicPrefab_2 = nullptr;
    TopicPrefab* topicPrefab_3 = nullptr;
    engine::RectTransform* GO_HandPrompt = nullptr;
    std::vector<engine::RectTransform*> Answers;
    float demoScale = 1;

    void OnIntroductionButtonClicked() override;
    void OnIntroReturnButtonClicked() override;
    void StartPlayIntroductionAnimation();
    void StopPlayIntroductionAnimation();
    [[nodiscard]] bool isPlaying() const { return _IntroductionAnimation.isRunning(); }

private:
    engine::Routine IntroductionAnimation();
    void PointAt(std::size_t answer);

    engine::RoutineHandle _IntroductionAnimation;
};

} // namespace Games::BM15
