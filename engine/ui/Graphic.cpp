/*
 * Multiplies a graphic's colour, its state tint and the canvas alpha into the colour drawn, shaded
 * apart while pressed, and looks its rectangle up through UiParts.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/Contrast.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace engine::ui {

Color Graphic::drawnColor(float alpha) const {
    Color tinted{color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * alpha};
    return pressed_ ? render::Contrast::ShadeApart(tinted, kPressedContrast) : tinted;
}

RectTransform* Graphic::rectTransform() const {
    return UiParts::Of(gameObject()).rect;
}

} // namespace engine::ui
