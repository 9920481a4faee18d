#pragma once

#include <box2d/box2d.h>

#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace engine {

// Keeps a body and its object's transform in step, both in world space. Before a step the transform wins
// when the game has moved it since the last sync; after a step the body wins when it moved. Each side is
// compared with what it was at the last sync, so that a still object costs two comparisons a step.
class BodyLink {
public:
    // A body definition of this type placed where the transform is.
    static b2BodyDef DefineAt(const Transform& transform, b2BodyType type);

    // Takes both sides as they are now as in step.
    void Connect(const b2Body& body, const Transform& transform);
    void PushTransform(b2Body& body, const Transform& transform);
    void PullBody(const b2Body& body, Transform& transform);

private:
    struct Pose {
        Vector2 position;
        float degrees = 0;
        friend bool operator==(const Pose&, const Pose&) = default;
    };
    static Pose WorldPose(const Transform& transform);
    void Remember(const b2Body& body, const Pose& pose);

    Pose transformPose;
    b2Vec2 bodyPosition{0, 0};
    float bodyAngle = 0;
};

}  // namespace engine
