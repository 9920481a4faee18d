/*
 * Requests the ClickSystem only for the effect of asking, and skips it without an engine.
 */
#include "engine/ui/Button.h"

#include "engine/core/Engine.h"
#include "engine/ui/ClickSystem.h"

namespace engine {

void Button::Awake() {
    if (Engine::Exists()) Engine::Current().GetSystem<ClickSystem>();
}

}  // namespace engine
