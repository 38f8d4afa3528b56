/*
 * Turns rectangles and shape settings into closed polygons for the rasterizer. Curves go through
 * AddArc, which picks a chord count from the radius, and rotation is applied last, to the finished
 * points. The unreversed full shapes run clockwise on screen, which lets Outline cut a hole by
 * reversing its inner one.
 */
#include "engine/render/ShapeBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::render {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTolerance = 0.15f; // largest gap between a curve and its chords, in pixels

// A chord over an angle s strays from its arc by r * (1 - cos(s / 2)); solving for the tolerance
// gives the step. At radius 15 the step is about 0.283, so a full circle takes 23 chords and a
// quarter 6. Tiny radii return early, which also keeps acos within its domain.
int ArcSegments(float radius, float sweep) {
    if (radius <= kTolerance) return 1;
    float step = 2 * std::acos(1 - kTolerance / radius);
    return std::clamp(static_cast<int>(std::ceil(std::fabs(sweep) / step)), 1, 512);
}

// Adds both end points, so n chords give n + 1 points. An ellipse takes its chord count from the
// larger radius.
void AddArc(Contour& out, PointF centre, float rx, float ry, float from, float sweep) {
    int segments = ArcSegments(std::max(rx, ry), sweep);
    for (int i = 0; i <= segments; ++i) {
        float a = from + sweep * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
    }
}

PointF CentreOf(const RectF& r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

Contour Rotated(Contour contour, const RectF& rect, float degrees) {
    if (degrees != 0) ShapeBuilder::Rotate(contour, CentreOf(rect), degrees);
    return contour;
}

RectF Inset(const RectF& r, float by) {
    return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by};
}

} // namespace

void ShapeBuilder::Rotate(Contour& contour, PointF centre, float degrees) {
    float a = degrees * kPi / 180;
    float c = std::cos(a), s = std::sin(a);
    for (auto& p : contour) {
        float dx = p.x - centre.x, dy = p.y - centre.y;
        // With y pointing down this turns counter-clockwise: at 90 degrees a point right of the
        // centre moves above it.
        p = {centre.x + dx * c + dy * s, centre.y - dx * s + dy * c};
    }
}

Contour ShapeBuilder::Rect(const RectF& r, float rotationDegrees) {
    return Rotated({{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}}, r,
                   rotationDegrees);
}

Contour ShapeBuilder::RoundedRect(const RectF& r, float radius, float rotationDegrees) {
    // Capping at half the shorter side keeps neighbouring corners from overlapping. What is left
    // at 0.05 pixels or less becomes a plain rectangle.
    radius = std::min({radius, r.w / 2, r.h / 2});
    if (radius <= 0.05f) return Rect(r, rotationDegrees);
    Contour out;
    float right = r.x + r.w - radius, bottom = r.y + r.h - radius;
    // The corners run top left, top right, bottom right, bottom left; the straight sides come from
    // joining one arc's end to the next one's start.
    AddArc(out, {r.x + radius, r.y + radius}, radius, radius, kPi, kPi / 2);
    AddArc(out, {right, r.y + radius}, radius, radius, 1.5f * kPi, kPi / 2);
    AddArc(out, {right, bottom}, radius, radius, 0, kPi / 2);
    AddArc(out, {r.x + radius, bottom}, radius, radius, kPi / 2, kPi / 2);
    return Rotated(std::move(out), r, rotationDegrees);
}

Contour ShapeBuilder::Ellipse(const RectF& r, float rotationDegrees) {
    Contour out;
    AddArc(out, CentreOf(r), r.w / 2, r.h / 2, 0, 2 * kPi);
    out.pop_back(); // the closing point repeats the first
    return Rotated(std::move(out), r, rotationDegrees);
}

Contour ShapeBuilder::Triangle(const RectF& r, float rotationDegrees) {
    return Rotated({{r.x + r.w / 2, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}}, r, rotationDegrees);
}

Contour ShapeBuilder::Star(const RectF& r, float rotationDegrees) {
    constexpr int kPoints = 5;
    constexpr float kInner = 0.45f;
    PointF c = CentreOf(r);
    Contour out;
    for (int i = 0; i < kPoints * 2; ++i) {
        // Ten points 36 degrees apart, starting at the top: even ones reach the ellipse, odd ones
        // 0.45 of the way.
        float a = -kPi / 2 + static_cast<float>(i) * kPi / kPoints;
        float scale = (i % 2 == 0) ? 1.0f : kInner;
        out.push_back({c.x + r.w / 2 * scale * std::cos(a), c.y + r.h / 2 * scale * std::sin(a)});
    }
    return Rotated(std::move(out), r, rotationDegrees);
}

Contour ShapeBuilder::Pie(const RectF& r, float fillAmount, int origin, bool clockwise) {
    // Written as a negation so that NaN also gives an empty contour.
    if (!(fillAmount > 0)) return {};
    if (fillAmount >= 1) return Ellipse(r);
    // Screen angles grow clockwise because y points down.
    static constexpr float kStart[] = {-kPi / 2, 0, kPi / 2, kPi};
    float start = kStart[std::clamp(origin, 0, 3)];
    // A fill of 0.25 from origin 0 sweeps 90 degrees, from the top to the right if clockwise, else
    // to the left.
    float sweep = 2 * kPi * fillAmount * (clockwise ? 1.0f : -1.0f);
    PointF c = CentreOf(r);
    Contour out{c};
    AddArc(out, c, r.w / 2, r.h / 2, start, sweep);
    return out;
}

std::vector<Contour> ShapeBuilder::Outline(const RectF& r, float radius, bool ellipse, float width,
                                           float rotationDegrees) {
    auto shape = [&](const RectF& rect, float rad) {
        return ellipse ? Ellipse(rect, rotationDegrees) : RoundedRect(rect, rad, rotationDegrees);
    };
    std::vector<Contour> out{shape(r, radius)};
    RectF inner = Inset(r, width);
    // A band too wide to leave an inside gives the solid shape: a 100x40 rectangle does so from
    // width 20 on.
    if (inner.w <= 0 || inner.h <= 0) return out;
    // Less radius inside keeps the band equally wide round the corners: radius 10 and width 4 give
    // 6. Reversing the points makes the cover cancel in the hole.
    Contour hole = shape(inner, std::max(radius - width, 0.0f));
    std::reverse(hole.begin(), hole.end());
    out.push_back(std::move(hole));
    return out;
}

} // namespace engine::render
