#pragma once

#include "framework/games/SliderGuideManager.h"
#include "games/bm03/HandView.h"
#include "games/bm03/TopicData.h"

#include "engine/routine/RoutineHandle.h"

#include <vector>

namespace engine::ui {
class Image;
}

namespace Games::BM03 {

// BM03's guide: the slider board, and an introduction page whose demo shows a topic, marks its right
// button, shows the tick, plays the hand game and goes on with a new topic, for as long as it runs.
class Bm03GuideManager : public Common::SliderGuideManager {
public:
    static constexpr double kTopicSeconds = 8;
    static constexpr double kMoraSeconds = 3;
    static constexpr double kHintDelay = 3;
    static constexpr double kHintToResult = 2;
    static constexpr double kResultSeconds = 3;

    HandView displayLeftHand;
    HandView displayRightHand;
    engine::ui::Image* answerResult = nullptr;
    // The demo's hint markers of the four colour buttons, then the tie button's.
    std::vector<engine::GameObject*> answerButtonPrompts;

    void OnIntroductionButtonClicked() override;
    void StartIntroductionAnimaton();
    // Draws a topic and shows its two hands.
    void ChageGraph();
    void StartPromptCountdown();

    [[nodiscard]] const TopicData& topic() const { return topic_; }
    [[nodiscard]] bool isDemoRunning() const { return IntroductionAnimationCoroutine.isRunning(); }

private:
    engine::Routine IntroductionAnimation();
    engine::Routine DemoHint(HandSignalColorType answer);
    void ClearHint();

    TopicData topic_;
    engine::RoutineHandle IntroductionAnimationCoroutine;
    engine::RoutineHandle hint_;
};

} // namespace Games::BM03
