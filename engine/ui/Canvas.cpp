/*
 * Finds the root of nested canvases by walking up the parents, and derives the canvas size from
 * the logical screen and the scaler.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiParts.h"

namespace engine::ui {

bool Canvas::isRootCanvas() const {
    for (GameObject* object = gameObject().parent(); object; object = object->parent())
        if (UiParts::Of(*object).canvas) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Each canvas found higher up replaces the last, so the outermost wins; with none above, the
    // canvas is its own root.
    for (GameObject* object = gameObject().parent(); object; object = object->parent())
        if (Canvas* canvas = UiParts::Of(*object).canvas) root = canvas;
    return root;
}

float Canvas::scaleFactor() const {
    const auto* scaler = gameObject().GetComponent<CanvasScaler>();
    return scaler ? scaler->ComputeScaleFactor(screenSize()) : 1.0f;
}

Vector2 Canvas::size() const {
    // A factor of 2 halves the size in canvas units.
    return screenSize() / scaleFactor();
}

Vector2 Canvas::screenSize() {
    return {render::kScreenWidth, render::kScreenHeight};
}

Vector2 Canvas::screenCenter() {
    return screenSize() / 2;
}

} // namespace engine::ui
