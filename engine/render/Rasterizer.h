#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/PointF.h"

#include <vector>

namespace engine::render {

// A closed polygon in target pixel coordinates.
using Contour = std::vector<PointF>;

// Anti-aliased polygon filler: exact area coverage accumulated per pixel, then swept row by row.
// Contours of opposite winding cut holes (outlines); overlapping ones of the same winding merge.
class Rasterizer {
public:
    void Fill(Image& target, const IntRect& clip, const std::vector<Contour>& contours, const Color& color);

private:
    void Prepare(int width, int height);
    void AddLine(PointF a, PointF b);
    void AddClampedLine(PointF a, PointF b);
    void AddRowSegment(int row, float xa, float xb, float delta);
    void Touch(int row, int first, int last);
    void Sweep(Image& target, const IntRect& area, const Color& color);

    // Cells [first, last] of a row that an edge wrote to; everywhere else the cover carries on unchanged.
    struct Touched {
        int row, first, last;
    };

    int width_ = 0;
    int height_ = 0;
    std::vector<float> cells_;
    std::vector<Touched> touched_;
};

} // namespace engine::render
