#include "engine/ui/ScrollSystem.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/ClickSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {

// The scroll area that holds the front graphic at this point, if any.
ScrollRect* ScrollRectAt(Vector2 screenPixels) {
    const std::vector<Graphic*> hits = Interface::GraphicsAt(screenPixels);
    if (hits.empty()) return nullptr;
    for (const GameObject* object = &hits.front()->gameObject(); object; object = object->parent()) {
        if (auto* scroll = object->GetComponent<ScrollRect>(); scroll && scroll->isActiveAndEnabled())
            return scroll;
    }
    return nullptr;
}

}  // namespace

void ScrollSystem::LateFrame(float /*deltaTime*/) {
    const Vector2 wheel = Input::mouseScrollDelta();
    if (wheel.y != 0) {
        if (ScrollRect* scroll = ScrollRectAt(Input::mousePosition()))
            ScrollBy(*scroll, -wheel.y * wheelStep);
    }
    FollowTouch();
}

void ScrollSystem::OnSceneCleared() {
    touched = {};
    touchDown = false;
    dragging = false;
}

// The content moves as far as the finger did since the last frame, once the drag has begun.
void ScrollSystem::FollowTouch() {
    if (Input::touchCount() == 0) {
        touchDown = false;
        return;
    }
    const Touch& touch = Input::GetTouch(0);
    if (!touchDown || touch.phase == TouchPhase::Began) {
        touchDown = true;
        dragging = false;
        downPosition = lastPosition = touch.position;
        ScrollRect* scroll = ScrollRectAt(touch.position);
        touched = scroll ? scroll->GetHandle<ScrollRect>() : Handle<ScrollRect>{};
        return;
    }
    if (!dragging && (touch.position - downPosition).Length() > ClickSystem::dragDistance) dragging = true;
    if (ScrollRect* scroll = touched.Get(); scroll && dragging)
        ScrollBy(*scroll, touch.position.y - lastPosition.y);
    lastPosition = touch.position;
}

// Pixels up on the screen move the content up, towards its end.
void ScrollSystem::ScrollBy(ScrollRect& scroll, float pixels) {
    const RectTransform* viewport = scroll.viewportRect();
    if (!viewport) return;
    const float height = viewport->size().y;
    if (!(height > 0)) return;
    const float unitsPerPixel = height / viewport->ScreenRectangle().height;
    const Vector2 position = scroll.position();
    scroll.SetPosition({position.x, position.y + pixels * unitsPerPixel});
    scroll.SetVerticalNormalizedPosition(scroll.verticalNormalizedPosition());
}

}  // namespace engine
