#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/platform/Screen.h"

namespace engine {

class Canvas;

// A rectangle in the units of an interface tree (reference units under a canvas), origin at the bottom left.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The layout rectangle of an interface object, placed in its parent's rectangle (the parent's RectTransform;
// a canvas's own rectangle is the screen; without either, the screen in pixels).
//
// The anchors are fractions of the parent's rectangle: equal anchors pin a point, different ones stretch the
// rectangle with the parent. The offsets are the lower-left and upper-right corners' distances from their
// anchors. The same rectangle reads as a size delta (its size minus the anchors' span) and an anchored
// position (the pivot's distance from the anchors' point at the pivot's fraction), kept in step with the
// offsets.
//
// The object's Transform carries the pivot's position relative to the parent's pivot (its local position),
// and its scale, which scales the rectangle about its pivot. A write to the Transform's local position (a
// tween) moves the rectangle by as much; the setters here write the Transform in turn, for the object and the
// objects under it. Rotation plays no part. Main loop only.
class RectTransform : public Component {
public:
    Vector2 anchorMin() const { return minAnchor; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 anchorMax() const { return maxAnchor; }
    void SetAnchorMax(Vector2 anchor);
    // The fraction of the rectangle that stays put when it is scaled or resized; (0.5, 0.5) is its centre.
    Vector2 pivot() const { return pivotPoint; }
    void SetPivot(Vector2 pivot);

    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 offset);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 sizeDelta() const { return deltaSize; }
    void SetSizeDelta(Vector2 size);
    // Anchors, pivot and corner offsets at once, for a layout that places its children every frame: only
    // what differs is set, so that an unchanged child stays laid out.
    void SetLayout(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 offsetMin, Vector2 offsetMax);

    // The pivot's position relative to the parent's pivot, in the parent's units.
    Vector2 localPosition() const;
    void SetLocalPosition(Vector2 position);

    // Width and height in its own units, before its scale.
    Vector2 size() const;
    // The rectangle in its parent's units, relative to the parent's lower-left corner, scaled about its
    // pivot.
    Rect RectInParent() const;
    // The rectangle on the screen in pixels, origin at the bottom left like touches.
    ScreenRect ScreenRectangle() const;

    // Writes the local positions of this object and every interface object under it into their Transforms,
    // after something they depend on (the screen, a parent's size) changed without going through their
    // setters.
    void RefreshLayout();

protected:
    void Awake() override;

private:
    friend class Canvas;  // a canvas on the object tells its rectangle so

    // The screen's lower-left corner of this rectangle's own space and the pixels one of its units covers.
    struct ScreenFrame {
        Vector2 origin;
        Vector2 pixelsPerUnit;
    };

    const RectTransform* ParentRect() const;
    Vector2 ParentSize() const;
    Vector2 AnchorPoint() const;
    Vector2 CurrentAnchoredPosition() const;
    Vector2 LocalFromAnchored(Vector2 anchored) const;
    ScreenFrame Frame() const;
    void AdoptTransform();
    void WriteTransform();

    const Canvas* ownCanvas = nullptr;  // the canvas on the same object, if any: the rectangle is the screen
    Vector2 minAnchor{0.5f, 0.5f};
    Vector2 maxAnchor{0.5f, 0.5f};
    Vector2 pivotPoint{0.5f, 0.5f};
    Vector2 anchored;
    Vector2 deltaSize{100, 100};
    Vector2
        written;  // the local position last put on the Transform; a difference there is a move from outside
};

}  // namespace engine
