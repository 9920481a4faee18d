/*
 * Builds a fresh list and renders it in one step; without a renderer, nothing is built.
 */
#include "engine/draw/DrawSystem.h"

namespace engine {

void DrawSystem::Draw() {
    if (renderer) renderer->Render(listBuilder.Build());
}

}  // namespace engine
