/*
 * Reads and moves the content's rectangle against the viewport's, keeping no scroll state of its
 * own. Both forms of the position come from the content's RectTransform, so they stay in step
 * however it is moved.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollSystem.h"

namespace engine {

void ScrollRect::Awake() {
    if (Engine::Exists()) Engine::Current().GetSystem<ScrollSystem>();
}

Vector2 ScrollRect::position() const {
    const RectTransform* scrolled = content.Get();
    return scrolled ? scrolled->anchoredPosition() : Vector2{};
}

void ScrollRect::SetPosition(Vector2 position) {
    if (RectTransform* scrolled = content.Get()) scrolled->SetAnchoredPosition(position);
}

// How far the content's bottom is below the viewport's bottom, against how far it can be.
float ScrollRect::verticalNormalizedPosition() const {
    const RectTransform* scrolled = content.Get();
    const float range = ScrollRange();
    if (!scrolled || range <= 0) return 1;
    // With content 300 high, a viewport of 200 and the content's bottom at -50, the range is 100
    // and the result 0.5.
    return -scrolled->RectInParent().y / range;
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    RectTransform* scrolled = content.Get();
    const float range = ScrollRange();
    if (!scrolled || range <= 0) return;
    const float bottom = -std::clamp(position, 0.0f, 1.0f) * range;
    const Vector2 anchored = scrolled->anchoredPosition();
    // The anchored position moves by the distance between the wanted and the present bottom: going
    // from 0.5 to 0.25 over a range of 100 raises it by 25.
    scrolled->SetAnchoredPosition({anchored.x, anchored.y + bottom - scrolled->RectInParent().y});
}

float ScrollRect::contentHeight() const {
    const RectTransform* scrolled = content.Get();
    return scrolled ? scrolled->RectInParent().height : 0;
}

float ScrollRect::viewportHeight() const {
    const RectTransform* view = viewportRect();
    return view ? view->size().y : 0;
}

const RectTransform* ScrollRect::viewportRect() const {
    if (const RectTransform* view = viewport.Get()) return view;
    return GetComponent<RectTransform>();
}

float ScrollRect::ScrollRange() const {
    return contentHeight() - viewportHeight();
}

}  // namespace engine
