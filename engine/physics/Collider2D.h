#pragma once

#include <box2d/box2d.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/physics/BodyLink.h"

namespace engine {

class PhysicsSystem;
class Rigidbody2D;

// The shape of an object in the physics world, as fixtures on the body of the object's Rigidbody2D, or on a
// static body of its own when the object has none (or its Rigidbody2D leaves). Present from OnEnable to
// OnDisable: removing it at run time takes its fixtures off the Rigidbody2D's body, which stays, so an object
// can change its shape; queries stop seeing it as soon as it is destroyed. The shape is sized by the object's
// world scale and made again before the next step whenever that scale or its own settings change; a shape too
// small for the solver (a scale near 0) has no fixture until it grows.
class Collider2D : public Component {
public:
    static constexpr int kBodyLayer = -1;
    int layer = kBodyLayer;  // kBodyLayer: the layer of the object's Rigidbody2D, or Default without one

    // The layer the queries see it on.
    int effectiveLayer() const;
    // The body its fixtures are on (nullptr while it is not in the world).
    b2Body* body() const { return physicsBody; }

protected:
    Collider2D();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Adds the fixtures of the shape for this world scale (x, y), through AddFixture.
    virtual void AddShapes(Vector2 scale) = 0;
    // Whether the settings of the shape changed since AddShapes read them; checked before each step.
    virtual bool ShapeSettingsChanged() const { return false; }
    void AddFixture(const b2Shape& shape);

    // Below this length (world units) an extent is too small for the solver.
    static constexpr float kMinimumExtent = 4 * b2_linearSlop;

private:
    friend class PhysicsSystem;
    friend class Rigidbody2D;

    void Attach();
    void Detach();
    // Whether it goes back into the world, on a body of its own, when its Rigidbody2D leaves.
    bool StaysInWorld() const;
    void Rebuild();
    void RemoveFixtures();
    Vector2 worldScale() const;
    // Before a step: follows the object's scale and the shape's settings, and the object's position when the
    // body is the collider's own.
    void PrepareStep();

    PhysicsSystem* physics = nullptr;
    b2Body* physicsBody = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // nullptr when the body is the collider's own static body
    BodyLink link;                     // for its own body
    std::vector<b2Fixture*> shapeFixtures;
    Vector2 builtScale;
    std::uint64_t creationOrder;
    std::size_t registryIndex = 0;
};

}  // namespace engine
