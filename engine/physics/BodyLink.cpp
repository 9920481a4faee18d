/*
 * Carries a pose between a Transform and its b2Body in whichever direction it moved. Connect
 * records both sides as a baseline, PushTransform runs before the world steps and PullBody after
 * it, and each returns early when its source still equals that baseline. After a copy both record
 * a new one, so that neither takes the other's write for a move.
 */
#include "engine/physics/BodyLink.h"

#include <numbers>

namespace engine {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

}  // namespace

BodyLink::Pose BodyLink::WorldPose(const Transform& transform) {
    const Vector3 position = transform.position();
    return {{position.x, position.y}, transform.rotation()};
}

b2BodyDef BodyLink::DefineAt(const Transform& transform, b2BodyType type) {
    const Pose pose = WorldPose(transform);
    b2BodyDef def;
    def.type = type;
    def.position.Set(pose.position.x, pose.position.y);
    def.angle = pose.degrees * kRadiansPerDegree;
    return def;
}

void BodyLink::Connect(const b2Body& body, const Transform& transform) {
    Remember(body, WorldPose(transform));
}

void BodyLink::Remember(const b2Body& body, const Pose& pose) {
    transformPose = pose;
    bodyPosition = body.GetPosition();
    bodyAngle = body.GetAngle();
}

void BodyLink::PushTransform(b2Body& body, const Transform& transform) {
    const Pose pose = WorldPose(transform);
    if (pose == transformPose) return;
    body.SetTransform(b2Vec2(pose.position.x, pose.position.y), pose.degrees * kRadiansPerDegree);
    // SetTransform does not wake a sleeping body, and the solver skips sleeping ones.
    body.SetAwake(true);
    Remember(body, pose);
}

void BodyLink::PullBody(const b2Body& body, Transform& transform) {
    const b2Vec2 position = body.GetPosition();
    const float angle = body.GetAngle();
    if (position == bodyPosition && angle == bodyAngle) return;
    const Vector3 old = transform.position();
    transform.SetPosition({position.x, position.y, old.z});
    const Transform* parent = transform.parent();
    // World angle to local: a body at 90 degrees under a parent at 30 gets 60.
    transform.SetLocalRotation(angle / kRadiansPerDegree - (parent ? parent->rotation() : 0));
    // Reads the transform back, so that rounding through the parent is not pushed as a move next
    // step.
    Connect(body, transform);
}

}  // namespace engine
