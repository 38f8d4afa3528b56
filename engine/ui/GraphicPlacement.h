#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Matrix2D.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// Where a graphic lands this frame: its local rectangle, the map from its space (y up) to the logical
// screen (y down), and the alpha of the canvas groups above it.
struct GraphicPlacement {
    Rect localRect;
    Matrix2D localToScreen;
    float alpha = 1;

    // The screen rectangle of a local one, unrotated about its centre; `rotationDegrees` receives the
    // rotation about that centre, counter-clockwise as seen on the screen.
    [[nodiscard]] render::RectF Place(const Rect& local, float& rotationDegrees) const;
    [[nodiscard]] render::RectF Place(const Rect& local) const {
        float ignored = 0;
        return Place(local, ignored);
    }
};

} // namespace engine::ui
