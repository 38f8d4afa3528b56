#pragma once

#include "engine/core/ComponentT.h"
#include "engine/ui/UiPartMark.h"
#include "engine/ui/Vector2.h"

namespace engine::ui {

// The root of a UI tree drawn over the logical screen (overlay mode): its rectangle is the screen divided
// by the CanvasScaler's factor. A canvas inside another one draws its subtree at its own sortingOrder
// when overrideSorting is set, else it is part of its parent canvas.
//
// A root canvas holds the pointer for its scene: a tap on it that meets nothing of its scene goes to the
// canvas itself, never to the scenes under it, so a screen opened over another takes every tap on it.
// A canvas meant to let taps reach the scenes below (a closed drawer, a frame counter) says so with
// SetPassesTapsThrough, and a canvas group that blocks no rays at its root lets them through too.
class Canvas : public ComponentT<Canvas> {
public:
    [[nodiscard]] int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    [[nodiscard]] bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    [[nodiscard]] bool passesTapsThrough() const { return passesTapsThrough_; }
    void SetPassesTapsThrough(bool value) { passesTapsThrough_ = value; }

    [[nodiscard]] bool isRootCanvas() const;
    [[nodiscard]] Canvas* rootCanvas();
    // From the CanvasScaler on this object, else 1.
    [[nodiscard]] float scaleFactor() const;
    // The root canvas's size in canvas units.
    [[nodiscard]] Vector2 size() const;
    // Where the root canvas's centre lies in world space (world units are screen pixels, y up).
    [[nodiscard]] static Vector2 screenCenter();
    [[nodiscard]] static Vector2 screenSize();

private:
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    bool passesTapsThrough_ = false;
    UiPartMark mark_;
};

} // namespace engine::ui
