#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

// Shows a sprite at its object's transform, tinted by a colour. Drawn by the window backend; headless it only
// keeps its state, which tests read.
class SpriteRenderer : public Component {
public:
    std::shared_ptr<const Sprite> sprite;
    Color color;
    int sortingOrder = 0;  // higher draws later (on top)
    // The picture is drawn this many times its size about its pivot; the bounds, and colliders fitted to the
    // sprite, keep the sprite's own size.
    float drawnScale = 1;

    // World-space axis-aligned bounds of the sprite under the object's transform: centre and size.
    struct Bounds {
        Vector2 center;
        Vector2 size;
    };
    Bounds bounds() const;
};

}  // namespace engine
