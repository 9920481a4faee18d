#include "game/scene/GameActions.h"

#include "game/core/ActionRegistry.h"
#include "game/core/GameContext.h"
#include "game/services/EventObject.h"
#include "game/ui/InterfaceActions.h"

void BindGameActions() {
    ActionRegistry::Bindings& bindings = GameContext::Current().Get<ActionRegistry::Bindings>();
    EventObject::Shared().BindActions(bindings);
    BindPanelActions(bindings);
}
