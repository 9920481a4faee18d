/*
 * Turns the capsule's scaled size into circle and box fixtures. AddShapes also records the
 * direction and size it used, and ShapeSettingsChanged compares against them to have the shape
 * built again.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <cmath>

namespace engine {

bool CapsuleCollider2D::ShapeSettingsChanged() const {
    return direction != builtDirection || size != builtSize;
}

void CapsuleCollider2D::AddShapes(Vector2 scale) {
    // Recorded ahead of the early returns, or a capsule too small to build would be rebuilt before
    // every step.
    builtDirection = direction;
    builtSize = size;
    // A mirrored object has a negative scale, but extents must be positive.
    const float width = std::abs(size.x * scale.x);
    const float height = std::abs(size.y * scale.y);
    const bool vertical = direction == CapsuleDirection2D::Vertical;
    const float across = vertical ? width : height;
    const float along = vertical ? height : width;
    if (across < kMinimumExtent) return;
    if (along <= across) {
        AddCircle({}, across / 2);
        return;
    }
    // The ends' centres, a radius in from each end.
    const float reach = (along - across) / 2;
    // Size 1 by 2, vertical, at scale 1: reach is 0.5, so circles of radius 0.5 sit at y 0.5 and
    // -0.5.
    const Vector2 end = vertical ? Vector2{0, reach} : Vector2{reach, 0};
    AddCircle(end, across / 2);
    AddCircle(end * -1, across / 2);
    if (reach < kMinimumExtent / 2) return;  // the circles all but meet: a box that thin is no use
    b2PolygonShape box;
    box.SetAsBox(vertical ? across / 2 : reach, vertical ? reach : across / 2);
    AddFixture(box);
}

void CapsuleCollider2D::AddCircle(Vector2 center, float radius) {
    b2CircleShape circle;
    circle.m_p.Set(center.x, center.y);
    circle.m_radius = radius;
    AddFixture(circle);
}

}  // namespace engine
