#pragma once

#include "engine/core/GameObject.h"
#include "game/core/ActionRegistry.h"

// The operations of the interface's actions, which the scene's assembly binds into the game context: the
// methods of the components, which buttons of the layout bind by "Type.Method", and the UI manager's panel
// operations, which take the path of the panel. The registry knows their names and arguments.

// The component of type T on `object` or on the nearest of its parents that has one; nullptr when none does.
template <typename T>
T* NearestComponent(engine::GameObject& object) {
    for (engine::GameObject* at = &object; at; at = at->parent()) {
        if (T* component = at->GetComponent<T>()) return component;
    }
    return nullptr;
}

// Runs `Method` of the nearest T; what the method returns (TryClaim's success) is not the button's concern.
template <typename T, auto Method>
bool RunOnNearest(engine::GameObject& source) {
    T* component = NearestComponent<T>(source);
    if (!component) return false;
    (component->*Method)();
    return true;
}

// Binds every component action, and EnablePanel and DisablePanel: the panel at the path is shown or hidden
// by the UI manager; a path that names no object of the running scene is logged.
void BindInterfaceActions(ActionRegistry::Bindings& bindings);
