#include "games/bm01/Bm01GuideManager.h"

#include "games/bm01/Bm01GuideIntroAnimationHandler.h"

namespace Games::BM01 {

void Bm01GuideManager::OnIntroductionButtonClicked() {
    SliderGuideManager::OnIntroductionButtonClicked();
    if (!bm01GuideIntroAnimationHandler) return;
    // A demo still on screen from an earlier visit is cleared before the new one is set up.
    bm01GuideIntroAnimationHandler->StopIntroductionAnimation();
    bm01GuideIntroAnimationHandler->InitialzeDropPosition();
    bm01GuideIntroAnimationHandler->StartPlayIntroductionAnimation();
}

void Bm01GuideManager::OnIntroReturnButtonClicked() {
    SliderGuideManager::OnIntroReturnButtonClicked();
    if (bm01GuideIntroAnimationHandler) bm01GuideIntroAnimationHandler->StopIntroductionAnimation();
}

} // namespace Games::BM01
