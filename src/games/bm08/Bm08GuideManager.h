#pragma once

#include "framework/games/SequencedMove.h"
#include "framework/games/SliderGuideManager.h"
#include "games/bm08/TopicData.h"

#include "engine/routine/RoutineHandle.h"

#include <optional>

namespace Games::BM08 {

class TreasureChestRow;

// BM08's guide: the slider board, and an introduction page that plays a small topic over and over:
// the gem shows, the chests swap, the chest that holds it opens with a tick.
class Bm08GuideManager : public Common::SliderGuideManager {
public:
    static constexpr double kShowGemSeconds = 3;
    static constexpr double kBeforeAnswerSeconds = 1;
    static constexpr double kShowAnswerSeconds = 2;

    TreasureChestRow* treasureChests = nullptr;
    engine::GameObject* go_Correct = nullptr;

    void OnIntroductionButtonClicked() override;
    void OnIntroReturnButtonClicked() override;
    // Starts the demonstration over; one runs at most.
    void StartAnimation();
    // The end event of the demonstration's swap clips.
    void TreasureChestAnimationEvent();
    // Stops the demonstration and puts the chests back at their rest positions.
    void ResetTreasureChestPosition();

    [[nodiscard]] bool isAnimating() const { return introductionAni_.isRunning(); }
    [[nodiscard]] bool animationIsFisish() const { return animationIsFisish_; }
    [[nodiscard]] const std::optional<TopicData>& newTopicData() const { return newTopicData_; }

private:
    engine::Routine Demonstration();

    std::optional<TopicData> newTopicData_;
    engine::RoutineHandle introductionAni_;
    Common::SequencedMove swaps_;
    bool animationIsFisish_ = false;
};

} // namespace Games::BM08
