#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameSceneTest.h"
#include "HeadlessGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/services/Log.h"
#include "game/core/CatalogueLoader.h"
#include "game/crops/DropData.h"
#include "game/crops/ModStore.h"
#include "game/crops/Upgrade.h"
#include "game/economy/Coin.h"
#include "game/progress/AutomationManager.h"
#include "game/save/PlayerData.h"
#include "game/scene/InterfaceLoader.h"
#include "game/ui/CoinStoreTab.h"
#include "game/ui/ShopUI.h"

namespace {

using engine::BigInteger;
using game::testing::MakeCrop;
using game::testing::MakeModStore;

constexpr int groupsBuilt = 150;  // frames: the one-second wait, then a step per frame

// The real scene without drops, so coins change only by what a test gives and the automation spends. Every
// group's threshold is its switch "Auto<n>" at 2; crops of several currencies sell for Red, so that only the
// groups decide what is bought. "RedUpgradeGolden" is a one-off upgrade at level 0.
class AutomationTest : public game::testing::GameSceneTest {
protected:
    AutomationTest() {
        catalogue->scene.maxDrops = -1;
        for (int group = 0; group < 8; ++group)
            catalogue->scene.automationUnlocks.push_back({"Auto" + std::to_string(group), "2"});
        AddCrop("RainbowBerry", CoinType::Rainbow);
        AddCrop("BlackBerry", CoinType::Black);
        AddCrop("DiamondBerry", CoinType::Diamond);
        AddCrop("RainbowTurnip", CoinType::Rainbow);
        UpgradeDef& upgrade = catalogue->gameData.upgrades.emplace_back();
        upgrade.targetID = "RedUpgrade";
        upgrade.mods.push_back(MakeModStore("RedUpgradeGolden", ModStore::ModType::Price, "RedCoin"));
        upgrade.mods.back().costRule = CostRule::Growing(100, 1.0f);
    }

    void AddCrop(const std::string& id, CoinType type) {
        catalogue->gameData.dropDatas.push_back(MakeCrop(id));
        catalogue->gameData.dropDatas.back().coinType = type;
    }

    static AutomationManager& Automation() { return *AutomationManager::instance(); }
    static Coin& Red() { return *GameManager::FindCoin(CoinType::Red); }
    void Give(const BigInteger& amount) {
        Red().AddAmount(amount);
        Frames(2);
    }
    static void Reach(int group) { PlayerData::SetFlag("Auto" + std::to_string(group), 2); }
    Store& StoreOf(const std::string& id) {
        for (Store* store : Manager().Stores()) {
            if (store->def.id == id) return *store;
        }
        throw std::invalid_argument(id);
    }
    std::vector<std::string> GroupIds(int group) {
        std::vector<std::string> ids;
        for (Store* store : Automation().stores[group]) ids.push_back(store->def.id);
        return ids;
    }
};

TEST_F(AutomationTest, CropsFallIntoTheGroupOfTheirCurrencyBlackWithRainbowAndDiamondInNone) {
    Start();
    Frames(groupsBuilt);
    EXPECT_EQ(GroupIds(2), (std::vector<std::string>{"CarrotAmount", "CarrotChance", "CarrotPrice"}));
    EXPECT_EQ(GroupIds(5),
              (std::vector<std::string>{"RainbowBerryAmount", "RainbowBerryChance", "RainbowBerryPrice",
                                        "BlackBerryAmount", "BlackBerryChance", "BlackBerryPrice",
                                        "RainbowTurnipAmount", "RainbowTurnipChance", "RainbowTurnipPrice"}));
    EXPECT_EQ(GroupIds(7), std::vector<std::string>{"RedUpgradeGolden"});
    for (const auto& [group, stores] : Automation().stores) {
        for (Store* store : stores) EXPECT_EQ(store->def.id.find("Diamond"), std::string::npos) << group;
    }
    EXPECT_EQ(Automation().stores.count(8), 0);
    EXPECT_TRUE(GroupIds(6).empty());  // no interface, so no Sun shop
}

// As in the Sun shop, a later list of its first tabs replaces the group only when it names a store: neither
// the first list, nor the last, nor all of them together.
TEST_F(AutomationTest, TheSunGroupIsTheLastOfItsIdListsThatNamesAStore) {
    Start();
    Frames(2);
    Automation().sunStoreIdLists = {{"Carrot"}, {"RedUpgrade"}, {"NoSuchStore"}};
    Frames(groupsBuilt);
    EXPECT_EQ(GroupIds(AutomationManager::sunGroup), std::vector<std::string>{"RedUpgradeGolden"});
}

// Only the Red group is reached: the Rainbow crops' stores stay at 0 though Red could pay for them.
TEST_F(AutomationTest, TheCycleLevelsOnlyTheGroupsWhoseThresholdIsReached) {
    Start();
    Frames(2);
    Reach(2);
    Give(1000000);
    Frames(groupsBuilt + 600);
    for (const char* id : {"CarrotAmount", "CarrotChance", "CarrotPrice"})
        EXPECT_GT(StoreOf(id).Level(), 1) << id;
    for (const char* id : {"RainbowBerryAmount", "BlackBerryPrice", "DiamondBerryAmount", "RedUpgradeGolden"})
        EXPECT_EQ(StoreOf(id).Level(), 0) << id;
}

// The upgrade can take more levels, but once bought the cycle leaves it alone, even with the coins for more.
TEST_F(AutomationTest, ABoughtUpgradeIsLeftAloneThoughItStaysInItsGroup) {
    catalogue->gameData.upgrades[0].mods[0].maxLevel = 5;
    Start();
    Frames(2);
    Store& golden = StoreOf("RedUpgradeGolden");
    Reach(7);
    Red().AddAmount(150 - Red().Amount());  // one level of 100; the next costs 200
    Frames(2);
    Frames(groupsBuilt + 60);
    ASSERT_EQ(golden.Level(), 1);
    Give(100000);
    Frames(300);
    EXPECT_EQ(golden.Level(), 1);
    EXPECT_EQ(GroupIds(7), std::vector<std::string>{"RedUpgradeGolden"});
}

// A pass that has begun runs to its end; the next waits while isCalculate is false and starts within a frame
// or two of it turning true (the pass's first step runs on a worker).
TEST_F(AutomationTest, WhileNotCalculatingNoNewPassStartsAndTheNextBeginsOnceAllowed) {
    engine::LogCapture log;
    Start();
    Frames(groupsBuilt);
    ASSERT_GE(log.Count(engine::Log::Level::Info, "Calculate"), 1);
    Automation().isCalculate = false;
    Frames(70);  // the pass under way and its second of rest
    const int passes = log.Count(engine::Log::Level::Info, "Calculate");
    Reach(2);
    Give(1000000);
    Frames(600);
    EXPECT_EQ(log.Count(engine::Log::Level::Info, "Calculate"), passes);
    EXPECT_EQ(StoreOf("CarrotAmount").Level(), 0);
    Automation().isCalculate = true;
    Frames(2);
    EXPECT_EQ(log.Count(engine::Log::Level::Info, "Calculate"), passes + 1);
    Frames(60);
    EXPECT_GT(StoreOf("CarrotAmount").Level(), 0);
}

// The offline manager holds the cycle while the application is away and lets it go when the player is back.
TEST_F(AutomationTest, LosingFocusHoldsTheCycleAndComingBackLetsItGo) {
    Start();
    Frames(groupsBuilt);
    platform.SetFocus(engine::Time::frameCount() + 1, false);
    Frames(2);
    EXPECT_FALSE(Automation().isCalculate);
    platform.SetFocus(engine::Time::frameCount() + 1, true);
    Frames(3);
    EXPECT_TRUE(Automation().isCalculate);
}

// The manager goes while the pass waits between the Carrot's stores: the store being bought finishes, no
// other store is touched, and nothing of the old manager runs after it.
TEST_F(AutomationTest, DestroyingTheManagerMidPassEndsThePassWithoutFurtherPurchases) {
    catalogue->gameData.dropDatas[0].dropAmountShop.maxLevel =
        3;  // so that the coins for the next stores are left
    Start();
    Frames(2);
    Reach(2);
    Give(1000000);
    Store& amount = StoreOf("CarrotAmount");
    for (int frame = 0; frame < groupsBuilt + 600 && amount.Level() == 0; ++frame) Frames(1);
    ASSERT_GT(amount.Level(), 0);
    ASSERT_EQ(StoreOf("CarrotChance").Level(), 0);
    engine::Destroy(Automation().gameObject());
    Frames(600);
    EXPECT_EQ(AutomationManager::instance(), nullptr);
    EXPECT_EQ(StoreOf("CarrotChance").Level(), 0);
    EXPECT_EQ(StoreOf("CarrotPrice").Level(), 0);
}

TEST_F(AutomationTest, TheBlackHoleOpensAboveOneAndTellsEverySwitch) {
    struct Case {
        int value;
        bool open;
    };
    Start();
    Frames(2);
    std::vector<bool> told;
    struct Listener {
        std::vector<bool>* told;
        void Hear(bool open) { told->push_back(open); }
    } listener{&told};
    Automation().BlackHoleUpdate.Add({&listener, &Listener::Hear});
    engine::GameObject& hole = *engine.scene().Find("BlackHole");
    for (Case c : {Case{2, true}, Case{1, false}, Case{3, true}, Case{0, false}}) {
        PlayerData::SetFlag("AutoBlackHole", c.value);
        EXPECT_EQ(Automation().IsBlackHoleOpen, c.open) << c.value;
        EXPECT_EQ(AutomationManager::BlackHoleOpen(), c.open) << c.value;
        EXPECT_EQ(hole.activeSelf(), c.open) << c.value;
    }
    EXPECT_EQ(told, (std::vector<bool>{true, false, true, false}));
    Automation().BlackHoleUpdate.Remove({&listener, &Listener::Hear});
}

// The shipped catalogue and layout: the Sun group is the first store list of the Sun screen's shop, found
// though that screen is hidden.
class ShippedAutomationTest : public ::testing::Test, protected game::testing::HeadlessGame {
protected:
    ShippedAutomationTest()
        : HeadlessGame(std::move(LoadCatalogue(IDLEFARM_DATA_DIR "/catalogue.json").catalogue), 1.0f / 60.0f,
                       {.scheduler = {.deterministic = true}}) {
        assets.interface = LoadInterface(IDLEFARM_DATA_DIR "/interface.json", *catalogue).layout;
        Start();
    }
};

TEST_F(ShippedAutomationTest, TheSunGroupIsTheFirstListOfTheSunShop) {
    engine.Run(groupsBuilt);
    AutomationManager& automation = *AutomationManager::instance();
    engine::GameObject* sunScreen = engine.scene().Find("Canvas/SafeAreaPanel/---Store---/SunScreen");
    ASSERT_TRUE(sunScreen);
    EXPECT_FALSE(sunScreen->activeInHierarchy());
    auto* shop = sunScreen->FindChild("Scroll/CoinShop")->GetComponent<ShopUI>();
    const auto* sunTab = shop->defaultTab->GetComponent<CoinStoreTab>();
    ASSERT_EQ(sunTab->number, 0);
    ASSERT_EQ(automation.sunStoreIdLists, std::vector<std::vector<std::string>>{sunTab->idList});
    ASSERT_TRUE(shop->GetAllSlot(0));
    EXPECT_EQ(automation.stores[AutomationManager::sunGroup], *shop->GetAllSlot(0));
    EXPECT_EQ(automation.unlocks.size(), 8);
    EXPECT_EQ(automation.unlocks[2].id, "AutoRed");
}

}  // namespace
