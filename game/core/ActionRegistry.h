#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/ActionCall.h"

// The actions designers may bind to buttons, rewards and event stores, with the argument each takes. The data
// is checked against this list when it is loaded; the operations themselves are bound by the parts that own
// them, and the bindings are kept in the game context.
class ActionRegistry {
public:
    enum class ArgumentKind { None, Integer, Text };

    // The argument kind of a known action; nothing for an unknown name.
    static std::optional<ArgumentKind> Find(std::string_view name);
    // True when the call names a known action with an argument of its kind.
    static bool Accepts(const ActionCall& call);

    using Handler = std::function<void(const ActionCall::Argument& argument)>;
    using Bindings = std::map<std::string, Handler, std::less<>>;
    // Binds the operation that a known action runs (the part that owns it binds it when it is created).
    static void Bind(std::string_view name, Handler handler);
    // Runs the calls in order. A call whose action nobody has bound is logged and skipped.
    static void Run(const ActionList& calls);
};
