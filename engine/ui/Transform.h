#pragma once

#include "engine/core/ComponentT.h"
#include "engine/ui/Matrix2D.h"
#include "engine/ui/UiPartMark.h"
#include "engine/ui/Vector3.h"

namespace engine {

// Position, rotation about the view axis and scale of an object, relative to the nearest ancestor that
// has a Transform (objects without one pass their parent's space through). World space has y up.
class Transform : public ComponentT<Transform> {
public:
    [[nodiscard]] virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    // Only z is used: degrees counter-clockwise.
    [[nodiscard]] Vector3 localEulerAngles() const { return {0, 0, rotation_}; }
    void SetLocalEulerAngles(Vector3 angles) { rotation_ = angles.z; }
    [[nodiscard]] Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }

    [[nodiscard]] Transform* parentTransform() const;

    [[nodiscard]] Vector3 position() const;
    void SetPosition(Vector3 worldPosition);
    [[nodiscard]] Vector3 eulerAngles() const { return {0, 0, localToWorldMatrix().RotationDegrees()}; }
    [[nodiscard]] Vector3 lossyScale() const;
    void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(float degrees) { rotation_ += degrees; }

    [[nodiscard]] Matrix2D localToWorldMatrix() const;
    [[nodiscard]] Matrix2D worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;

    // This object's space in its parent's space.
    [[nodiscard]] virtual Matrix2D LocalMatrix() const;

protected:
    [[nodiscard]] float rotationDegrees() const { return rotation_; }
    [[nodiscard]] float worldZOfParent() const;

private:
    Vector3 localPosition_;
    float rotation_ = 0;
    Vector3 localScale_ = Vector3::one();
    ui::UiPartMark mark_;
};

} // namespace engine
