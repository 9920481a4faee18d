#pragma once

#include "engine/core/Handle.h"
#include "engine/core/System.h"
#include "engine/math/Vector.h"

namespace engine {

class ScrollRect;

// Scrolls the scroll areas as a player does, once a frame after the frame waits and routines: the mouse wheel
// scrolls the area under the pointer by wheelStep pixels a notch, and a touch that went down on an area and
// has moved more than the click system's drag distance drags its content with the finger. The content stops
// at the ends of its scroll range.
class ScrollSystem : public System {
public:
    static constexpr float wheelStep = 60;

    void LateFrame(float deltaTime) override;
    void OnSceneCleared() override;

private:
    void FollowTouch();
    static void ScrollBy(ScrollRect& scroll, float pixels);

    Handle<ScrollRect> touched;  // the area the touch went down on
    bool touchDown = false;
    bool dragging = false;
    Vector2 downPosition;
    Vector2 lastPosition;
};

}  // namespace engine
