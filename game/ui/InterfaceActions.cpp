#include "game/ui/InterfaceActions.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/core/Scene.h"
#include "engine/core/ScenePath.h"
#include "engine/services/Log.h"
#include "game/ui/AchievementClaimAll.h"
#include "game/ui/AchievementSlot.h"
#include "game/ui/AscendButton.h"
#include "game/ui/BuyAmountButton.h"
#include "game/ui/CoinStoreTab.h"
#include "game/ui/PopupWindow.h"
#include "game/ui/PurchaceButton.h"
#include "game/ui/SaveTransferButton.h"
#include "game/ui/SaveTransferPanel.h"
#include "game/ui/SettingRow.h"
#include "game/ui/SettingsButton.h"
#include "game/ui/ShopUI.h"
#include "game/ui/Slot.h"
#include "game/ui/StartOverButton.h"
#include "game/ui/StatisticsButton.h"
#include "game/ui/Tab.h"
#include "game/ui/UIManager.h"

namespace {

// The methods the components offer to buttons.
constexpr auto componentActions = std::to_array<std::pair<std::string_view, ActionRegistry::ComponentRun>>({
    {"Slot.LevelUp", &RunOnNearest<Slot, &Slot::LevelUp>},
    {"BuyAmountButton.Choose", &RunOnNearest<BuyAmountButton, &BuyAmountButton::Choose>},
    {"CoinStoreTab.SwitchStore", &RunOnNearest<CoinStoreTab, &CoinStoreTab::SwitchStore>},
    {"Tab.OnClick", &RunOnNearest<Tab, &Tab::OnClick>},
    {"AchievementSlot.Claim", &RunOnNearest<AchievementSlot, &AchievementSlot::Claim>},
    {"AchievementSlot.TryClaim", &RunOnNearest<AchievementSlot, &AchievementSlot::TryClaim>},
    {"AchievementClaimAll.OnClick", &RunOnNearest<AchievementClaimAll, &AchievementClaimAll::OnClick>},
    {"PopupWindow.OnClickButton", &RunOnNearest<PopupWindow, &PopupWindow::OnClickButton>},
    {"PopupWindow.DestroyWithAnimation", &RunOnNearest<PopupWindow, &PopupWindow::DestroyWithAnimation>},
    {"PopupWindow.IdleReward1", &RunOnNearest<PopupWindow, &PopupWindow::IdleReward1>},
    {"PopupWindow.IdleReward2", &RunOnNearest<PopupWindow, &PopupWindow::IdleReward2>},
    {"ShopUI.LevelUpAll", &RunOnNearest<ShopUI, &ShopUI::LevelUpAll>},
    {"PurchaceButton.OnClick", &RunOnNearest<PurchaceButton, &PurchaceButton::OnClick>},
    {"SaveTransferButton.Open", &RunOnNearest<SaveTransferButton, &SaveTransferButton::Open>},
    {"AscendButton.OnClick", &RunOnNearest<AscendButton, &AscendButton::OnClick>},
    {"SettingsButton.Open", &RunOnNearest<SettingsButton, &SettingsButton::Open>},
    {"SettingRow.Previous", &RunOnNearest<SettingRow, &SettingRow::Previous>},
    {"SettingRow.Next", &RunOnNearest<SettingRow, &SettingRow::Next>},
    {"SaveTransferPanel.CopySave", &RunOnNearest<SaveTransferPanel, &SaveTransferPanel::CopySave>},
    {"SaveTransferPanel.PasteSave", &RunOnNearest<SaveTransferPanel, &SaveTransferPanel::PasteSave>},
    {"SaveTransferPanel.ExportFile", &RunOnNearest<SaveTransferPanel, &SaveTransferPanel::ExportFile>},
    {"SaveTransferPanel.ImportFile", &RunOnNearest<SaveTransferPanel, &SaveTransferPanel::ImportFile>},
    {"StartOverButton.Ask", &RunOnNearest<StartOverButton, &StartOverButton::Ask>},
    {"StatisticsButton.Open", &RunOnNearest<StatisticsButton, &StatisticsButton::Open>},
});

using PanelOperation = void (UIManager::*)(engine::GameObject&);

// The handler of a panel action: the path names the panel in the running scene, found even while hidden.
ActionRegistry::Handler PanelHandler(std::string action, PanelOperation operation) {
    // Both values are captured by copy because the handler is stored in the bindings and runs
    // after this function has returned.
    return [action, operation](const ActionCall::Argument& argument) {
        const auto* path = std::get_if<std::string>(&argument);
        // An argument that holds no string names no panel and ends the action without a log entry.
        if (!path) return;
        UIManager* manager = UIManager::instance();
        // Looked up each time the action fires rather than at binding, so the handler works with
        // whatever scene is running then.
        engine::GameObject* panel =
            engine::Scene::HasCurrent() ? engine::FindByPath(engine::Scene::Current(), *path) : nullptr;
        if (!panel) {
            engine::Log::Error(action + ": no object at " + *path);
            return;
        }
        if (!manager) {
            engine::Log::Error(action + ": there is no UI manager");
            return;
        }
        (manager->*operation)(*panel);
    };
}

}  // namespace

void BindInterfaceActions(ActionRegistry::Bindings& bindings) {
    for (const auto& [name, run] : componentActions)
        bindings.componentRuns.insert_or_assign(std::string(name), run);
    bindings.operations.insert_or_assign("EnablePanel", PanelHandler("EnablePanel", &UIManager::EnablePanel));
    bindings.operations.insert_or_assign("DisablePanel",
                                         PanelHandler("DisablePanel", &UIManager::DisablePanel));
}
