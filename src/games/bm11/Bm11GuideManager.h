#pragma once

#include "framework/games/SliderGuideManager.h"
#include "games/bm11/CardOrderDemo.h"

namespace Games::BM11 {

// BM11's guide: the slider board, and the looping example started by the introduction button. The
// return button only swaps the pages; the example goes on until it is started again.
class Bm11GuideManager : public Common::SliderGuideManager {
public:
    CardOrderDemo demo;

    void OnIntroductionButtonClicked() override {
        SliderGuideManager::OnIntroductionButtonClicked();
        StartAnimation();
    }
    void StartAnimation() { demo.StartAnimation(*this); }
};

} // namespace Games::BM11
