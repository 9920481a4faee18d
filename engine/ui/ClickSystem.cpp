/*
 * Follows touch 0 from frame to frame and turns a press and a release on one button into onClick.
 * LateFrame routes each change to Press or Release. The button is held as a handle in between, so
 * one destroyed during the touch resolves to null and is not clicked.
 */
#include "engine/ui/ClickSystem.h"

#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"

namespace engine {

void ClickSystem::LateFrame(float /*deltaTime*/) {
    if (Input::touchCount() == 0) {
        if (touchDown) Release();
        return;
    }
    const Touch& touch = Input::GetTouch(0);
    // A finger lifted and put down again between two frames ends one touch and begins another.
    if (touchDown && touch.phase == TouchPhase::Began) Release();
    if (!touchDown) Press(touch.position);
    lastPosition = touch.position;
    // Final for this touch: moving back within the distance does not bring the button back.
    if ((lastPosition - downPosition).Length() > dragDistance) pressed = {};
    if (touch.phase == TouchPhase::Ended) Release();
}

void ClickSystem::OnSceneCleared() {
    pressed = {};
    touchDown = false;
}

void ClickSystem::Press(Vector2 position) {
    touchDown = true;
    downPosition = position;
    pressed = {};
    Button* button = Interface::ButtonAt(position);
    if (button && button->interactable) pressed = button->GetHandle<Button>();
}

void ClickSystem::Release() {
    touchDown = false;
    Button* button = pressed.Get();
    pressed = {};
    if (!button || !button->interactable || Interface::ButtonAt(lastPosition) != button) return;
    button->onClick.Invoke();
}

}  // namespace engine
