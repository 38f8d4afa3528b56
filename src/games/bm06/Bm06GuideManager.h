#pragma once

#include "framework/games/SliderGuideManager.h"

namespace engine::ui {
class Text;
}

namespace Games::BM06 {

// BM06's guide: the slider board, and an introduction page whose animation switches its example
// between two equations.
class Bm06GuideManager : public Common::SliderGuideManager {
public:
    engine::ui::Text* txt_firstNumber = nullptr;
    engine::ui::Text* txt_resultNumber = nullptr;
    // The rest of the example, kept true to the shown numbers.
    engine::ui::Text* txt_secondNumber = nullptr;
    engine::ui::Text* txt_symbol = nullptr;

    // Called by the introduction animation at each of its key frames.
    void IntroductionAnimationEvent();
};

} // namespace Games::BM06
