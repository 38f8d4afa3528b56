#include "framework/widgets/FitToScreen.h"

#include "engine/core/Log.h"
#include "engine/core/ReferenceMap.h"
#include "engine/ui/RectTransform.h"

namespace MainApplication {

void FitToScreen::Start() {
    if (!canvasRectTransform || !rectTransform) return;
    const auto size = rectTransform->rect().size();
    if (size.x <= 0) {
        engine::Log::Error("FitToScreen: 背景寬度為 0，無法等比例放大");
        return;
    }
    const float width = canvasRectTransform->rect().width + kMargin;
    // With a canvas 1000 wide, a 500 by 250 background becomes 1500 by 750.
    rectTransform->SetSizeDelta({width, size.y * width / size.x});
}

} // namespace MainApplication
