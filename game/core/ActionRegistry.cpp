#include "game/core/ActionRegistry.h"

#include <array>
#include <string>
#include <utility>

#include "engine/services/Log.h"
#include "game/core/GameContext.h"

namespace {

using Kind = ActionRegistry::ArgumentKind;

// The reward and navigation actions of the reward-event object.
constexpr std::array<std::pair<std::string_view, Kind>, 16> actions{{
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
}};

ActionRegistry::Bindings& Bound() {
    return GameContext::Current().actionBindings;
}

Kind KindOf(const ActionCall::Argument& argument) {
    if (std::holds_alternative<std::int64_t>(argument)) return Kind::Integer;
    if (std::holds_alternative<std::string>(argument)) return Kind::Text;
    return Kind::None;
}

}  // namespace

std::optional<ActionRegistry::ArgumentKind> ActionRegistry::Find(std::string_view name) {
    for (const auto& [actionName, kind] : actions) {
        if (actionName == name) return kind;
    }
    return std::nullopt;
}

bool ActionRegistry::Accepts(const ActionCall& call) {
    auto kind = Find(call.call);
    return kind && *kind == KindOf(call.arg);
}

void ActionRegistry::Bind(std::string_view name, Handler handler) {
    Bound()[std::string(name)] = std::move(handler);
}

void ActionRegistry::Run(const ActionList& calls) {
    for (const ActionCall& call : calls) {
        auto bound = Bound().find(call.call);
        if (bound == Bound().end()) {
            engine::Log::Error("No operation is bound to the action " + call.call);
            continue;
        }
        bound->second(call.arg);
    }
}
