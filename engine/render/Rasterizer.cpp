/*
 * Fills polygons with smooth edges by accumulating signed areas. Fill cuts the contours' bounds to
 * the clip and the image, then passes each edge through AddLine and AddClampedLine to
 * AddRowSegment, which adds cover differences to cells_ and notes their range through Touch. Sweep
 * then sums each touched row from left to right; the running sum at a pixel is its cover. The
 * order is fixed: Prepare sets the row width the other steps index with, and the next Fill counts
 * on Sweep having zeroed the cells.
 */
#include "engine/render/Rasterizer.h"

#include "engine/render/Blend.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::render {
namespace {

constexpr float kLimit = 1 << 24; // keeps far-off coordinates inside int range

// Rounds outwards so that partly covered border pixels stay inside: x from 1.2 to 3.5 gives x0 = 1
// and x1 = 4, the end excluded. No points at all, or one non-finite point, give an empty
// rectangle.
IntRect BoundsOf(const std::vector<Contour>& contours) {
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const auto& contour : contours)
        for (const auto& p : contour) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {};
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    if (minX > maxX) return {};
    auto lo = [](float v) { return static_cast<int>(std::floor(std::clamp(v, -kLimit, kLimit))); };
    auto hi = [](float v) { return static_cast<int>(std::ceil(std::clamp(v, -kLimit, kLimit))); };
    return {lo(minX), lo(minY), hi(maxX), hi(maxY)};
}

} // namespace

void Rasterizer::Fill(Image& target, const IntRect& clip, const std::vector<Contour>& contours,
                      const Color& color) {
    if (color.a <= 0) return;
    IntRect area = BoundsOf(contours).Intersect(clip).Intersect(target.Bounds());
    if (area.Empty()) return;
    Prepare(area.Width(), area.Height());
    PointF origin{static_cast<float>(area.x0), static_cast<float>(area.y0)};
    for (const auto& contour : contours) {
        for (std::size_t i = 0; i < contour.size(); ++i) {
            const PointF& a = contour[i];
            // The modulo joins the last point to the first, so a contour need not repeat its
            // start.
            const PointF& b = contour[(i + 1) % contour.size()];
            AddLine({a.x - origin.x, a.y - origin.y}, {b.x - origin.x, b.y - origin.y});
        }
    }
    Sweep(target, area, color);
}

void Rasterizer::Prepare(int width, int height) {
    width_ = width;
    height_ = height;
    // Two spare cells per row take what lands on or past the right edge; Sweep leaves every cell zero.
    std::size_t cells = static_cast<std::size_t>(width + 2) * static_cast<std::size_t>(height);
    // The buffer is kept between fills. Old cells can serve a different row width because they are
    // all zero.
    if (cells_.size() < cells) cells_.assign(cells, 0.0f);
    touched_.clear();
}

// Splits the line where it leaves the area sideways: whatever lies left of the area still covers
// everything to its right, so those pieces are kept, pressed onto the left edge.
void Rasterizer::AddLine(PointF a, PointF b) {
    // A horizontal edge spans no height, so it changes no cover.
    if (a.y == b.y) return;
    auto w = static_cast<float>(width_);
    std::array<float, 4> cuts{0.0f, 1.0f, 1.0f, 1.0f};
    std::size_t count = 1;
    if (a.x != b.x) {
        for (float edge : {0.0f, w}) {
            float t = (edge - a.x) / (b.x - a.x);
            if (t > 0 && t < 1) cuts[count++] = t;
        }
    }
    cuts[count++] = 1.0f; // cuts: 0, up to two crossings, 1
    // With w = 10 and x running from -5 to 15 the cuts are 0, 0.25, 0.75 and 1, and the outer
    // pieces become vertical lines at x = 0 and x = 10. A line running leftwards finds its
    // crossings in the opposite order, hence the swap.
    if (count == 4 && cuts[1] > cuts[2]) std::swap(cuts[1], cuts[2]);
    auto at = [&](float t) {
        return PointF{std::clamp(a.x + (b.x - a.x) * t, 0.0f, w), a.y + (b.y - a.y) * t};
    };
    for (std::size_t i = 0; i + 1 < count; ++i)
        AddClampedLine(at(cuts[i]), at(cuts[i + 1]));
}

// Turns the edge to run downwards and keeps its direction as a sign, +1 for down and -1 for up, so
// the two sides of a shape cancel to the right of it.
void Rasterizer::AddClampedLine(PointF a, PointF b) {
    float delta = 1.0f;
    if (a.y > b.y) {
        std::swap(a, b);
        delta = -1.0f;
    }
    auto h = static_cast<float>(height_);
    float top = std::max(a.y, 0.0f);
    float bottom = std::min(b.y, h);
    // Parts above or below the area are dropped, since cover carries along a row and not between
    // rows. Past this test a.y < b.y holds, so the slope does not divide by zero.
    if (top >= bottom) return;
    float slope = (b.x - a.x) / (b.y - a.y);
    auto firstRow = static_cast<int>(std::floor(top));
    // The last row is inclusive: a bottom of 2.5 ends in row 2, a bottom of 2.0 in row 1.
    auto lastRow = std::min(static_cast<int>(std::ceil(bottom)), height_) - 1;
    for (int row = firstRow; row <= lastRow; ++row) {
        float y0 = std::max(top, static_cast<float>(row));
        float y1 = std::min(bottom, static_cast<float>(row + 1));
        if (y1 <= y0) continue;
        AddRowSegment(row, a.x + (y0 - a.y) * slope, a.x + (y1 - a.y) * slope, delta * (y1 - y0));
    }
}

// A piece of edge inside one row: each pixel it crosses gets the part of the piece's height that lies
// right of the edge; the pixel after it gets the rest, so the running sum carries full cover onwards.
void Rasterizer::AddRowSegment(int row, float xa, float xb, float delta) {
    if (xa > xb) std::swap(xa, xb);
    float* cells = cells_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width_ + 2);
    auto firstColumn = std::min(static_cast<int>(xa), width_);
    auto lastColumn = std::min(static_cast<int>(xb), width_);
    // A full-height edge at x = 2.25 puts 0.75 into cell 2 and 0.25 into cell 3, so the sum is
    // 0.75 at pixel 2 and 1 from pixel 3 on. Nearly vertical pieces also come here, which avoids
    // dividing by a tiny width below.
    if (firstColumn == lastColumn || xb - xa < 1e-6f) {
        float f = (xa + xb) * 0.5f - static_cast<float>(firstColumn);
        cells[firstColumn] += delta * (1 - f);
        cells[firstColumn + 1] += delta * f;
        Touch(row, firstColumn, firstColumn + 1);
        return;
    }
    // The height is shared out by width. For x from 0.5 to 2 and delta 1, column 0 gets a third
    // and column 1 two thirds; pixel 0 ends with cover 1/12, the small triangle right of the edge.
    float perX = delta / (xb - xa);
    for (int column = firstColumn; column <= lastColumn; ++column) {
        float x0 = std::max(xa, static_cast<float>(column));
        float x1 = std::min(xb, static_cast<float>(column + 1));
        if (x1 <= x0) continue;
        float part = perX * (x1 - x0);
        float f = (x0 + x1) * 0.5f - static_cast<float>(column);
        cells[column] += part * (1 - f);
        cells[column + 1] += part * f;
    }
    Touch(row, firstColumn, lastColumn + 1);
}

// Merges a range that overlaps or adjoins the last one: 3-4 followed by 5-6 becomes 3-6. Ranges of
// different edges may still overlap, which Sweep allows for.
void Rasterizer::Touch(int row, int first, int last) {
    // Consecutive pieces of one edge usually extend the previous range.
    if (!touched_.empty()) {
        Touched& back = touched_.back();
        if (back.row == row && first <= back.last + 1 && last >= back.first - 1) {
            back.first = std::min(back.first, first);
            back.last = std::max(back.last, last);
            return;
        }
    }
    touched_.push_back({row, first, last});
}

void Rasterizer::Sweep(Image& target, const IntRect& area, const Color& color) {
    Rgba8 opaque = ToRgba8(color);
    opaque.a = 255;
    std::uint32_t src = Pack(opaque);
    float alphaScale = std::clamp(color.a, 0.0f, 1.0f) * 255.0f;
    // Taking the absolute value makes either winding fill, and the cap at 1 merges overlaps. At
    // alpha 0.5 full cover gives 127.5 + 0.5, so 128 goes to Weight.
    auto weightOf = [alphaScale](float cover) {
        return Weight(static_cast<unsigned>(std::min(std::fabs(cover), 1.0f) * alphaScale + 0.5f));
    };
    std::sort(touched_.begin(), touched_.end(), [](const Touched& a, const Touched& b) {
        return a.row != b.row ? a.row < b.row : a.first < b.first;
    });
    std::size_t i = 0;
    while (i < touched_.size()) {
        int row = touched_[i].row;
        float* cells = cells_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width_ + 2);
        std::uint8_t* pixels = target.Row(area.y0 + row) + static_cast<std::size_t>(area.x0) * 4;
        auto pixel = [pixels](int x) { return pixels + static_cast<std::size_t>(x) * 4; };
        float sum = 0;
        int x = touched_[i].first; // nothing is covered before the first edge
        for (; i < touched_.size() && touched_[i].row == row; ++i) {
            // Cells below x were already summed by an earlier overlapping range, so this one
            // starts after them or is skipped whole.
            int first = std::max(touched_[i].first, x);
            int last = touched_[i].last;
            if (last < first) continue;
            // Between touched cells the cover is constant: one span.
            MixSpan(pixel(x), std::min(first, width_) - x, src, weightOf(sum));
            for (int c = first; c <= last; ++c) {
                sum += cells[c];
                cells[c] = 0;
                // The spare cells are summed and cleared too, but have no pixel to paint.
                if (c < width_) MixPixel(pixel(c), src, weightOf(sum));
            }
            x = std::min(last + 1, width_);
        }
        // Edges beyond the right side were pressed onto it, so a closed contour's differences have
        // cancelled by here, apart from rounding.
        MixSpan(pixel(x), width_ - x, src, weightOf(sum));
    }
}

} // namespace engine::render
