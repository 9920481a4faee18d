/*
 * Converts points between a transform's space and the world by recursing up the parent chain, with
 * nothing cached, so a changed parent shows in the next call. ToParent scales, rotates, then
 * shifts; FromParent undoes these in reverse. With position 10, scale 2 and no rotation, local 3
 * goes to 16, and (16 - 10) / 2 gives 3 again.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
Vector3 Rotate(Vector3 point, float degrees) {
    if (degrees == 0) return point;  // most parents are unrotated; spares a sine and cosine per lookup
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(radians);
    float s = std::sin(radians);
    return {point.x * c - point.y * s, point.x * s + point.y * c, point.z};
}

Vector3 Scale(Vector3 point, Vector3 scale) {
    return {point.x * scale.x, point.y * scale.y, point.z * scale.z};
}

// A zero scale flattens its axis and cannot be undone; 0 keeps infinities out of the result.
float Inverse(float value) {
    return value == 0 ? 0 : 1 / value;
}
}  // namespace

Transform* Transform::parent() const {
    GameObject* parentObject = owner->parent();
    return parentObject ? &parentObject->transform() : nullptr;
}

Vector3 Transform::ToParent(Vector3 point) const {
    return local.position + Rotate(Scale(point, local.scale), local.rotation);
}

Vector3 Transform::FromParent(Vector3 point) const {
    Vector3 unrotated = Rotate(point - local.position, -local.rotation);
    return Scale(unrotated, {Inverse(local.scale.x), Inverse(local.scale.y), Inverse(local.scale.z)});
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    Vector3 inParent = ToParent(point);
    Transform* up = parent();
    return up ? up->TransformPoint(inParent) : inParent;
}

// The outermost ancestor is undone first, the opposite order to TransformPoint.
Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    Transform* up = parent();
    return FromParent(up ? up->InverseTransformPoint(point) : point);
}

Vector3 Transform::position() const {
    Transform* up = parent();
    // Its own rotation and scale play no part: they affect only points inside this transform.
    return up ? up->TransformPoint(local.position) : local.position;
}

void Transform::SetPosition(Vector3 position) {
    Transform* up = parent();
    local.position = up ? up->InverseTransformPoint(position) : position;
}

float Transform::rotation() const {
    Transform* up = parent();
    return local.rotation + (up ? up->rotation() : 0);
}

Vector3 Transform::lossyScale() const {
    Transform* up = parent();
    return up ? Scale(local.scale, up->lossyScale()) : local.scale;
}

}  // namespace engine
