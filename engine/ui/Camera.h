#pragma once

#include "engine/core/ComponentT.h"
#include "engine/ui/Matrix2D.h"
#include "engine/ui/Vector3.h"

namespace engine {

// An orthographic camera looking down -z at the world (y up) and showing it on the whole logical screen.
// Screen points are logical pixels with the origin top-left and y down; viewport points run 0..1 from
// the lower-left corner. The z of a screen or viewport point is the distance along the view axis.
class Camera : public ComponentT<Camera> {
public:
    Camera() = default;
    Camera(const Camera& other);
    Camera& operator=(const Camera&) = delete;
    ~Camera() override;

    // The enabled camera on an active object tagged "MainCamera", else the first enabled camera, else null.
    [[nodiscard]] static Camera* main();

    // Half the height of the view in world units.
    [[nodiscard]] float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    [[nodiscard]] static float aspect();
    [[nodiscard]] static float pixelWidth();
    [[nodiscard]] static float pixelHeight();
    // The position of this object's Transform, else (0, 0, -10).
    [[nodiscard]] Vector3 position() const;

    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    [[nodiscard]] static Vector3 ViewportToScreenPoint(Vector3 viewport);
    [[nodiscard]] static Vector3 ScreenToViewportPoint(Vector3 screen);
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // World (x, y) to screen (x, y) as one affine map.
    [[nodiscard]] Matrix2D worldToScreenMatrix() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5;
};

} // namespace engine
