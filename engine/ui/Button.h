#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"

namespace engine {

// Something to press. A touch that goes down on it and comes up on it, with the hit test finding it in front
// both times, clicks it: its handlers run on the main loop in the frame of the release. The touch lands on
// the graphics of its object and of the objects under it (its label, its icon), not on the button itself.
// A button that repeats while held clicks again and again while the touch stays on it, from firstRepeat
// seconds after it went down, every repeatInterval seconds; a touch that repeated clicks nothing more when it
// comes up. A handler ends the repeats of the current touch with StopRepeating.
class Button : public Component {
public:
    static constexpr double firstRepeat = 0.4;
    static constexpr double repeatInterval = 0.1;

    CallbackList<> onClick;
    bool interactable = true;  // false: touches on it do nothing, and still go no further
    bool repeatsWhileHeld = false;

    // No further repeats until the touch comes up, as when what the button does is refused.
    void StopRepeating() { repeatStopped = true; }
    bool RepeatStopped() const { return repeatStopped; }
    void ResumeRepeating() { repeatStopped = false; }

protected:
    // The engine's click system starts with the first button.
    void Awake() override;

private:
    bool repeatStopped = false;
};

}  // namespace engine
