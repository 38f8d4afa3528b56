/*
 * Computes line positions from the free space left in the area: the constructor fixes the block's
 * top and the horizontal share, and LineOrigin applies that share to each line's own width.
 */
#include "engine/render/TextPlacement.h"

namespace engine::render {

namespace {

// TextAlign runs row by row: upper, middle, lower, each left, centre, right.
int HorizontalSlot(TextAlign align) {
    return static_cast<int>(align) % 3;
}
int VerticalSlot(TextAlign align) {
    return static_cast<int>(align) / 3;
}

} // namespace

TextPlacement::TextPlacement(const RectF& area, const FittedText& fitted, TextAlign align)
    : area_(area), fitted_(fitted) {
    const float block = static_cast<float>(fitted.blockHeight());
    // Slots 0, 1, 2 take 0, half or all of the free height: 100 high with a 40 high block, middle,
    // starts 30 down.
    top_ = area.y + (area.h - block) * 0.5f * static_cast<float>(VerticalSlot(align));
    share_ = 0.5f * static_cast<float>(HorizontalSlot(align));
}

PointF TextPlacement::LineOrigin(std::size_t index) const {
    const float width = static_cast<float>(fitted_.lines[index].width);
    return {area_.x + (area_.w - width) * share_,
            top_ + static_cast<float>(static_cast<int>(index) * fitted_.lineSkip)};
}

} // namespace engine::render
