#include "game/ui/InterfaceActions.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/core/ActionRegistry.h"
#include "game/core/GameContext.h"

namespace {

// The registry checks the data against the names it knows before any scene exists, and the interface binds
// what they run: both must offer buttons the component actions that data/README.md lists, and nothing more.
TEST(InterfaceActions, TheInterfaceBindsExactlyTheComponentActionsTheRegistryKnows) {
    const std::vector<std::pair<std::string, std::string>> documented{
        {"Slot.LevelUp", "Slot"},
        {"BuyAmountButton.Choose", "BuyAmountButton"},
        {"CoinStoreTab.SwitchStore", "CoinStoreTab"},
        {"Tab.OnClick", "Tab"},
        {"AchievementSlot.Claim", "AchievementSlot"},
        {"AchievementSlot.TryClaim", "AchievementSlot"},
        {"AchievementClaimAll.OnClick", "AchievementClaimAll"},
        {"PopupWindow.OnClickButton", "PopupWindow"},
        {"PopupWindow.DestroyWithAnimation", "PopupWindow"},
        {"PopupWindow.IdleReward1", "PopupWindow"},
        {"PopupWindow.IdleReward2", "PopupWindow"},
        {"ShopUI.LevelUpAll", "ShopUI"},
        {"PurchaceButton.OnClick", "PurchaceButton"},
        {"SaveTransferButton.Open", "SaveTransferButton"},
        {"AscendButton.OnClick", "AscendButton"},
        {"SettingsButton.Open", "SettingsButton"},
        {"SettingRow.Previous", "SettingRow"},
        {"SettingRow.Next", "SettingRow"},
        {"SaveTransferPanel.CopySave", "SaveTransferPanel"},
        {"SaveTransferPanel.PasteSave", "SaveTransferPanel"},
        {"SaveTransferPanel.ExportFile", "SaveTransferPanel"},
        {"SaveTransferPanel.ImportFile", "SaveTransferPanel"},
        {"StartOverButton.Ask", "StartOverButton"},
        {"StatisticsButton.Open", "StatisticsButton"},
    };
    GameContext context;
    BindInterfaceActions(context.Get<ActionRegistry::Bindings>());
    for (const auto& [name, type] : documented) {
        EXPECT_EQ(ActionRegistry::ComponentOf(name), type) << name;
        EXPECT_TRUE(context.Get<ActionRegistry::Bindings>().componentRuns.contains(name)) << name;
    }
    EXPECT_EQ(context.Get<ActionRegistry::Bindings>().componentRuns.size(), documented.size());
    for (const char* panel : {"EnablePanel", "DisablePanel"}) {
        EXPECT_EQ(ActionRegistry::Find(panel), ActionRegistry::ArgumentKind::ObjectPath) << panel;
        EXPECT_TRUE(context.Get<ActionRegistry::Bindings>().operations.contains(panel)) << panel;
    }
}

}  // namespace
