/*
 * Works out world placement on demand by walking up the ancestors; nothing is cached. A 2D matrix
 * carries x, y and rotation, while z is kept apart as a plain sum of local offsets.
 */
#include "engine/ui/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiParts.h"

namespace engine {

Transform* Transform::parentTransform() const {
    for (GameObject* object = gameObject().parent(); object; object = object->parent())
        if (Transform* transform = ui::UiParts::Of(*object).transform) return transform;
    return nullptr;
}

Matrix2D Transform::LocalMatrix() const {
    const Vector3 p = localPosition();
    return Matrix2D::TRS(p.xy(), rotation_, localScale_.xy());
}

Matrix2D Transform::localToWorldMatrix() const {
    const Transform* parent = parentTransform();
    // The parent's matrix stands on the left, so a point passes through the local matrix first.
    return parent ? parent->localToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

float Transform::worldZOfParent() const {
    const Transform* parent = parentTransform();
    return parent ? parent->position().z : 0;
}

Vector3 Transform::position() const {
    const Vector2 p = localToWorldMatrix().MultiplyPoint({0, 0});
    return {p.x, p.y, worldZOfParent() + localPosition().z};
}

void Transform::SetPosition(Vector3 worldPosition) {
    const Transform* parent = parentTransform();
    // Takes the world point into the parent's space, the space in which local positions are
    // stored.
    const Vector2 local =
        parent ? parent->worldToLocalMatrix().MultiplyPoint(worldPosition.xy()) : worldPosition.xy();
    // The reverse of the sum in position(): world z 5 under a parent at 2 stores 3.
    SetLocalPosition({local.x, local.y, worldPosition.z - worldZOfParent()});
}

Vector3 Transform::lossyScale() const {
    const Vector2 s = localToWorldMatrix().LossyScale();
    float z = localScale_.z;
    // The matrix has no z, so the z scales are multiplied up the chain: 2 under 3 gives 6.
    for (const Transform* t = parentTransform(); t; t = t->parentTransform())
        z *= t->localScale_.z;
    return {s.x, s.y, z};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector2 p = localToWorldMatrix().MultiplyPoint(local.xy());
    // Depth is only offset, not scaled, which lets InverseTransformPoint undo it by subtraction.
    return {p.x, p.y, position().z + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector2 p = worldToLocalMatrix().MultiplyPoint(world.xy());
    return {p.x, p.y, world.z - position().z};
}

} // namespace engine
