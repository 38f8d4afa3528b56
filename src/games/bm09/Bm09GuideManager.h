#pragma once

#include "framework/games/Picture.h"
#include "framework/games/SliderGuideManager.h"
#include "games/bm09/TopicData.h"

#include "engine/routine/RoutineHandle.h"

#include <optional>
#include <vector>

namespace engine::ui {
class Image;
}

namespace Games::BM09 {

class Ballon;

// BM09's guide: the slider board, and an introduction page whose demonstration launches a level-1 topic,
// then lights the button of the marked balloon's shape, for as long as the page shows.
class Bm09GuideManager : public Common::SliderGuideManager {
public:
    static constexpr double kRiseSeconds = 5;
    static constexpr double kAnswerSeconds = 3;
    static constexpr double kRestSeconds = 1;
    static constexpr float kMinimumSpeed = 1;
    static constexpr float kMaximumSpeed = 1.5f;

    std::vector<Ballon*> ballons;
    std::vector<engine::ui::Image*> answerImageBackgrounds;
    Common::Picture answerImage_default;
    Common::Picture answerImage_light;
    std::vector<engine::GameObject*> answerPromptGameObjects;

    void OnIntroductionButtonClicked() override;
    void OnIntroReturnButtonClicked() override;
    // Starts the demonstration over; one runs at most.
    void StartAnimation();
    // Stops it and hides its balloons.
    void StopAnimation();

    [[nodiscard]] bool isAnimating() const { return animation_.isRunning(); }
    [[nodiscard]] const std::optional<TopicData>& newTopicData() const { return newTopicData_; }

private:
    engine::Routine Animation();
    void LaunchDemonstration();
    void LightAnswer();
    void SetBallonsDefault();

    std::optional<TopicData> newTopicData_;
    engine::RoutineHandle animation_;
};

} // namespace Games::BM09
