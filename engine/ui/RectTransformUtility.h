#pragma once

#include "engine/ui/Vector2.h"
#include "engine/ui/Vector3.h"

namespace engine {
class Camera;
class RectTransform;
} // namespace engine

namespace engine::ui {

// Screen geometry of rectangles. A rectangle under a canvas lives in screen space, so the camera is only
// used for rectangles outside canvases; without a camera world units are taken as screen pixels (y up).
class RectTransformUtility {
public:
    [[nodiscard]] static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
    [[nodiscard]] static Vector3 ScreenToWorldPoint(const Camera* camera, Vector2 screen, float worldZ = 0);
    // False when the point cannot be mapped (a rectangle outside canvases and no camera).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    [[nodiscard]] static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                           const Camera* camera = nullptr);
};

} // namespace engine::ui
