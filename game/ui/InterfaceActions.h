#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "game/core/ActionRegistry.h"

// The actions of the interface's components, which buttons of the layout bind by "Type.Method", and the UI
// manager's panel operations, which take the path of the panel.

// A method of a component, run on the nearest component of its type to the object whose event fired.
struct ComponentAction {
    std::string_view name;                    // "Slot.LevelUp"
    bool (*run)(engine::GameObject& source);  // false when no such component is there
    std::string_view ComponentType() const { return name.substr(0, name.find('.')); }
};

// The component action of that name; nullptr for any other name.
const ComponentAction* FindComponentAction(std::string_view name);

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

// Binds EnablePanel and DisablePanel: the panel at the path is shown or hidden by the UI manager; a path
// that names no object of the running scene is logged.
void BindPanelActions(ActionRegistry::Bindings& bindings);
