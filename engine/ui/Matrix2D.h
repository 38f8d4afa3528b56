#pragma once

#include "engine/ui/Vector2.h"

namespace engine {

// A 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Matrix2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix2D Identity() { return {}; }
    // Scale, then rotate counter-clockwise by `degrees`, then translate.
    static Matrix2D TRS(Vector2 translation, float degrees, Vector2 scale);

    [[nodiscard]] Vector2 MultiplyPoint(Vector2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    [[nodiscard]] Vector2 MultiplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // A singular matrix (a zero scale) inverts to one that maps everything to the translation's origin.
    [[nodiscard]] Matrix2D Inverse() const;
    // Rotation of the x axis, in degrees counter-clockwise.
    [[nodiscard]] float RotationDegrees() const;
    [[nodiscard]] Vector2 LossyScale() const;

    Matrix2D operator*(const Matrix2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
};

} // namespace engine
