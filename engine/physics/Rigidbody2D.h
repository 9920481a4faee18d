#pragma once

#include <box2d/box2d.h>

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/physics/BodyLink.h"

namespace engine {

class Collider2D;
class PhysicsSystem;

enum class BodyType { Dynamic, Kinematic, Static };

// Force: spread over the next step (newtons); Impulse: a change of momentum at once.
enum class ForceMode2D { Force, Impulse };

// Puts its object under physics: a body in the world from OnEnable to OnDisable, made where the object is,
// that moves the object after each step. The colliders on the same object give it its shape; its mass is the
// `mass` given here whatever their size, with an inertia that follows their shape. The settings are read when
// the body is made: a template sets them before Awake.
class Rigidbody2D : public Component {
public:
    float mass = 1;  // above 0
    float linearDrag = 0;
    float angularDrag = 0.05f;
    float gravityScale = 1;
    BodyType bodyType = BodyType::Dynamic;
    int layer = 0;  // the layer of the object's colliders that do not name their own

    // Both do nothing while there is no body (before OnEnable, after OnDisable).
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // World position of the body, or of the object while there is no body.
    Vector2 position() const;
    // Moves the body and its object there at once.
    void SetPosition(Vector2 position);
    Vector2 velocity() const;

    b2Body* body() const { return physicsBody; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider2D;
    friend class PhysicsSystem;

    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);
    // Sets the mass data again after the fixtures changed: Box2D would derive it from their density.
    void ApplyMass();

    PhysicsSystem* physics = nullptr;
    b2Body* physicsBody = nullptr;
    BodyLink link;
    std::vector<Collider2D*> colliders;  // whose fixtures are on the body
    std::size_t registryIndex = 0;
};

}  // namespace engine
