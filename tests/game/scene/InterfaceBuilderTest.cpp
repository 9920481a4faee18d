#include <gtest/gtest.h>

#include <string>

#include "HeadlessGame.h"
#include "LastingHandlers.h"
#include "TestCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/ScenePath.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/ActionRegistry.h"
#include "game/core/CatalogueLoader.h"
#include "game/core/GameManager.h"
#include "game/core/SceneLoadManager.h"
#include "game/economy/Coin.h"
#include "game/progress/AscensionManager.h"
#include "game/progress/OfflineManager.h"
#include "game/save/SaveRun.h"
#include "game/scene/InterfaceBuilder.h"
#include "game/scene/InterfaceLoader.h"
#include "game/services/EventObject.h"
#include "game/ui/CoinStoreTab.h"
#include "game/ui/InterfaceActions.h"
#include "game/ui/PriceAdTimeDisplay.h"
#include "game/ui/PurchaceButton.h"
#include "game/ui/ShopUI.h"
#include "game/ui/Slot.h"
#include "game/ui/Tab.h"
#include "game/ui/UIManager.h"

namespace {

using engine::GameObject;
using game::testing::HeadlessGame;

std::unique_ptr<Catalogue> ShippedCatalogue() {
    return std::move(LoadCatalogue(IDLEFARM_DATA_DIR "/catalogue.json").catalogue);
}

// The real game scene with the shipped catalogue and layout, built and woken.
class ShippedInterfaceTest : public ::testing::Test, protected HeadlessGame {
protected:
    ShippedInterfaceTest()
        : HeadlessGame(ShippedCatalogue(), 1.0f / 60.0f, {.scheduler = {.deterministic = true}}) {
        assets.interface = LoadInterface(IDLEFARM_DATA_DIR "/interface.json", *catalogue).layout;
        Start();
    }

    GameObject& At(const std::string& path) {
        GameObject* object = engine::FindByPath(engine.scene(), path);
        EXPECT_TRUE(object) << path;
        return object ? *object : engine.scene().GetRoot(0);
    }
    template <typename T>
    T* On(const std::string& path) {
        return At(path).GetComponent<T>();
    }
};

constexpr const char* store = "Canvas/SafeAreaPanel/---Store---";

TEST_F(ShippedInterfaceTest, TheShopScreensAreWiredToTheirTabsAndBadges) {
    const std::string farm = std::string(store) + "/FarmScreen";
    auto* shop = On<ShopUI>(farm + "/Scroll/CoinShop");
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->tabParent, &At(farm + "/CoinTabs"));
    EXPECT_EQ(shop->defaultTab, &At(farm + "/CoinTabs/RedTab"));
    EXPECT_EQ(shop->notification, On<engine::Image>("Canvas/SafeAreaPanel/TabBar/FarmTab/Notification"));
    EXPECT_EQ(shop->storeTab, On<Tab>("Canvas/SafeAreaPanel/TabBar/FarmTab"));
    EXPECT_FALSE(At(farm).activeSelf());

    auto* red = On<CoinStoreTab>(farm + "/CoinTabs/RedTab");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->coin, GameManager::FindCoin(CoinType::Red));
    EXPECT_EQ(red->shop, &At(farm + "/Scroll/CoinShop"));
    EXPECT_EQ(red->number, 0);
    ASSERT_FALSE(red->idList.empty());
    EXPECT_EQ(red->idList[0], "Carrot");
    EXPECT_EQ(On<CoinStoreTab>(farm + "/CoinTabs/RainbowTab")->number, 5);

    auto* scroll = On<engine::ScrollRect>(farm + "/Scroll");
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->content.Get(), On<engine::RectTransform>(farm + "/Scroll/CoinShop"));
    EXPECT_EQ(On<ShopUI>(std::string(store) + "/SunScreen/Scroll/CoinShop")->defaultTab,
              &At(std::string(store) + "/SunScreen/CoinTabs/SunTab"));
}

TEST_F(ShippedInterfaceTest, TheManagersGetTheirInterfaceFields) {
    UIManager* ui = UIManager::instance();
    ASSERT_TRUE(ui);
    EXPECT_EQ(&ui->gameObject(), &At("Canvas"));
    EXPECT_TRUE(At("Canvas").GetComponent<engine::Canvas>());
    EXPECT_EQ(ui->storePanel, &At(store));
    EXPECT_EQ(ui->dailyButton, &At("Canvas/SafeAreaPanel/DailyButton"));
    EXPECT_FALSE(ui->dailyButton->activeSelf());
    EXPECT_EQ(ui->Done(), "Done");
    EXPECT_EQ(ui->dailyUnlockFlag.id, "Carrot");

    GameManager& manager = *GameManager::instance();
    ASSERT_EQ(manager.rowTemplates.size(), 4u);
    EXPECT_EQ(manager.rowTemplates[1].name(), "AmountRow");
    EXPECT_EQ(manager.achievementTab, On<Tab>("Canvas/SafeAreaPanel/TabBar/AchievementsTab"));
    EXPECT_EQ(manager.achievementNotification,
              On<engine::Image>("Canvas/SafeAreaPanel/TabBar/AchievementsTab/Notification"));
    EXPECT_TRUE(EventObject::Shared().messagePanel.IsSet());
    EXPECT_EQ(EventObject::Shared().loadPanel.name(), "PopupWindowLoad");
    EXPECT_EQ(EventObject::Shared().diamondConfirmPanel.name(), "PopupWindowDiamondConfirm");
    EXPECT_EQ(EventObject::Shared().priceAdConfirmPanel.name(), "PopupWindowPriceAdConfirm");
    EXPECT_EQ(EventObject::Shared().dailyConfirmPanel.name(), "PopupWindowDailyConfirm");
    EXPECT_EQ(context.Get<SaveRun>().saveMessages.savesFailing, assets.interface->messages.savesFailing);

    auto* farmTab = On<Tab>("Canvas/SafeAreaPanel/TabBar/FarmTab");
    EXPECT_EQ(farmTab->shopType, &At(std::string(store) + "/FarmScreen"));
    EXPECT_TRUE(farmTab->isMaintainUnlock);
    EXPECT_EQ(On<Tab>("Canvas/SafeAreaPanel/TabBar/AchievementsTab")->unlockFlagScore, 10);
}

// The Diamond screen's offers are rows the shop keeps: the price boost's countdown on its row, with the row's
// button as the top-up, and purchases of idle earnings for diamonds.
TEST_F(ShippedInterfaceTest, TheDiamondScreenWiresItsCountdownAndPurchases) {
    const std::string shop = std::string(store) + "/DiamondScreen/Scroll/CoinShop";
    auto* countdown = On<PriceAdTimeDisplay>(shop + "/PermaPriceBoost");
    ASSERT_TRUE(countdown);
    EXPECT_EQ(countdown->time, On<engine::Text>(shop + "/PermaPriceBoost/Time"));
    EXPECT_EQ(countdown->button, &At(shop + "/PermaPriceBoost/Button"));

    auto* hour = On<PurchaceButton>(shop + "/PermaHourOfEarnings/Button");
    ASSERT_TRUE(hour);
    EXPECT_EQ(hour->type, CoinType::Diamond);
    EXPECT_EQ(hour->cost, 30);
    ASSERT_EQ(hour->reward.size(), 1u);
    EXPECT_EQ(hour->reward[0].call, "GetTimeReward");
    EXPECT_EQ(std::get<std::int64_t>(hour->reward[0].arg), 3600);
}

// The prestige pieces come from the layout: the popups of the ascensions and of an absence, and the curtain
// in front of everything, hidden until a reload.
TEST_F(ShippedInterfaceTest, TheAscensionOfflineAndCurtainManagersComeWithTheirPieces) {
    AscensionManager* ascension = AscensionManager::instance();
    ASSERT_TRUE(ascension);
    EXPECT_EQ(ascension->sun.name(), "PopupWindowSun");
    EXPECT_EQ(ascension->earth.name(), "PopupWindowEarth");
    OfflineManager* offline = OfflineManager::instance();
    ASSERT_TRUE(offline);
    EXPECT_EQ(offline->rewardPopup.name(), "PopupWindowOfflineReward");
    SceneLoadManager* loader = SceneLoadManager::instance();
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->image, On<engine::Image>("CurtainCanvas/Curtain"));
    EXPECT_FALSE(At("CurtainCanvas/Curtain").activeSelf());
    EXPECT_EQ(loader->loadImages, (std::vector<std::string>{"curtain_Sun", "curtain_Earth"}));
    EXPECT_GT(On<engine::Canvas>("CurtainCanvas")->sortingOrder, On<engine::Canvas>("Canvas")->sortingOrder);
    for (const char* manager : {"AscensionManager", "OfflineManager", "SceneLoadManager"})
        EXPECT_FALSE(engine.scene().Find(manager)) << manager << " is not made a second time";

    EXPECT_EQ(On<engine::Text>("Canvas/SafeAreaPanel/TabBar/AchievementsTab/Label")->alignment,
              engine::TextAlignment::Center);
}

TEST_F(ShippedInterfaceTest, ARowCopyHasThePartsItsSlotLooksUp) {
    GameObject& row = GameManager::instance()->rowTemplates[3].Instantiate(At(std::string(store)));
    EXPECT_EQ(row.name(), "PriceRow(Clone)");
    EXPECT_TRUE(row.GetComponent<Slot>());
    for (const char* part : {"Icon", "Title", "Description", "Button/Cost", "Button/Text", "Button/Text (1)"})
        EXPECT_TRUE(engine::FindByPath(row, part)) << part;
    EXPECT_TRUE(engine::FindByPath(row, "Button/Cost")->GetComponent<engine::Text>()->spriteSheet);
}

// A small scene of two copies of one template, each with a button whose action runs on its own copy.
class ComponentActionTest : public ::testing::Test, protected HeadlessGame {
protected:
    // Most of these build parts of the interface without the scene, whose assembly binds its actions.
    ComponentActionTest() : HeadlessGame(game::testing::MakeTestCatalogue(), 1.0f / 60.0f, {}) {
        BindInterfaceActions(context.Get<ActionRegistry::Bindings>());
    }

    std::shared_ptr<const InterfaceLayout> Layout(const std::string& text) {
        InterfaceLoad load = ParseInterface(text, *catalogue);
        for (const CatalogueProblem& problem : load.problems) ADD_FAILURE() << FormatProblem("test", problem);
        return load.layout;
    }
};

// The middle copy's button closes the middle copy only: neither the first nor the last popup of the scene.
TEST_F(ComponentActionTest, EachCopysButtonReachesTheComponentOfItsOwnCopy) {
    auto layout = Layout(R"({"templates": [{"name": "Popup", "components": [{"type": "PopupWindow"}],
        "children": [{"name": "Frame", "children": [
            {"name": "Close", "button": {"onClick": [{"call": "PopupWindow.OnClickButton"}]}}]}]}],
        "objects": []})");
    ASSERT_TRUE(layout);
    GameObject& parent = engine.scene().CreateObject("Parent");
    engine::Template popup = InterfaceTemplate(layout, *catalogue, "Popup");
    GameObject& first = popup.Instantiate(parent);
    GameObject& middle = popup.Instantiate(parent);
    GameObject& last = popup.Instantiate(parent);
    engine::FindByPath(middle, "Frame/Close")->GetComponent<engine::Button>()->onClick.Invoke();
    engine.Run(13);  // the closing animation of 0.2 s, and a frame more
    EXPECT_FALSE(first.IsDestroyed());
    EXPECT_TRUE(middle.IsDestroyed());
    EXPECT_FALSE(last.IsDestroyed());
}

// The panel is found by its path while hidden; a path to nothing is logged and does nothing else.
TEST_F(ComponentActionTest, EnablePanelFindsAHiddenPanelByItsPath) {
    auto layout = Layout(R"({"objects": [{"name": "Canvas", "components": [{"type": "UIManager"}],
        "children": [{"name": "Panel", "active": false}]}]})");
    ASSERT_TRUE(layout);
    assets.interface = layout;
    Start();
    engine::LogCapture log;
    ActionRegistry::Run(
        {{"EnablePanel", std::string("Canvas/Panel")}, {"DisablePanel", std::string("Canvas/Nope")}});
    EXPECT_EQ(log.Count(engine::Log::Level::Error, "EnablePanel: no object at Canvas/Panel"), 0);
    EXPECT_EQ(log.Count(engine::Log::Level::Error, "DisablePanel: no object at Canvas/Nope"), 1);
}

// A button with no component of the action's type above it says so and runs nothing.
TEST_F(ComponentActionTest, AComponentActionWithoutItsComponentIsLogged) {
    GameObject& lone = engine.scene().CreateObject("Lone");
    engine::LogCapture log;
    ActionRegistry::Run({{"Slot.LevelUp", {}}}, &lone);
    ActionRegistry::Run({{"Slot.LevelUp", {}}});
    EXPECT_EQ(log.Count(engine::Log::Level::Error, "No Slot on Lone or above it for the action Slot.LevelUp"),
              1);
    EXPECT_EQ(log.Count(engine::Log::Level::Error, "The action Slot.LevelUp has no object to run on"), 1);
}

}  // namespace

namespace {

using game::testing::LastingHandlers;

// The shop screens start hidden, so their shops and coin tabs never wake, yet their tabs subscribe them to
// the stores and coins when the game loads. A reload must take those handlers away too: the stores and
// coins outlive the scene, and a handler of a destroyed shop was called at the next load.
TEST_F(ShippedInterfaceTest, AReloadLeavesNoHandlerOfTheHiddenScreensOnStoresAndCoins) {
    engine.Run(5);
    const auto first = LastingHandlers();
    for (int reload = 0; reload < 3; ++reload) {
        engine.LoadScene(gameSceneName);
        engine.Run(5);
    }
    const auto after = LastingHandlers();
    for (const auto& [list, count] : first) EXPECT_EQ(after.at(list), count) << list;
}

// The shipped game with its layout, not yet started, so that a test can give the platform's save transfer.
class SaveButtonTest : public ::testing::Test, protected HeadlessGame {
protected:
    SaveButtonTest()
        : HeadlessGame(ShippedCatalogue(), 1.0f / 60.0f, {.scheduler = {.deterministic = true}}) {
        assets.interface = LoadInterface(IDLEFARM_DATA_DIR "/interface.json", *catalogue).layout;
    }

    GameObject* SaveButton() { return engine::FindByPath(engine.scene(), "Canvas/SafeAreaPanel/SaveButton"); }
};

TEST_F(SaveButtonTest, WithoutThePlatformsSaveTransferTheButtonIsHidden) {
    Start();
    engine.Run(1);
    ASSERT_TRUE(SaveButton());
    EXPECT_FALSE(SaveButton()->activeInHierarchy());
}

TEST_F(SaveButtonTest, WithItTheButtonShowsAndOpensIt) {
    int opened = 0;
    assets.openSaveTransfer = [&opened] { ++opened; };
    Start();
    engine.Run(1);
    ASSERT_TRUE(SaveButton());
    EXPECT_TRUE(SaveButton()->activeInHierarchy());
    EXPECT_EQ(engine::Interface::Click(*SaveButton()).outcome, engine::ClickResult::Outcome::Clicked);
    EXPECT_EQ(opened, 1);
}

}  // namespace
