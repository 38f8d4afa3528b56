/*
 * Finds the bounding box of the changed pixels, comparing whole rows first and single pixels only
 * in rows that differ.
 */
#include "engine/render/FrameDiff.h"

#include <algorithm>
#include <cstring>

namespace engine::render {
namespace {

constexpr std::size_t kBytesPerPixel = 4;

bool SamePixel(const std::uint8_t* a, const std::uint8_t* b, int x) {
    return std::memcmp(a + static_cast<std::size_t>(x) * kBytesPerPixel,
                       b + static_cast<std::size_t>(x) * kBytesPerPixel, kBytesPerPixel) == 0;
}

} // namespace

IntRect FrameDiff::ChangedArea(const Image& before, const Image& after) {
    if (before.width() != after.width() || before.height() != after.height()) return after.Bounds();
    // Starts inverted, so the first differing row sets all the edges; without such a row it stays
    // empty.
    IntRect changed{after.width(), after.height(), 0, 0};
    for (int y = 0; y < after.height(); ++y) {
        const std::uint8_t* a = before.Row(y);
        const std::uint8_t* b = after.Row(y);
        if (std::memcmp(a, b, after.Stride()) == 0) continue;
        int left = 0;
        // Neither scan needs a bounds check, because memcmp has just shown that this row holds a
        // differing pixel.
        while (SamePixel(a, b, left))
            ++left;
        int right = after.width() - 1;
        while (SamePixel(a, b, right))
            --right;
        changed = {std::min(changed.x0, left), std::min(changed.y0, y), std::max(changed.x1, right + 1),
                   y + 1};
    }
    return changed.Empty() ? IntRect{} : changed;
}

} // namespace engine::render
