/*
 * Clips rectangles and gives Image its bounds-checked pixel access and fills; whatever lies
 * outside the image is ignored, not reported.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cstring>

namespace engine::render {

IntRect IntRect::Intersect(const IntRect& o) const {
    IntRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    // Any empty overlap becomes the same zero rectangle, so it equals IntRect{}.
    if (r.Empty()) return {};
    return r;
}

// Negative sizes become 0. The buffer size reads the members, which are declared before bytes_ and
// so already set.
Image::Image(int width, int height, Rgba8 fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      bytes_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4) {
    Fill(fill);
}

Rgba8 Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const std::uint8_t* p = Row(y) + static_cast<std::size_t>(x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Rgba8 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = Row(y) + static_cast<std::size_t>(x) * 4;
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

void Image::Fill(Rgba8 color) {
    Fill(Bounds(), color);
}

void Image::Fill(const IntRect& area, Rgba8 color) {
    IntRect r = area.Intersect(Bounds());
    if (r.Empty()) return;
    std::uint8_t* first = Row(r.y0) + static_cast<std::size_t>(r.x0) * 4;
    // Builds the first row pixel by pixel; the loop below copies it whole to the others. Relies on
    // Rgba8 being four bytes in R, G, B, A order.
    for (int x = 0; x < r.Width(); ++x)
        std::memcpy(first + static_cast<std::size_t>(x) * 4, &color, 4);
    for (int y = r.y0 + 1; y < r.y1; ++y)
        std::memcpy(Row(y) + static_cast<std::size_t>(r.x0) * 4, first,
                    static_cast<std::size_t>(r.Width()) * 4);
}

} // namespace engine::render
