#pragma once

#include "engine/math/Vector.h"

namespace engine {

class GameObject;

// Position, rotation and scale of a scene object relative to its parent. The field is 2D: rotation is in
// degrees about the view axis, and z carries depth. A point goes to the parent's space as position +
// R(rotation)(scale * p).
class Transform {
public:
    explicit Transform(GameObject& owner) : owner(&owner) {}

    GameObject& gameObject() const { return *owner; }
    Transform* parent() const;

    Vector3 localPosition() const { return local.position; }
    void SetLocalPosition(Vector3 position) { local.position = position; }
    float localRotation() const { return local.rotation; }
    void SetLocalRotation(float degrees) { local.rotation = degrees; }
    Vector3 localScale() const { return local.scale; }
    void SetLocalScale(Vector3 scale) { local.scale = scale; }

    // World space.
    Vector3 position() const;
    void SetPosition(Vector3 position);
    float rotation() const;
    Vector3 lossyScale()
        const;  // the product of the scales up the chain; exact without rotated non-uniform scales

    Vector3 TransformPoint(Vector3 point) const;         // local to world
    Vector3 InverseTransformPoint(Vector3 point) const;  // world to local

private:
    struct Local {
        Vector3 position;
        float rotation = 0;
        Vector3 scale = Vector3::One();
    };
    Vector3 ToParent(Vector3 point) const;
    Vector3 FromParent(Vector3 point) const;

    GameObject* owner;
    Local local;
};

}  // namespace engine
