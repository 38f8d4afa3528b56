/*
 * Builds 2D affine transforms and takes them apart again into inverse, rotation and scale.
 */
#include "engine/ui/Matrix2D.h"

#include <cmath>
#include <numbers>

namespace engine {

Matrix2D Matrix2D::TRS(Vector2 translation, float degrees, Vector2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, translation.x, translation.y};
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(radians), sn = std::sin(radians);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
}

Matrix2D Matrix2D::Inverse() const {
    const float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const float inv = 1.0f / det;
    const float ia = d * inv, ib = -b * inv, ic = -c * inv, id = a * inv;
    // The new translation is the old one sent through the inverted linear part and negated: scale
    // 2 with tx 10 gives -5.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

float Matrix2D::RotationDegrees() const {
    if (b == 0 && a >= 0) return 0;
    return std::atan2(b, a) * 180.0f / std::numbers::pi_v<float>;
}

Vector2 Matrix2D::LossyScale() const {
    const float sx = std::sqrt(a * a + b * b);
    const float sy = std::sqrt(c * c + d * d);
    // A mirror is charged to y whichever axis was flipped: an unrotated scale of (-1, 1) reads
    // back as (1, -1), with RotationDegrees giving 180.
    return {sx, (a * d - b * c) < 0 ? -sy : sy};
}

} // namespace engine
