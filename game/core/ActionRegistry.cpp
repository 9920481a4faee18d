#include "game/core/ActionRegistry.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/ScenePath.h"
#include "engine/services/Log.h"
#include "game/core/GameContext.h"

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

// The methods of the interface's components that buttons may run, "Type.Method"; the interface binds them.
constexpr auto componentActions = std::to_array<std::string_view>({
    "Slot.LevelUp",
    "BuyAmountButton.Choose",
    "CoinStoreTab.SwitchStore",
    "Tab.OnClick",
    "AchievementSlot.Claim",
    "AchievementSlot.TryClaim",
    "AchievementClaimAll.OnClick",
    "PopupWindow.OnClickButton",
    "PopupWindow.DestroyWithAnimation",
    "PopupWindow.IdleReward1",
    "PopupWindow.IdleReward2",
    "ShopUI.LevelUpAll",
    "PurchaceButton.OnClick",
    "SaveTransferButton.Open",
    "AscendButton.OnClick",
    "SettingsButton.Open",
    "SettingRow.Previous",
    "SettingRow.Next",
    "SaveTransferPanel.CopySave",
    "SaveTransferPanel.PasteSave",
    "SaveTransferPanel.ExportFile",
    "SaveTransferPanel.ImportFile",
    "StartOverButton.Ask",
    "StatisticsButton.Open",
});

bool IsComponentAction(std::string_view name) {
    return std::find(componentActions.begin(), componentActions.end(), name) != componentActions.end();
}

std::string_view ComponentTypeOf(std::string_view name) {
    return name.substr(0, name.find('.'));
}

ActionRegistry::Bindings& Bound() {
    return GameContext::Current().Get<ActionRegistry::Bindings>();
}

// A path is written as text; which of the two a call wants is the action's to say.
bool Fits(Kind wanted, const ActionCall::Argument& argument) {
    // Only the form of the argument is judged: any text passes for an object path, whether or not
    // such an object exists.
    if (std::holds_alternative<std::int64_t>(argument)) return wanted == Kind::Integer;
    if (std::holds_alternative<std::string>(argument))
        return wanted == Kind::Text || wanted == Kind::ObjectPath;
    return wanted == Kind::None;
}

// The object the component is looked for from: the one at the argument's path, else the event's source.
engine::GameObject* ComponentSearchStart(const ActionCall& call, engine::GameObject* source) {
    const auto* path = std::get_if<std::string>(&call.arg);
    // Once a path is given the source is no longer considered, so a path that leads nowhere ends
    // in an error rather than in a run on the wrong row.
    if (!path) return source;
    return engine::Scene::HasCurrent() ? engine::FindByPath(engine::Scene::Current(), *path) : nullptr;
}

void ReportUnbound(const ActionCall& call) {
    engine::Log::Error("No operation is bound to the action " + call.call);
}

void RunOnComponent(const ActionCall& call, engine::GameObject* source) {
    const auto& runs = Bound().componentRuns;
    auto bound = runs.find(call.call);
    if (bound == runs.end()) {
        ReportUnbound(call);
        return;
    }
    engine::GameObject* start = ComponentSearchStart(call, source);
    if (!start) {
        engine::Log::Error("The action " + call.call + " has no object to run on");
        return;
    }
    if (bound->second(*start)) return;
    engine::Log::Error("No " + std::string(ComponentTypeOf(call.call)) + " on " + start->name() +
                       " or above it for the action " + call.call);
}

}  // namespace

std::optional<ActionRegistry::ArgumentKind> ActionRegistry::Find(std::string_view name) {
    for (const auto& [actionName, kind] : actions) {
        if (actionName == name) return kind;
    }
    if (IsComponentAction(name)) return Kind::None;
    return std::nullopt;
}

bool ActionRegistry::Accepts(const ActionCall& call) {
    auto kind = Find(call.call);
    if (!kind) return false;
    if (IsComponentAction(call.call) && Fits(Kind::ObjectPath, call.arg)) return true;
    return Fits(*kind, call.arg);
}

std::optional<std::string_view> ActionRegistry::ComponentOf(std::string_view name) {
    if (!IsComponentAction(name)) return std::nullopt;
    return ComponentTypeOf(name);
}

void ActionRegistry::Bind(std::string_view name, Handler handler) {
    Bound().operations[std::string(name)] = std::move(handler);
}

void ActionRegistry::Run(const ActionList& calls, engine::GameObject* source) {
    for (const ActionCall& call : calls) {
        if (IsComponentAction(call.call)) {
            RunOnComponent(call, source);
            continue;
        }
        const auto& operations = Bound().operations;
        auto bound = operations.find(call.call);
        if (bound == operations.end()) {
            ReportUnbound(call);
            continue;
        }
        bound->second(call.arg);
    }
}
