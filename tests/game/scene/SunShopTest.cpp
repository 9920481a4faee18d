#include "game/scene/SunShop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "TestCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/economy/Coin.h"
#include "game/ui/CoinStoreTab.h"
#include "game/ui/ShopUI.h"

namespace {

using engine::GameObject;
using IdLists = std::vector<std::vector<std::string>>;

// Shops built by hand, without the game: only the tabs and their currencies matter here.
class SunShopTest : public ::testing::Test, protected game::testing::HeadlessGame {
protected:
    SunShopTest() : HeadlessGame(game::testing::MakeTestCatalogue(), 1.0f / 60.0f, {}) {
        for (CoinType type : {CoinType::Sun, CoinType::Red}) {
            CoinDef& def = *coinDefs.emplace_back(std::make_unique<CoinDef>());
            def.type = type;
            coins.push_back(std::make_unique<Coin>(def));
        }
    }

    struct TabSpec {
        int number;
        std::vector<std::string> idList;
    };

    // A shop whose default tab, its first, is of the currency.
    void AddShop(GameObject& parent, CoinType currency, const std::vector<TabSpec>& tabs) {
        engine::Scene& scene = engine.scene();
        GameObject& object = scene.CreateObject("Shop", &parent);
        auto& shop = object.AddComponent<ShopUI>();
        shop.tabParent = &scene.CreateObject("Tabs", &object);
        scene.CreateObject("NoTab", shop.tabParent);
        for (const TabSpec& spec : tabs) {
            auto& tab = scene.CreateObject("Tab", shop.tabParent).AddComponent<CoinStoreTab>();
            tab.number = spec.number;
            tab.idList = spec.idList;
            tab.coin = currency == CoinType::Sun ? coins[0].get() : coins[1].get();
        }
        shop.defaultTab = &shop.tabParent->GetChild(1);
    }

    std::vector<std::unique_ptr<CoinDef>> coinDefs;
    std::vector<std::unique_ptr<Coin>> coins;  // Sun, Red
};

// The Red shop comes first and has a tab numbered 0 too; the Sun shop is found though its screen is hidden,
// and its tabs numbered 0 keep their order.
TEST_F(SunShopTest, TheListsAreTheSunShopsTabsNumberedZeroInTheirOrder) {
    GameObject& canvas = engine.scene().CreateObject("Canvas");
    AddShop(canvas, CoinType::Red, {{0, {"Carrot"}}});
    GameObject& screen = engine.scene().CreateObject("SunScreen", &canvas);
    screen.SetActive(false);
    AddShop(screen, CoinType::Sun, {{0, {"AutoRed", "AutoGreen"}}, {1, {"Other"}}, {0, {"SunModReward"}}});
    EXPECT_EQ(SunShopFirstIdLists(engine.scene()), (IdLists{{"AutoRed", "AutoGreen"}, {"SunModReward"}}));
}

TEST_F(SunShopTest, WithoutASunShopThereAreNoLists) {
    AddShop(engine.scene().CreateObject("Canvas"), CoinType::Red, {{0, {"Carrot"}}});
    EXPECT_TRUE(SunShopFirstIdLists(engine.scene()).empty());
}

}  // namespace
