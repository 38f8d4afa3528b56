#pragma once

#include "framework/games/SliderGuideManager.h"

namespace Games::BM01 {

class Bm01GuideIntroAnimationHandler;

// BM01's guide: the slider board, and an introduction page that plays the drop demo while it shows.
class Bm01GuideManager : public Common::SliderGuideManager {
public:
    Bm01GuideIntroAnimationHandler* bm01GuideIntroAnimationHandler = nullptr;

    void OnIntroductionButtonClicked() override;
    void OnIntroReturnButtonClicked() override;
};

} // namespace Games::BM01
