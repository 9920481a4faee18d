#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/core/System.h"
#include "engine/math/Vector.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// The 2D physics world of the field, stepped at every fixed step of game time (before the physics waits
// resume). Before a step, objects the game moved or scaled carry their bodies and fixtures along; after it,
// the objects of the bodies that moved follow them. Gravity is zero by default: the field is seen from above.
// Components reach it through Physics2D; main loop only.
class PhysicsSystem : public System {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    PhysicsSystem();

    b2World& world() { return physicsWorld; }
    const b2World& world() const { return physicsWorld; }
    Vector2 gravity() const;
    void SetGravity(Vector2 gravity);
    std::int64_t stepCount() const { return steps; }

    // The live colliders of the masked layers whose shapes touch the circle, each once, oldest first. They
    // are where the last step left them.
    std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, LayerMask mask) const;

    void FixedStep(float seconds) override;
    // The components have taken their bodies with them; this drops any body made straight on the world.
    void OnSceneCleared() override;

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    // The components with a body or fixtures in the world, for the work around each step.
    void Add(Rigidbody2D& rigidbody);
    void Remove(Rigidbody2D& rigidbody);
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    template <typename T>
    static void AddTo(std::vector<T*>& list, T& item);
    template <typename T>
    static void RemoveFrom(std::vector<T*>& list, T& item);

    b2World physicsWorld;
    std::vector<Rigidbody2D*> rigidbodies;
    std::vector<Collider2D*> colliders;
    std::int64_t steps = 0;
};

}  // namespace engine
