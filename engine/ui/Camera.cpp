/*
 * Converts points between world, viewport and screen space for an orthographic view, and keeps the
 * list of enabled cameras that main() searches. OnEnable and OnDisable maintain the list, and the
 * destructor also removes the camera so that no dangling pointer stays behind. World and screen
 * points are converted by way of viewport space, while worldToScreenMatrix folds the x and y parts
 * into one map.
 */
#include "engine/ui/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Transform.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
// Enabled cameras in the order they were enabled; Camera::main() picks from here.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

void Forget(Camera* camera) {
    std::erase(EnabledCameras(), camera);
}
} // namespace

Camera::Camera(const Camera& other) : ComponentT<Camera>(other), orthographicSize_(other.orthographicSize_) {}

Camera::~Camera() {
    Forget(this);
}

void Camera::OnEnable() {
    // Enabling twice neither lists the camera again nor changes its place in the order.
    if (std::find(EnabledCameras().begin(), EnabledCameras().end(), this) == EnabledCameras().end())
        EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    Forget(this);
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* camera : EnabledCameras()) {
        if (!camera->enabled() || !camera->gameObject().activeInHierarchy()) continue;
        if (camera->gameObject().tag() == "MainCamera") return camera;
        if (!first) first = camera;
    }
    return first;
}

float Camera::pixelWidth() {
    return render::kScreenWidth;
}
float Camera::pixelHeight() {
    return render::kScreenHeight;
}
float Camera::aspect() {
    return pixelWidth() / pixelHeight();
}

Vector3 Camera::position() const {
    const auto* transform = gameObject().GetComponent<Transform>();
    return transform ? transform->position() : Vector3{0, 0, -10};
}

// With size 5 and the eye at y 0, world y 5 gives 5 / 10 + 0.5 = 1, the top edge.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 eye = position();
    const float halfHeight = orthographicSize_, halfWidth = orthographicSize_ * aspect();
    return {(world.x - eye.x) / (2 * halfWidth) + 0.5f, (world.y - eye.y) / (2 * halfHeight) + 0.5f,
            world.z - eye.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 eye = position();
    const float halfHeight = orthographicSize_, halfWidth = orthographicSize_ * aspect();
    return {eye.x + (viewport.x - 0.5f) * 2 * halfWidth, eye.y + (viewport.y - 0.5f) * 2 * halfHeight,
            eye.z + viewport.z};
}

// Viewport y runs up and screen y runs down, so viewport y 1 becomes screen y 0.
Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) {
    return {viewport.x * pixelWidth(), (1 - viewport.y) * pixelHeight(), viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) {
    return {screen.x / pixelWidth(), 1 - screen.y / pixelHeight(), screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Matrix2D Camera::worldToScreenMatrix() const {
    const Vector3 eye = position();
    // Pixels per world unit. One factor serves both axes because the view's width is its height
    // times the aspect. A size of 0 or less gives 0, which maps every point to the screen centre.
    const float k = orthographicSize_ > 0 ? pixelHeight() / (2 * orthographicSize_) : 0;
    return {k, 0, 0, -k, pixelWidth() / 2 - k * eye.x, pixelHeight() / 2 + k * eye.y};
}

} // namespace engine
