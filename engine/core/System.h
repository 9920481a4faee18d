#pragma once

namespace engine {

// A part of the engine that the frame loop drives beside the components: physics, tweens, drawing.
class System {
public:
    virtual ~System() = default;

    virtual void FixedStep(float /*seconds*/) {}    // each physics step, before the physics waits resume
    virtual void LateFrame(float /*deltaTime*/) {}  // after the frame waits and routines
    virtual void Draw() {}                          // after end-of-frame destruction
    virtual void OnSceneCleared() {}                // every object of the scene is gone
};

}  // namespace engine
