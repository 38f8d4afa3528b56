#pragma once

#include "engine/core/ComponentT.h"
#include "engine/ui/UiPartMark.h"

namespace engine::ui {

// Sizes its rectangle to the preferred size of the layout group on the same object (a list's content
// growing with its rows).
class ContentSizeFitter : public ComponentT<ContentSizeFitter> {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    [[nodiscard]] FitMode horizontalFit() const { return horizontal_; }
    void SetHorizontalFit(FitMode mode) { horizontal_ = mode; }
    [[nodiscard]] FitMode verticalFit() const { return vertical_; }
    void SetVerticalFit(FitMode mode) { vertical_ = mode; }

    void Fit();
    // Once a frame, before the layout groups above place it.
    void LateUpdate() override { Fit(); }

private:
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
    UiPartMark mark_;
};

} // namespace engine::ui
