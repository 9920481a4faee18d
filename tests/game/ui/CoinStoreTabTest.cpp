/*
 * Checks the currency tabs of the coin shop: their tints, the sounds they play and the rows they
 * bring up. Each currency gets one store with an id of its own, so the row ids tell which tab's
 * list is open. Clicks go through the interface, and the shop's currentTab confirms the selection.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopTest.h"
#include "engine/ui/Interface.h"
#include "game/ui/InterfaceShared.h"

namespace {

const engine::Color silhouette{0, 0, 0, 100 / 255.0f};

// Red and Diamond are unlocked from the start; Green unlocks in the test, Earth stays locked.
class CoinStoreTabTest : public game::testing::ShopTest {
protected:
    // The stores are added before the game starts, so they are already there when it does.
    CoinStoreTabTest() {
        AddStore("Silo", 99999);
        AddStore("GreenFence", 99999, CoinType::Green);
        AddStore("Gem", 99999, CoinType::Diamond);
        AddStore("EarthPlow", 99999, CoinType::Earth);
        StartGame();
    }

    // The order fixes the indices used with TabOf: 0 is Red, 1 Green, 2 Diamond and 3 Earth.
    void OpenFourTabs() {
        OpenShop({{CoinType::Red, {"Silo"}},
                  {CoinType::Green, {"GreenFence"}},
                  {CoinType::Diamond, {"Gem"}},
                  {CoinType::Earth, {"EarthPlow"}}});
    }

    static void ExpectTint(const CoinStoreTab& tab, engine::Color color, const char* when) {
        EXPECT_EQ(tab.image->color, color) << tab.gameObject().name() << " " << when;
        EXPECT_EQ(tab.icon->color, color) << tab.gameObject().name() << " " << when;
    }
};

TEST_F(CoinStoreTabTest, ATabShowsItsCurrencysIconDarkWhileTheCurrencyIsLocked) {
    OpenFourTabs();
    EXPECT_EQ(TabOf(3).icon->spriteName, "coin_Earth");
    EXPECT_EQ(TabOf(3).icon->color, silhouette);
    EXPECT_EQ(TabOf(1).icon->color, silhouette);
    // No frame follows, so the tab must change its tint within this call.
    CoinOf(CoinType::Green).ChangeUnlock(true);
    ExpectTint(TabOf(1), InterfaceShared::defaultGrey, "once unlocked");
    EXPECT_EQ(CoinOf(CoinType::Green).OnUpdateUnlock.Count(), 0) << "an unlocked tab stops listening";
}

TEST_F(CoinStoreTabTest, TheSelectedTabTurnsWhiteButDiamondKeepsItsColoursAndTheLeftTabTurnsDefaultGrey) {
    OpenFourTabs();
    CoinOf(CoinType::Green).ChangeUnlock(true);
    ExpectTint(TabOf(0), InterfaceShared::white, "selected by default");
    EXPECT_EQ(RowIds(), std::vector<std::string>{"Silo"});

    ASSERT_TRUE(engine::Interface::Click(TabOf(1).gameObject()).clicked());
    ExpectTint(TabOf(1), InterfaceShared::white, "selected");
    ExpectTint(TabOf(0), InterfaceShared::defaultGrey, "left");
    EXPECT_EQ(Heard(), std::vector<std::string>{"Tap"});
    EXPECT_EQ(RowIds(), std::vector<std::string>{"GreenFence"});

    ASSERT_TRUE(engine::Interface::Click(TabOf(2).gameObject()).clicked());
    ExpectTint(TabOf(1), InterfaceShared::defaultGrey, "left");
    // The tint cannot show that Diamond was selected, so the rows and currentTab prove it below.
    ExpectTint(TabOf(2), InterfaceShared::defaultGrey, "selected, the Diamond tab keeps the colours it had");
    EXPECT_EQ(RowIds(), std::vector<std::string>{"Gem"});
    EXPECT_EQ(shop->currentTab, &TabOf(2));
}

TEST_F(CoinStoreTabTest, ALockedCurrencysTabOnlyPlaysTheRefusalSound) {
    OpenFourTabs();
    // The click does reach the locked tab; the refusal lies in what stays the same: the current
    // tab, its rows and the dark icon.
    ASSERT_TRUE(engine::Interface::Click(TabOf(3).gameObject()).clicked());
    EXPECT_EQ(Heard(), std::vector<std::string>{"Refusal"});
    EXPECT_EQ(shop->currentTab, &TabOf(0));
    EXPECT_EQ(RowIds(), std::vector<std::string>{"Silo"});
    EXPECT_EQ(TabOf(3).icon->color, silhouette);
}

}  // namespace
