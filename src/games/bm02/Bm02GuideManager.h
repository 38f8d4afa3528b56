#pragma once

#include "framework/games/SliderGuideManager.h"

namespace engine {
class Animator;
}

namespace Games::BM02 {

// BM02's guide: the slider board, and an introduction page whose example plays once the player taps
// the button over it; leaving the page puts the example back to its start.
class Bm02GuideManager : public Common::SliderGuideManager {
public:
    static constexpr const char* kIntroductionState = "Introduction";
    static constexpr const char* kDefaultState = "Default";

    engine::ui::Button* btn_clickToIntroduction = nullptr;
    engine::Animator* anim_introduction = nullptr;

    void OnIntroductionButtonClicked() override;
    void OnIntroReturnButtonClicked() override;
    void OnClickToIntroductionClicked();

protected:
    void OnCreate() override;
};

} // namespace Games::BM02
