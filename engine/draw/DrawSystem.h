#pragma once

#include "engine/core/System.h"
#include "engine/draw/DrawListBuilder.h"
#include "engine/draw/Renderer.h"

namespace engine {

// The frame loop's drawing step, found with Engine::GetSystem: once a frame, after the end-of-frame
// destruction, it builds the draw list and hands it to the renderer, when one is attached (headless, nothing
// is drawn unless asked for with BuildList).
class DrawSystem : public System {
public:
    void SetRenderer(Renderer* target) { renderer = target; }
    DrawListBuilder& builder() { return listBuilder; }

    // The list of the scene as it stands now.
    DrawList BuildList() { return listBuilder.Build(); }

    void Draw() override;
    void OnSceneCleared() override { listBuilder.Clear(); }

private:
    DrawListBuilder listBuilder;
    Renderer* renderer = nullptr;
};

}  // namespace engine
