#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

class RectTransform;

// What images and texts share: a colour, and whether the element takes touches. A graphic is shown, and takes
// touches, while it is enabled on an active object; a disabled one (a hidden badge) neither shows nor blocks.
// Its area is its object's RectTransform.
class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;  // false: shown, but touches pass through to what is behind it

    // Whether the hit test counts it: a raycast target, enabled, on an active object, with a rectangle.
    bool TakesTouches() const;
    RectTransform* rectTransform() const;
};

}  // namespace engine
