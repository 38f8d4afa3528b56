#pragma once

#include "engine/core/ComponentT.h"
#include "engine/ui/UiPartMark.h"

namespace engine::ui {

// Clips its children's drawing and pointer hits to its own rectangle (a scroll view's viewport).
class RectMask2D : public ComponentT<RectMask2D> {
private:
    UiPartMark mark_;
};

} // namespace engine::ui
