/*
 * Maps points between the screen, the world and a rectangle's own space. The queries build on each
 * other: the hit test needs the local point, which needs the world point, and a failure at the
 * first step is passed up as false.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
// Drops the caller's camera for a rectangle under a canvas, so callers may pass one without
// checking where the rectangle lives.
const Camera* CameraFor(const RectTransform& rect, const Camera* camera) {
    return rect.gameObject().GetComponentInParent<Canvas>() ? nullptr : camera;
}
} // namespace

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (camera) return camera->WorldToScreenPoint(world).xy();
    // Screen y runs down and world y up, hence the flip; x is unchanged.
    return {world.x, render::kScreenHeight - world.y};
}

Vector3 RectTransformUtility::ScreenToWorldPoint(const Camera* camera, Vector2 screen, float worldZ) {
    if (camera) {
        Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
        world.z = worldZ;
        return world;
    }
    return {screen.x, render::kScreenHeight - screen.y, worldZ};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    const Camera* used = CameraFor(rect, camera);
    const bool inCanvas = rect.gameObject().GetComponentInParent<Canvas>() != nullptr;
    if (!inCanvas && !used) return false;
    // The rectangle's own depth is used, so the result lies at the z of its pivot. On failure
    // worldPoint is left untouched.
    worldPoint = ScreenToWorldPoint(used, screenPoint, rect.position().z);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    localPoint = rect.worldToLocalMatrix().MultiplyPoint(world.xy());
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    // The point is taken into the rectangle's space, not the corners to the screen, so a rotated
    // or scaled rectangle is tested by its true shape and not by its bounds.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect.rect().Contains(local);
}

} // namespace engine::ui
