/*
 * Adds one text command, with both font sizes scaled to the screen.
 */
#include "engine/ui/Text.h"

#include <cmath>

namespace engine::ui {

void Text::Emit(render::DrawList& list, const GraphicPlacement& placement) const {
    const Color color = drawnColor(placement.alpha);
    if (text_.empty() || color.a <= 0) return;
    const Matrix2D& m = placement.localToScreen;
    // The root of the area scale: 2 by 8 gives 4. The absolute value admits mirrored matrices.
    const float scale = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
    list.Add(render::DrawText{placement.Place(placement.localRect), text_, fontSize_ * scale, color,
                              alignment_, wrap_, bold_, minFontSize() * scale});
}

} // namespace engine::ui
