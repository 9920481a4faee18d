#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"

namespace engine {

// Something to press. A touch that goes down on it and comes up on it, with the hit test finding it in front
// both times, clicks it: its handlers run on the main loop in the frame of the release. The touch lands on
// the graphics of its object and of the objects under it (its label, its icon), not on the button itself.
class Button : public Component {
public:
    CallbackList<> onClick;
    bool interactable = true;  // false: touches on it do nothing, and still go no further

protected:
    // The engine's click system starts with the first button.
    void Awake() override;
};

}  // namespace engine
