#include "engine/ui/ClickSystem.h"

#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"

namespace engine {

void ClickSystem::LateFrame(float deltaTime) {
    if (Input::touchCount() == 0) {
        if (touchDown) Release();
        return;
    }
    const Touch& touch = Input::GetTouch(0);
    // A finger lifted and put down again between two frames ends one touch and begins another.
    if (touchDown && touch.phase == TouchPhase::Began) Release();
    if (!touchDown) Press(touch.position);
    lastPosition = touch.position;
    if ((lastPosition - downPosition).Length() > dragDistance) pressed = {};
    if (touch.phase == TouchPhase::Ended) {
        Release();
        return;
    }
    Repeat(deltaTime);
}

// The repeats keep their beat while the button is covered or taking no clicks, and skip those beats.
void ClickSystem::Repeat(float deltaTime) {
    Button* button = pressed.Get();
    if (!button || !button->repeatsWhileHeld) return;
    heldSeconds += deltaTime;
    // The frame nearest to each beat repeats, whatever the rounding of the frames' sum.
    if (heldSeconds < nextRepeat - deltaTime / 2) return;
    nextRepeat += Button::repeatInterval;
    if (button->RepeatStopped() || !button->interactable || Interface::ButtonAt(lastPosition) != button)
        return;
    repeated = true;
    button->onClick.Invoke();
}

void ClickSystem::OnSceneCleared() {
    pressed = {};
    touchDown = false;
}

void ClickSystem::Press(Vector2 position) {
    touchDown = true;
    downPosition = position;
    heldSeconds = 0;
    nextRepeat = Button::firstRepeat;
    repeated = false;
    pressed = {};
    Button* button = Interface::ButtonAt(position);
    if (!button || !button->interactable) return;
    pressed = button->GetHandle<Button>();
    button->ResumeRepeating();
}

void ClickSystem::Release() {
    touchDown = false;
    Button* button = pressed.Get();
    pressed = {};
    if (repeated || !button || !button->interactable || Interface::ButtonAt(lastPosition) != button) return;
    button->onClick.Invoke();
}

}  // namespace engine
