#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Collider2D;

// The game's way into 2D physics: named layers and queries of the running engine's world. Main loop only.
class Physics2D {
public:
    static constexpr int kLayerCount = 32;

    // Layers by name, shared by the whole program: "Default" is 0, and a new name takes the next free number
    // on first use, so calling these at start-up fixes the numbering. -1 and an empty mask, with an error
    // logged, once all 32 are taken.
    static int NameToLayer(std::string_view name);
    static LayerMask LayerToMask(std::string_view name);
    // "" for a number without a name.
    static std::string LayerToName(int layer);

    // The colliders of the masked layers whose shapes touch the circle, each once, oldest first, where the
    // last physics step left them. Box2D gives polygons a skin of b2_polygonRadius, which counts as touching.
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     LayerMask mask = LayerMask::Everything());
    // The oldest of them, or nullptr.
    static Collider2D* OverlapCircle(Vector2 center, float radius, LayerMask mask = LayerMask::Everything());

    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);
};

}  // namespace engine
