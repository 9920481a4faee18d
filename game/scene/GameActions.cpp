#include "game/scene/GameActions.h"

#include "game/core/ActionRegistry.h"
#include "game/core/GameContext.h"
#include "game/services/EventObject.h"

void BindGameActions() {
    EventObject::Shared().BindActions(GameContext::Current().Get<ActionRegistry::Bindings>());
}
