#pragma once

#include "engine/draw/DrawList.h"

namespace engine {

// What a backend that shows pictures implements: it draws each frame's list, and reads nothing else of the
// scene.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void Render(const DrawList& list) = 0;
};

}  // namespace engine
