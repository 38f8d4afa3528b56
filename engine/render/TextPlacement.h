#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/PointF.h"
#include "engine/render/TextFitter.h"

#include <cstddef>

namespace engine::render {

// Where the lines of a fitted text sit in its area: the block aligned vertically, each line on its own
// horizontally. The renderer draws there and the readability check looks there, so both must agree.
class TextPlacement {
public:
    TextPlacement(const RectF& area, const FittedText& fitted, TextAlign align);

    // The top left corner of line `index` of the fitted text.
    [[nodiscard]] PointF LineOrigin(std::size_t index) const;

private:
    const RectF area_;
    const FittedText& fitted_;
    float top_ = 0;
    float share_ = 0;
};

} // namespace engine::render
