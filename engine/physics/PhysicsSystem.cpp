/*
 * Steps the Box2D world and answers circle queries on it. FixedStep first brings bodies and
 * fixtures up to date with their objects, then steps, then writes the moved bodies back to their
 * transforms. Components enter and leave the two lists through Add and Remove, and each stores its
 * own slot in registryIndex so that leaving needs no search.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

class FixtureGatherer : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* fixture) override {
        // Only collects; the exact overlap test follows in OverlapCircleAll. Returning true keeps
        // the query going.
        fixtures.push_back(fixture);
        return true;
    }
    std::vector<b2Fixture*> fixtures;
};

Collider2D* ColliderOf(b2Fixture& fixture) {
    return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

}  // namespace

// Swap-and-pop: components leave in any order, thousands at a time when a scene clears.
template <typename T>
void PhysicsSystem::AddTo(std::vector<T*>& list, T& item) {
    item.registryIndex = list.size();
    list.push_back(&item);
}

// The item must be in the list, with its registryIndex current. Removing slot 0 of three moves the
// item of slot 2 into slot 0, sets its index to 0 and shrinks the list to two. When the item is
// itself the last, the two assignments change nothing.
template <typename T>
void PhysicsSystem::RemoveFrom(std::vector<T*>& list, T& item) {
    T* last = list.back();
    list[item.registryIndex] = last;
    last->registryIndex = item.registryIndex;
    list.pop_back();
}

PhysicsSystem::PhysicsSystem() : physicsWorld(b2Vec2(0, 0)) {}

Vector2 PhysicsSystem::gravity() const {
    const b2Vec2 gravity = physicsWorld.GetGravity();
    return {gravity.x, gravity.y};
}

void PhysicsSystem::SetGravity(Vector2 gravity) {
    physicsWorld.SetGravity(b2Vec2(gravity.x, gravity.y));
}

std::vector<Collider2D*> PhysicsSystem::OverlapCircleAll(Vector2 center, float radius, LayerMask mask) const {
    // Written this way round so that NaN is turned away along with negative radii; 0 passes and
    // tests a point.
    if (!(radius >= 0)) return {};
    FixtureGatherer gatherer;
    b2AABB box;
    box.lowerBound.Set(center.x - radius, center.y - radius);
    box.upperBound.Set(center.x + radius, center.y + radius);
    // The broad phase compares padded bounding boxes, so it can report fixtures that do not touch
    // the circle.
    physicsWorld.QueryAABB(&gatherer, box);

    b2CircleShape circle;
    circle.m_radius = radius;
    const b2Transform circleAt(b2Vec2(center.x, center.y), b2Rot(0));
    std::vector<Collider2D*> found;
    for (b2Fixture* fixture : gatherer.fixtures) {
        Collider2D* collider = ColliderOf(*fixture);
        // The pointer is null for a fixture made straight on the world without user data. A
        // destroyed collider may still have its fixtures here.
        if (!collider || collider->IsDestroyed() || !mask.Contains(collider->effectiveLayer())) continue;
        if (!b2TestOverlap(&circle, 0, fixture->GetShape(), 0, circleAt, fixture->GetBody()->GetTransform()))
            continue;
        found.push_back(collider);
    }
    // A collider of several fixtures (a capsule) is met once per fixture.
    std::sort(found.begin(), found.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->creationOrder < b->creationOrder; });
    // unique drops only adjacent repeats; the sort has put them together, as each collider has its
    // own creationOrder.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

void PhysicsSystem::FixedStep(float seconds) {
    // These loops walk the registries directly, so nothing they call may add or remove a
    // component. Colliders go first and handle shapes and their own static bodies; the Rigidbody2D
    // bodies follow, and both must be done before Step to count in it.
    for (Collider2D* collider : colliders) collider->PrepareStep();
    for (Rigidbody2D* rigidbody : rigidbodies)
        rigidbody->link.PushTransform(*rigidbody->body(), rigidbody->transform());
    physicsWorld.Step(seconds, kVelocityIterations, kPositionIterations);
    ++steps;
    for (Rigidbody2D* rigidbody : rigidbodies)
        rigidbody->link.PullBody(*rigidbody->body(), rigidbody->transform());
}

// Takes the head of the list afresh each time, because DestroyBody frees the body and unlinks it.
void PhysicsSystem::OnSceneCleared() {
    while (b2Body* body = physicsWorld.GetBodyList()) physicsWorld.DestroyBody(body);
}

void PhysicsSystem::Add(Rigidbody2D& rigidbody) {
    AddTo(rigidbodies, rigidbody);
}

void PhysicsSystem::Remove(Rigidbody2D& rigidbody) {
    RemoveFrom(rigidbodies, rigidbody);
}

void PhysicsSystem::Add(Collider2D& collider) {
    AddTo(colliders, collider);
}

void PhysicsSystem::Remove(Collider2D& collider) {
    RemoveFrom(colliders, collider);
}

}  // namespace engine
