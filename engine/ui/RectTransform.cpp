#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

Vector2 Multiply(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

Vector2 PlanarScale(const Transform& transform) {
    const Vector3 scale = transform.localScale();
    return {scale.x, scale.y};
}

Vector2 PlanarPosition(const Transform& transform) {
    const Vector3 position = transform.localPosition();
    return {position.x, position.y};
}

}  // namespace

// The offsets do not depend on the anchors, so they stay and the rectangle changes: in a parent
// 400 wide, with both anchors at 0.5 and a size delta of 100, moving this one to 0 makes the width
// 300.
void RectTransform::SetAnchorMin(Vector2 anchor) {
    AdoptTransform();
    minAnchor = anchor;
    RefreshLayout();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    AdoptTransform();
    maxAnchor = anchor;
    RefreshLayout();
}

// The anchored position is kept, so the rectangle shifts: 100 wide at anchored 0, it spans -50 to
// 50 with pivot 0.5 and 0 to 100 with pivot 0.
void RectTransform::SetPivot(Vector2 pivot) {
    AdoptTransform();
    pivotPoint = pivot;
    RefreshLayout();
}

Vector2 RectTransform::offsetMin() const {
    return CurrentAnchoredPosition() - Multiply(deltaSize, pivotPoint);
}

Vector2 RectTransform::offsetMax() const {
    return CurrentAnchoredPosition() + Multiply(deltaSize, Vector2{1, 1} - pivotPoint);
}

// Moving one corner leaves the other where it was: the size changes by the move, and the pivot follows by its
// share of it.
void RectTransform::SetOffsetMin(Vector2 offset) {
    AdoptTransform();
    // Raising the corner from -50 to -30 with size delta 100 and pivot 0.5 gives a move of 20, a
    // size delta of 80 and an anchored position 10 higher, so offsetMax still reads 50.
    const Vector2 move = offset - offsetMin();
    deltaSize = deltaSize - move;
    anchored = anchored + Multiply(move, Vector2{1, 1} - pivotPoint);
    RefreshLayout();
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    AdoptTransform();
    const Vector2 move = offset - offsetMax();
    deltaSize = deltaSize + move;
    anchored = anchored + Multiply(move, pivotPoint);
    RefreshLayout();
}

Vector2 RectTransform::anchoredPosition() const {
    return CurrentAnchoredPosition();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Without this, a pending outside move would be added on top of the new position when
    // WriteTransform adopts the Transform.
    AdoptTransform();
    anchored = position;
    RefreshLayout();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    AdoptTransform();
    deltaSize = size;
    RefreshLayout();
}

void RectTransform::SetLayout(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 offsetMin,
                              Vector2 offsetMax) {
    if (minAnchor != anchorMin) SetAnchorMin(anchorMin);
    if (maxAnchor != anchorMax) SetAnchorMax(anchorMax);
    if (pivotPoint != pivot) SetPivot(pivot);
    if (this->offsetMin() != offsetMin) SetOffsetMin(offsetMin);
    if (this->offsetMax() != offsetMax) SetOffsetMax(offsetMax);
}

Vector2 RectTransform::localPosition() const {
    return LocalFromAnchored(CurrentAnchoredPosition());
}

void RectTransform::SetLocalPosition(Vector2 position) {
    AdoptTransform();
    // LocalFromAnchored adds a fixed amount to its argument, so taking away its result for zero
    // inverts it.
    anchored = position - LocalFromAnchored({0, 0});
    RefreshLayout();
}

void RectTransform::Awake() {
    // Must come before the refresh, which would otherwise place a canvas's Transform like that of
    // any child.
    ownCanvas = GetComponent<Canvas>();
    RefreshLayout();
}

Vector2 RectTransform::size() const {
    if (ownCanvas) return ownCanvas->size();
    // Stretched across a parent 400 wide with a size delta of -20, the width is 380. The parent's
    // scale does not enter here.
    return Multiply(ParentSize(), maxAnchor - minAnchor) + deltaSize;
}

Rect RectTransform::RectInParent() const {
    const Vector2 scaled = Multiply(size(), PlanarScale(gameObject().transform()));
    const Vector2 pivotInParent = AnchorPoint() + CurrentAnchoredPosition();
    const Vector2 corner = pivotInParent - Multiply(scaled, pivotPoint);
    return {corner.x, corner.y, scaled.x, scaled.y};
}

ScreenRect RectTransform::ScreenRectangle() const {
    const ScreenFrame frame = Frame();
    // The frame's pixels per unit already include this object's scale, so the unscaled size is the
    // right factor.
    const Vector2 pixels = Multiply(size(), frame.pixelsPerUnit);
    return {frame.origin.x, frame.origin.y, pixels.x, pixels.y};
}

void RectTransform::RefreshLayout() {
    WriteTransform();
    const GameObject& object = gameObject();
    for (int index = 0; index < object.childCount(); ++index) {
        const GameObject& child = object.GetChild(index);
        if (child.IsDestroyed()) continue;
        // A child without a RectTransform ends the walk on its branch. ParentRect likewise looks
        // no further than the direct parent.
        if (auto* rect = child.GetComponent<RectTransform>()) rect->RefreshLayout();
    }
}

const RectTransform* RectTransform::ParentRect() const {
    const GameObject* parent = gameObject().parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::ParentSize() const {
    if (const RectTransform* parent = ParentRect()) return parent->size();
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// Relative to the parent's lower-left corner.
Vector2 RectTransform::AnchorPoint() const {
    // With a parent 400 wide and anchors 0.25 and 0.75, pivot 0.5 gives 200 and pivot 0 gives 100.
    return Multiply(ParentSize(), Lerp(minAnchor, maxAnchor, pivotPoint));
}

// What the Transform was moved by since it was last written counts as a move of the rectangle.
Vector2 RectTransform::CurrentAnchoredPosition() const {
    return anchored + (PlanarPosition(gameObject().transform()) - written);
}

Vector2 RectTransform::LocalFromAnchored(Vector2 position) const {
    const RectTransform* parent = ParentRect();
    const Vector2 parentPivot = parent ? Multiply(parent->size(), parent->pivot()) : Vector2{};
    // The anchor point counts from the parent's corner but the Transform from its pivot: in a
    // parent 400 wide with pivot 0.5, anchors at 0 and position 20 give -180.
    return AnchorPoint() + position - parentPivot;
}

RectTransform::ScreenFrame RectTransform::Frame() const {
    if (ownCanvas) {
        const float scale = ownCanvas->scaleFactor();
        return {{0, 0}, {scale, scale}};
    }
    const RectTransform* parent = ParentRect();
    const ScreenFrame parentFrame = parent ? parent->Frame() : ScreenFrame{{0, 0}, {1, 1}};
    const Rect rect = RectInParent();
    return {parentFrame.origin + Multiply({rect.x, rect.y}, parentFrame.pixelsPerUnit),
            Multiply(parentFrame.pixelsPerUnit, PlanarScale(gameObject().transform()))};
}

void RectTransform::AdoptTransform() {
    // Must be read before `written` changes, since the outside move is the difference from the old
    // value.
    anchored = CurrentAnchoredPosition();
    written = PlanarPosition(gameObject().transform());
}

// A canvas's own Transform is left alone: the screen places it.
void RectTransform::WriteTransform() {
    AdoptTransform();
    if (ownCanvas) return;
    Transform& transform = gameObject().transform();
    written = LocalFromAnchored(anchored);
    // The Transform gets the value kept in `written`, so this write does not count as an outside
    // move. Its depth is preserved.
    transform.SetLocalPosition({written.x, written.y, transform.localPosition().z});
}

}  // namespace engine
