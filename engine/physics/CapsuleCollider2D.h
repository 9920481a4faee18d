#pragma once

#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

// A capsule centred on the object: `size` (width, height, in the object's local units) is the box it fills,
// with the rounded ends along `direction`. Box2D has no capsule, so it is two circles and the box between
// their centres; a capsule no longer than it is wide is one circle of the larger extent. A change to the
// settings takes effect before the next step.
class CapsuleCollider2D : public Collider2D {
public:
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;
    Vector2 size{1, 2};

protected:
    void AddShapes(Vector2 scale) override;
    bool ShapeSettingsChanged() const override;

private:
    void AddCircle(Vector2 center, float radius);

    CapsuleDirection2D builtDirection = direction;
    Vector2 builtSize = size;
};

}  // namespace engine
