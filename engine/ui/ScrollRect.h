#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace engine {

class RectTransform;

// A vertically scrolling area: the content, a child of the viewport, slides up and down behind the viewport's
// rectangle, and what this object holds shows and takes touches only inside it. Its position is the content's
// anchored position, which stays as set while the content is rebuilt or resized; the normalized position
// reads the same as a fraction of the scroll range.
class ScrollRect : public Component {
public:
    Handle<RectTransform> viewport;  // where the content shows; none: this object's own rectangle
    Handle<RectTransform> content;   // a child of the viewport

    // The content's anchored position, in the viewport's units.
    Vector2 position() const;
    void SetPosition(Vector2 position);
    // 1 with the content's top at the viewport's top, 0 with its bottom at the viewport's bottom; 1 also when
    // the content is no taller than the viewport or there is none. Setting it clamps to [0, 1] and does
    // nothing when there is nothing to scroll.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    // The content's height (its rectangle's, scaled) and the viewport's, in the viewport's units.
    float contentHeight() const;
    float viewportHeight() const;
    // The rectangle the content shows in, and takes touches in: `viewport`, else this object's own.
    const RectTransform* viewportRect() const;

protected:
    // The engine's scroll system starts with the first scroll area.
    void Awake() override;

private:
    float ScrollRange() const;
};

}  // namespace engine
