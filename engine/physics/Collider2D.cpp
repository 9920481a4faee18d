#include "engine/physics/Collider2D.h"

#include <cstdint>

#include "engine/context/EngineContext.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

// Queries list colliders oldest first, whatever order the world keeps its fixtures in.
struct CreationCounter {
    std::uint64_t next = 0;
};

std::uint64_t NextCreationOrder() {
    return EngineContext::Current().Get<CreationCounter>().next++;
}

}  // namespace

Collider2D::Collider2D() : creationOrder(NextCreationOrder()) {}

int Collider2D::effectiveLayer() const {
    if (layer != kBodyLayer) return layer;
    return rigidbody ? rigidbody->layer : 0;
}

void Collider2D::Awake() {
    physics = &Engine::Current().GetSystem<PhysicsSystem>();
}

void Collider2D::OnEnable() {
    Attach();
}

void Collider2D::OnDisable() {
    Detach();
}

void Collider2D::AddFixture(const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = 1;  // only the shape of the mass distribution counts: the Rigidbody2D sets the mass
    // Lets a query get from a fixture back to its collider.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    shapeFixtures.push_back(physicsBody->CreateFixture(&def));
}

void Collider2D::Attach() {
    Rigidbody2D* owner = GetComponent<Rigidbody2D>();
    if (owner && owner->body()) {
        rigidbody = owner;
        physicsBody = owner->body();
        owner->Attach(*this);
    } else {
        const b2BodyDef def = BodyLink::DefineAt(transform(), b2_staticBody);
        physicsBody = physics->world().CreateBody(&def);
        // The baseline for PushTransform, so that the first step moves the body only if the object
        // has moved since.
        link.Connect(*physicsBody, transform());
    }
    physics->Add(*this);
    Rebuild();
}

void Collider2D::Detach() {
    // Not in the world, so there is nothing to undo and no registry slot to give up.
    if (!physicsBody) return;
    // Must come while physicsBody is still valid, since the fixtures belong to it.
    RemoveFixtures();
    if (rigidbody) {
        rigidbody->Detach(*this);
    } else {
        physics->world().DestroyBody(physicsBody);
    }
    physicsBody = nullptr;
    rigidbody = nullptr;
    physics->Remove(*this);
}

bool Collider2D::StaysInWorld() const {
    return !IsDestroyed() && enabled() && gameObject().activeInHierarchy();
}

void Collider2D::Rebuild() {
    RemoveFixtures();
    builtScale = worldScale();
    AddShapes(builtScale);
    // Box2D recomputes a body's mass from its fixtures as they come and go, so the Rigidbody2D's
    // mass has to be applied again.
    if (rigidbody) rigidbody->ApplyMass();
}

void Collider2D::RemoveFixtures() {
    for (b2Fixture* fixture : shapeFixtures) physicsBody->DestroyFixture(fixture);
    shapeFixtures.clear();
}

Vector2 Collider2D::worldScale() const {
    const Vector3 scale = transform().lossyScale();
    return {scale.x, scale.y};
}

void Collider2D::PrepareStep() {
    // With a Rigidbody2D, FixedStep pushes the transform through that component's own link
    // instead.
    if (!rigidbody) link.PushTransform(*physicsBody, transform());
    if (worldScale() != builtScale || ShapeSettingsChanged()) Rebuild();
}

}  // namespace engine
