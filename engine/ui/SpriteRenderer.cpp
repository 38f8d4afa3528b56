/*
 * Adds one draw command, a sprite or a plain shape, unless the colour is fully transparent.
 */
#include "engine/ui/SpriteRenderer.h"

#include "engine/ui/GraphicPlacement.h"

namespace engine {

void SpriteRenderer::Emit(render::DrawList& list, const Matrix2D& localToScreen) const {
    if (color_.a <= 0) return;
    // Centred on the local origin: size 2 by 1 spans -1 to 1 and -0.5 to 0.5.
    const ui::GraphicPlacement placement{{-size_.x / 2, -size_.y / 2, size_.x, size_.y}, localToScreen, 1};
    float rotation = 0;
    const render::RectF rect = placement.Place(placement.localRect, rotation);
    if (sprite_.empty())
        list.Add(render::DrawRect{rect, color_, 0, 0, shape_ == Shape::Ellipse, rotation});
    else
        list.Add(render::DrawSprite{rect, sprite_, color_, rotation});
}

} // namespace engine
