#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/System.h"

namespace engine {

class VerticalLayoutGroup;

// Arranges every layout group of the scene once a frame, in the drawing step (after the end-of-frame
// destruction). What draws the interface arranges them first itself, since systems draw in the order they
// were made.
class LayoutSystem : public System {
public:
    void Add(VerticalLayoutGroup& group);
    // Arranges every live group now.
    void ArrangeAll();

    void Draw() override { ArrangeAll(); }
    void OnSceneCleared() override { groups.clear(); }

private:
    std::vector<Handle<VerticalLayoutGroup>> groups;
};

}  // namespace engine
