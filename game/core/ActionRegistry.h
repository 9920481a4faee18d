#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/ActionCall.h"

namespace engine {
class GameObject;
}

// The actions designers may bind to buttons, rewards and event stores, with the argument each takes. The data
// is checked against this list when it is loaded, before any scene exists; the operations themselves are
// bound by the parts that own them (the interface's by the scene's assembly), and the bindings are kept in
// the game context.
//
// Besides those, component actions ("Slot.LevelUp") run a method of a component of the object whose event
// fired: the nearest component of that type on the object or above it, so that the button of each copy of a
// row reaches the row it belongs to. They need that object, so only interface buttons can fire them. Given
// the path of an object as their argument, they run on the nearest component from that object up instead,
// for a button beside its component rather than under it (a shop's level-up-all button beside its rows).
class ActionRegistry {
public:
    // ObjectPath: a text naming an object by its path from a scene root, "Canvas/SafeAreaPanel/---Store---".
    enum class ArgumentKind { None, Integer, Text, ObjectPath };

    // The argument kind of a known action; nothing for an unknown name. A component action's is None, and it
    // takes an object path as well.
    static std::optional<ArgumentKind> Find(std::string_view name);
    // True when the call names a known action with an argument of its kind.
    static bool Accepts(const ActionCall& call);
    // The component type a component action runs on ("Slot" for "Slot.LevelUp"); nothing for other actions.
    static std::optional<std::string_view> ComponentOf(std::string_view name);

    using Handler = std::function<void(const ActionCall::Argument& argument)>;
    // Runs a component action's method on the nearest component of its type from `start` up; false when
    // there is none.
    using ComponentRun = bool (*)(engine::GameObject& start);
    struct Bindings {
        std::map<std::string, Handler, std::less<>> operations;
        std::map<std::string, ComponentRun, std::less<>> componentRuns;
    };
    // Binds the operation that a known action runs (the part that owns it binds it when it is created).
    static void Bind(std::string_view name, Handler handler);
    // Runs the calls in order; `source` is the object whose event fired, none for events of the catalogue. A
    // call whose action nobody has bound, or whose component is not found, is logged and skipped.
    static void Run(const ActionList& calls, engine::GameObject* source = nullptr);
};
