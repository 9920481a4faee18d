#pragma once

#include "engine/core/Scene.h"
#include "engine/services/Log.h"
#include "game/core/GameContext.h"

// The single managers of the game scene are reached through their instance(), a slot of the game context.
// At creation the first one takes the slot; a later one logs "There are two instance", destroys itself and
// must do nothing further (false). At destruction each empties the slot it holds, so a reload of the scene
// leaves no pointer to a destroyed manager.
template <typename Manager>
struct InstanceOf {
    Manager* manager = nullptr;
};

// The slot of the game context that holds the live manager of this type.
template <typename Manager>
Manager*& InstanceSlot() {
    return GameContext::Current().Get<InstanceOf<Manager>>().manager;
}

template <typename Manager>
bool TakeInstance(Manager*& slot, Manager& manager) {
    if (slot && slot != &manager) {
        engine::Log::Error("There are two instance");
        engine::Destroy(manager);
        return false;
    }
    slot = &manager;
    return true;
}

template <typename Manager>
void ReleaseInstance(Manager*& slot, const Manager& manager) {
    if (slot == &manager) slot = nullptr;
}
