/*
 * Ties a component to a Box2D body: OnEnable creates the body from the settings and the object's
 * place, OnDisable destroys it, and in between forces, moves and queries go to it. Awake must come
 * first, as OnEnable takes the world from the system pointer stored there. A null body pointer
 * marks the time without a body. ApplyMass replaces the mass data that Box2D derives from the
 * fixtures, so it has to run after they change.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {

// The inertia per unit of mass of a body without fixtures: a disc one unit across.
constexpr float kBareInertiaPerMass = 0.5f * 0.5f * 0.5f;

b2BodyType ToBox2D(BodyType type) {
    switch (type) {
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
    }
    // Reached only by a value outside the enumeration.
    return b2_dynamicBody;
}

b2Vec2 ToBox2D(Vector2 v) {
    return {v.x, v.y};
}

}  // namespace

// Passing true wakes a sleeping body, which Box2D would otherwise leave unaffected by the push.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!physicsBody) return;
    if (mode == ForceMode2D::Impulse) {
        physicsBody->ApplyLinearImpulseToCenter(ToBox2D(force), true);
    } else {
        physicsBody->ApplyForceToCenter(ToBox2D(force), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!physicsBody) return;
    if (mode == ForceMode2D::Impulse) {
        physicsBody->ApplyAngularImpulse(torque, true);
    } else {
        physicsBody->ApplyTorque(torque, true);
    }
}

Vector2 Rigidbody2D::position() const {
    if (!physicsBody) {
        const Vector3 position = transform().position();
        return {position.x, position.y};
    }
    const b2Vec2 position = physicsBody->GetPosition();
    return {position.x, position.y};
}

void Rigidbody2D::SetPosition(Vector2 position) {
    transform().SetPosition({position.x, position.y, transform().position().z});
    if (!physicsBody) return;
    // SetTransform does not wake a sleeping body, hence the separate call after it.
    physicsBody->SetTransform(ToBox2D(position), physicsBody->GetAngle());
    physicsBody->SetAwake(true);
    link.Connect(*physicsBody, transform());
}

Vector2 Rigidbody2D::velocity() const {
    if (!physicsBody) return {};
    const b2Vec2 velocity = physicsBody->GetLinearVelocity();
    return {velocity.x, velocity.y};
}

void Rigidbody2D::Awake() {
    physics = &Engine::Current().GetSystem<PhysicsSystem>();
}

void Rigidbody2D::OnEnable() {
    b2BodyDef def = BodyLink::DefineAt(transform(), ToBox2D(bodyType));
    def.linearDamping = linearDrag;
    def.angularDamping = angularDrag;
    def.gravityScale = gravityScale;
    // The body carries the component's address, so the component must stay at that address while
    // the body exists.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    physicsBody = physics->world().CreateBody(&def);
    link.Connect(*physicsBody, transform());
    physics->Add(*this);
    // Colliders woken before it stand on static bodies of their own; they move onto this one.
    for (Collider2D* collider : gameObject().GetComponents<Collider2D>()) {
        if (!collider->body()) continue;
        collider->Detach();
        collider->Attach();
    }
    // Last, because adding or removing fixtures makes Box2D recompute the mass; it also gives a
    // body without fixtures its mass.
    ApplyMass();
}

void Rigidbody2D::OnDisable() {
    std::vector<Collider2D*> staying;
    // Walks a copy, since detaching can erase from the member list and invalidate its iterators.
    for (Collider2D* collider : std::vector<Collider2D*>(colliders)) {
        collider->Detach();
        if (collider->StaysInWorld()) staying.push_back(collider);
    }
    physics->world().DestroyBody(physicsBody);
    physicsBody = nullptr;
    physics->Remove(*this);
    // Only after the pointer is null, so that body() no longer offers the destroyed body.
    for (Collider2D* collider : staying) collider->Attach();
}

void Rigidbody2D::Attach(Collider2D& collider) {
    colliders.push_back(&collider);
}

void Rigidbody2D::Detach(Collider2D& collider) {
    std::erase(colliders, &collider);
    ApplyMass();
}

void Rigidbody2D::ApplyMass() {
    // Static and kinematic bodies have no mass to set.
    if (!physicsBody || physicsBody->GetType() != b2_dynamicBody) return;
    float shapeMass = 0;
    float shapeInertia = 0;  // about the body's origin
    b2Vec2 weightedCenter(0, 0);
    for (const b2Fixture* fixture = physicsBody->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData data;
        fixture->GetMassData(&data);
        shapeMass += data.mass;
        shapeInertia += data.I;
        // Centres count by mass: 1 at x = 0 and 3 at x = 4 sum to 12, and 12 / 4 puts the centre
        // at x = 3.
        weightedCenter += data.mass * data.center;
    }
    b2MassData data;
    data.mass = mass;
    if (shapeMass > 0) {
        // The same shapes at another density: the inertia scales with the mass.
        data.center = (1 / shapeMass) * weightedCenter;
        // Shape mass 4, inertia 8 and `mass` 2 give 8 * (2 / 4) = 4.
        data.I = shapeInertia * (mass / shapeMass);
    } else {
        data.center.SetZero();
        data.I = kBareInertiaPerMass * mass;
    }
    // Box2D expects the inertia about the body's origin and shifts it to the centre itself.
    physicsBody->SetMassData(&data);
}

}  // namespace engine
