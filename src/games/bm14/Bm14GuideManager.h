#pragma once

#include "framework/games/StarBoardGuideManager.h"
#include "games/bm11/CardOrderDemo.h"

namespace Games::BM14 {

// BM14's guide: the star board, whose working values start from the asset's defaults, and BM11's
// looping example started by the introduction button.
class Bm14GuideManager : public Common::StarBoardGuideManager {
public:
    BM11::CardOrderDemo demo;

    Bm14GuideManager() { startFromDefaults = true; }

    void OnIntroductionButtonClicked() override {
        StarBoardGuideManager::OnIntroductionButtonClicked();
        StartAnimation();
    }
    void StartAnimation() { demo.StartAnimation(*this); }
};

} // namespace Games::BM14
