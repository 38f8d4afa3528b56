#include "engine/ui/GraphicPlacement.h"

#include <cmath>
#include <numbers>

namespace engine::ui {

render::RectF GraphicPlacement::Place(const Rect& local, float& rotationDegrees) const {
    const Matrix2D& m = localToScreen;
    const Vector2 center = m.MultiplyPoint(local.center());
    if (m.b == 0 && m.c == 0) {
        rotationDegrees = 0;
        const float w = std::abs(m.a) * local.width, h = std::abs(m.d) * local.height;
        return {center.x - w / 2, center.y - h / 2, w, h};
    }
    const Vector2 xAxis = m.MultiplyVector({1, 0});
    const Vector2 yAxis = m.MultiplyVector({0, 1});
    const float w = xAxis.magnitude() * local.width, h = yAxis.magnitude() * local.height;
    // The screen's y runs down, so a turn that is counter-clockwise as seen has a negative angle here.
    rotationDegrees = -std::atan2(xAxis.y, xAxis.x) * 180.0f / std::numbers::pi_v<float>;
    return {center.x - w / 2, center.y - h / 2, w, h};
}

} // namespace engine::ui
