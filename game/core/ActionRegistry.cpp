#include "game/core/ActionRegistry.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/ScenePath.h"
#include "engine/services/Log.h"
#include "game/core/GameContext.h"
#include "game/ui/InterfaceActions.h"

namespace {

using Kind = ActionRegistry::ArgumentKind;

// The reward and navigation actions of the reward-event object, and the UI manager's panel operations.
constexpr std::array<std::pair<std::string_view, Kind>, 18> actions{{
    {"DiamondConfirmPanel", Kind::None},
    {"ShowDiamondAd", Kind::None},
    {"AddPriceAdTime", Kind::None},
    {"PriceAdConfirmPanel", Kind::None},
    {"GetDiamond", Kind::Integer},
    {"GetTimeReward", Kind::Integer},
    {"DailyConfirmPanel", Kind::None},
    {"DailyReward", Kind::None},
    {"AscensionStartSun", Kind::None},
    {"AscensionPopupSun", Kind::None},
    {"AscensionStartEarth", Kind::None},
    {"AscensionPopupEarth", Kind::None},
    {"PopupMessageWindow", Kind::Text},
    {"PopupLoadWindow", Kind::Text},
    {"CancelLoadAd", Kind::None},
    {"PopupIdleRewardConfirmPanel", Kind::None},
    {"EnablePanel", Kind::ObjectPath},
    {"DisablePanel", Kind::ObjectPath},
}};

ActionRegistry::Bindings& Bound() {
    return GameContext::Current().Get<ActionRegistry::Bindings>();
}

// A path is written as text; which of the two a call wants is the action's to say.
bool Fits(Kind wanted, const ActionCall::Argument& argument) {
    if (std::holds_alternative<std::int64_t>(argument)) return wanted == Kind::Integer;
    if (std::holds_alternative<std::string>(argument))
        return wanted == Kind::Text || wanted == Kind::ObjectPath;
    return wanted == Kind::None;
}

// The object the component is looked for from: the one at the argument's path, else the event's source.
engine::GameObject* ComponentSearchStart(const ActionCall& call, engine::GameObject* source) {
    const auto* path = std::get_if<std::string>(&call.arg);
    if (!path) return source;
    return engine::Scene::HasCurrent() ? engine::FindByPath(engine::Scene::Current(), *path) : nullptr;
}

void RunOnComponent(const ComponentAction& action, const ActionCall& call, engine::GameObject* source) {
    engine::GameObject* start = ComponentSearchStart(call, source);
    if (!start) {
        engine::Log::Error("The action " + call.call + " has no object to run on");
        return;
    }
    if (action.run(*start)) return;
    engine::Log::Error("No " + std::string(action.ComponentType()) + " on " + start->name() +
                       " or above it for the action " + call.call);
}

}  // namespace

std::optional<ActionRegistry::ArgumentKind> ActionRegistry::Find(std::string_view name) {
    for (const auto& [actionName, kind] : actions) {
        if (actionName == name) return kind;
    }
    if (FindComponentAction(name)) return Kind::None;
    return std::nullopt;
}

bool ActionRegistry::Accepts(const ActionCall& call) {
    auto kind = Find(call.call);
    if (!kind) return false;
    if (FindComponentAction(call.call) && Fits(Kind::ObjectPath, call.arg)) return true;
    return Fits(*kind, call.arg);
}

std::optional<std::string_view> ActionRegistry::ComponentOf(std::string_view name) {
    const ComponentAction* action = FindComponentAction(name);
    if (!action) return std::nullopt;
    return action->ComponentType();
}

void ActionRegistry::Bind(std::string_view name, Handler handler) {
    Bound()[std::string(name)] = std::move(handler);
}

void ActionRegistry::Run(const ActionList& calls, engine::GameObject* source) {
    for (const ActionCall& call : calls) {
        if (const ComponentAction* action = FindComponentAction(call.call)) {
            RunOnComponent(*action, call, source);
            continue;
        }
        auto bound = Bound().find(call.call);
        if (bound == Bound().end()) {
            engine::Log::Error("No operation is bound to the action " + call.call);
            continue;
        }
        bound->second(call.arg);
    }
}
