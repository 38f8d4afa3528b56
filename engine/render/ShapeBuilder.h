#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Rasterizer.h"

#include <vector>

namespace engine::render {

// Polygons of the drawable shapes, in target pixels, flattened finely enough for their size.
// Rotation turns about the rectangle's centre; positive degrees turn counter-clockwise on screen.
class ShapeBuilder {
public:
    static Contour Rect(const RectF& rect, float rotationDegrees = 0);
    static Contour RoundedRect(const RectF& rect, float radius, float rotationDegrees = 0);
    static Contour Ellipse(const RectF& rect, float rotationDegrees = 0);
    static Contour Triangle(const RectF& rect, float rotationDegrees = 0);
    static Contour Star(const RectF& rect, float rotationDegrees = 0);
    // The filled part of the rectangle's inscribed ellipse: origin 0 top, 1 right, 2 bottom, 3 left.
    static Contour Pie(const RectF& rect, float fillAmount, int origin, bool clockwise);

    // A band `width` wide inside the shape's edge (rect, rounded rect or ellipse).
    static std::vector<Contour> Outline(const RectF& rect, float radius, bool ellipse, float width,
                                        float rotationDegrees = 0);

    static void Rotate(Contour& contour, PointF centre, float degrees);
};

} // namespace engine::render
