#pragma once

#include "engine/core/Handle.h"
#include "engine/core/System.h"
#include "engine/math/Vector.h"

namespace engine {

class Button;

// Turns the first touch into clicks, once a frame after the frame waits and routines: the touch presses the
// interactable button that the hit test finds where it goes down, and clicks it when it comes up where the
// hit test finds the same button, still interactable. Coming up anywhere else clicks nothing, and so does a
// touch that moved more than dragDistance pixels from where it went down: that one scrolls (ScrollSystem).
// A pressed button that repeats while held clicks while the touch stays on it (Button).
class ClickSystem : public System {
public:
    static constexpr float dragDistance = 10;

    void LateFrame(float deltaTime) override;
    void OnSceneCleared() override;

private:
    void Press(Vector2 position);
    void Release();
    void Repeat(float deltaTime);

    Handle<Button> pressed;  // the button the touch went down on, if any
    bool touchDown = false;
    Vector2 downPosition;
    float heldSeconds = 0;  // since the touch went down
    float nextRepeat = 0;   // the held time of the next repeat
    bool repeated = false;  // the touch clicked by repeating
    Vector2 lastPosition;   // where the touch was in its last frame: where it came up, since the platform
                            // reports a lifted finger as no touch at all
};

}  // namespace engine
