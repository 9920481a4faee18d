#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"

namespace engine {

// A convex polygon fitted to a sprite at Awake: the hull of its opaque pixels, cut down to Box2D's 8 vertices
// while still covering every one of those pixels whole. Pixels of alpha `alphaThreshold` or less count as
// clear: the default leaves out the faint fringe of soft edges. Without a `sprite` it takes the one of the
// object's SpriteRenderer. Both settings are read at Awake.
class PolygonCollider2D : public Collider2D {
public:
    std::shared_ptr<const Sprite> sprite;
    std::uint8_t alphaThreshold = 8;

    // The fitted vertices in the object's local units, counter-clockwise; empty before Awake or for a sprite
    // without opaque pixels.
    const std::vector<Vector2>& points() const { return outline; }

protected:
    void Awake() override;
    void AddShapes(Vector2 scale) override;

private:
    std::vector<Vector2> outline;
};

}  // namespace engine
