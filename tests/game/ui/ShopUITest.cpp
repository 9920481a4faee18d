#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopTest.h"
#include "engine/core/Handle.h"
#include "engine/ui/Interface.h"
#include "game/crops/ModStore.h"
#include "game/crops/Upgrade.h"
#include "game/save/PlayerData.h"

namespace {

using engine::GameObject;

// Four stores always there, two that permits unlock, an upgrade group of the Carrot with two one-time
// upgrades, and stores of Green (unlocked in the tests) and Sun.
class ShopUITest : public game::testing::ShopTest {
protected:
    ShopUITest() {
        for (const char* id : {"S1", "S2", "S3", "S4"}) AddStore(id, 99999);
        for (auto [id, permit] : {std::pair{"Well", "WellPermit"}, std::pair{"Mill", "MillPermit"}}) {
            StoreDef& locked = AddStore(id, 99999);
            locked.unlockFlagID = permit;
            locked.unlockFlagScore = 1;
        }
        AddStore("GreenFence", 99999, CoinType::Green);
        AddStore("SunTemple", 99999, CoinType::Sun);
        AddCoin(CoinType::Sun);
        UpgradeDef& upgrade = catalogue->gameData.upgrades.emplace_back();
        upgrade.targetID = "Carrot";
        for (const char* id : {"CarrotUpgradeGiant", "CarrotUpgradeGold"}) {
            ModStoreDef& mod = upgrade.mods.emplace_back(
                game::testing::MakeModStore(id, ModStore::ModType::GiantChance, "Carrot"));
            mod.maxLevel = 1;
        }
        StartGame();
        CoinOf(CoinType::Green).ChangeUnlock(true);
    }

    Store& StoreOf(const std::string& id) {
        for (auto& store : RunRecords::Current().shops)
            if (store->def.id == id) return *store;
        for (auto& upgrade : RunRecords::Current().upgrades)
            for (auto& mod : upgrade->mods)
                if (mod->def.id == id) return *mod;
        throw std::runtime_error("no store " + id);
    }

    static void Unlock(const char* permit) { PlayerData::SetFlag(permit, 1); }
    float ContentBottom() const { return shop->rect->offsetMin().y; }
    engine::Vector2 ContentPosition() const { return shop->rect->anchoredPosition(); }
    std::vector<std::string> LiveChildren() const {
        std::vector<std::string> names;
        GameObject& content = shop->gameObject();
        for (int i = 0; i < content.childCount(); ++i)
            if (!content.GetChild(i).IsDestroyed()) names.push_back(content.GetChild(i).name());
        return names;
    }

    const TabSpec farm{CoinType::Red, {"S1", "S2", "S3", "S4", "Well", "Mill"}};
    const TabSpec green{CoinType::Green, {"GreenFence"}};
    const TabSpec upgrades{CoinType::Red, {"CarrotUpgrade"}};
};

// An id names a crop kind (its three stores, each with the row template of its kind), an upgrade group (the
// group whose target the id contains) or a store; an unknown id adds nothing.
TEST_F(ShopUITest, ATabsIdsResolveToCropStoresUpgradeGroupsAndStoresInOrder) {
    OpenShop({{CoinType::Red, {"Carrot", "S1", "CarrotUpgrade", "Missing"}}});
    const std::vector<std::string> ids = {"CarrotAmount", "CarrotChance",       "CarrotPrice",
                                          "S1",           "CarrotUpgradeGiant", "CarrotUpgradeGold"};
    ASSERT_NE(shop->GetAllSlot(0), nullptr);
    std::vector<std::string> resolved;
    for (Store* store : *shop->GetAllSlot(0)) resolved.push_back(store->def.id);
    EXPECT_EQ(resolved, ids);
    EXPECT_TRUE(shop->upgrader);
    EXPECT_EQ(RowIds(), ids);
    EXPECT_EQ(LiveChildren(),
              (std::vector<std::string>{"AmountRow(Clone)", "ChanceRow(Clone)", "PriceRow(Clone)",
                                        "Row(Clone)", "Row(Clone)", "Row(Clone)"}));
    for (int number = 1; number < 6; ++number) EXPECT_EQ(shop->GetAllSlot(number), nullptr) << number;
    EXPECT_EQ(shop->GetAllSlot(6), nullptr);
}

// Kept rows ("Perma") count as rows; each row past the fourth adds 180 units below the 20 of margin.
TEST_F(ShopUITest, TheContentReachesTwentyUnitsBelowItsParentAnd180MoreForEachRowPastFour) {
    BuildShop({farm});
    GameObject& kept = engine.scene().CreateObject("PermaHeader", &shop->gameObject());
    shop->OnUpdate();
    GameManager::UIUpdate().Invoke();
    EXPECT_EQ(LiveChildren().front(), "PermaHeader") << "kept";
    EXPECT_FLOAT_EQ(ContentBottom(), -200) << "five rows";
    EXPECT_FLOAT_EQ(shop->rect->offsetMax().y, 0);

    engine::Destroy(kept);
    Frames(rebuildPause);
    GameManager::UIUpdate().Invoke();
    EXPECT_FLOAT_EQ(ContentBottom(), -20) << "four rows";
    Frames(rebuildPause);
    Unlock("WellPermit");
    EXPECT_EQ(RowIds(), (std::vector<std::string>{"S1", "S2", "S3", "S4", "Well"})) << "an unlock rebuilds";
    EXPECT_FLOAT_EQ(ContentBottom(), -200);
}

TEST_F(ShopUITest, ARebuildHoldsOffTheNextForTenFramesAfterTheLatestOne) {
    OpenShop({farm, green});
    engine::Handle<GameObject> firstRow = Rows().front()->gameObject().GetHandle();
    Frames(rebuildPause - 1);
    GameManager::UIUpdate().Invoke();
    EXPECT_TRUE(firstRow) << "too soon";
    Frames(1);
    GameManager::UIUpdate().Invoke();
    EXPECT_FALSE(firstRow) << "rebuilt";

    Frames(5);
    ASSERT_TRUE(engine::Interface::Click(TabOf(1).gameObject()).clicked()) << "a tab switch always rebuilds";
    engine::Handle<GameObject> greenRow = Rows().front()->gameObject().GetHandle();
    Frames(rebuildPause - 1);
    GameManager::UIUpdate().Invoke();
    EXPECT_TRUE(greenRow) << "the earlier rebuild's pause does not end this one's";
    Frames(1);
    GameManager::UIUpdate().Invoke();
    EXPECT_FALSE(greenRow);
}

// A tab left scrolled and shown again after two more of its stores unlocked is 180 units further: the view
// stays on the rows it showed.
TEST_F(ShopUITest, ATabComingBackRestoresItsScrollPositionMovedByTheNewRows) {
    OpenShop({farm, green});
    Frames(rebuildPause);
    shop->rect->SetAnchoredPosition({0, 300});
    ASSERT_TRUE(engine::Interface::Click(TabOf(1).gameObject()).clicked());
    EXPECT_FLOAT_EQ(TabOf(0).pos->y, 300);
    Unlock("WellPermit");
    Unlock("MillPermit");
    Frames(rebuildPause);
    ASSERT_TRUE(engine::Interface::Click(TabOf(0).gameObject()).clicked());
    EXPECT_EQ(RowIds().size(), 6u);
    EXPECT_FLOAT_EQ(ContentPosition().x, 0);
    EXPECT_FLOAT_EQ(ContentPosition().y, 300 - 180);
    EXPECT_FALSE(TabOf(0).pos);
    EXPECT_EQ(TabOf(0).i, 6);

    Frames(rebuildPause);
    GameManager::UIUpdate().Invoke();
    EXPECT_FLOAT_EQ(ContentPosition().y, 120) << "a rebuild in place keeps the position";
}

TEST_F(ShopUITest, AnUpgraderShopNeverRestoresTheScrollPosition) {
    OpenShop({upgrades, green});
    Frames(rebuildPause);
    shop->rect->SetAnchoredPosition({0, 300});
    ASSERT_TRUE(engine::Interface::Click(TabOf(1).gameObject()).clicked());
    Frames(rebuildPause);
    ASSERT_TRUE(engine::Interface::Click(TabOf(0).gameObject()).clicked());
    EXPECT_FLOAT_EQ(shop->rect->offsetMax().y, 0) << "the content's top on its parent's top";
}

// Its next rebuild leaves a bought upgrade out; an upgrader shop rebuilds whenever the screen's tab says so.
TEST_F(ShopUITest, ABoughtUpgradeLeavesTheList) {
    OpenShop({upgrades});
    EXPECT_EQ(RowIds(), (std::vector<std::string>{"CarrotUpgradeGiant", "CarrotUpgradeGold"}));
    ASSERT_TRUE(engine::Interface::Click(ButtonOf(Row("CarrotUpgradeGiant"))).clicked());
    EXPECT_EQ(StoreOf("CarrotUpgradeGiant").Level(), 1);
    shop->OnUpdate();
    EXPECT_EQ(RowIds(), std::vector<std::string>{"CarrotUpgradeGold"});
}

// An active upgrader shop does not rebuild on an unlock; a plain one does.
TEST_F(ShopUITest, AnUnlockRebuildsAPlainShopButNotAnActiveUpgraderOne) {
    OpenShop({{CoinType::Red, {"Well", "CarrotUpgrade"}}});
    Frames(rebuildPause);
    Unlock("WellPermit");
    EXPECT_EQ(RowIds(), (std::vector<std::string>{"CarrotUpgradeGiant", "CarrotUpgradeGold"}));
    shop->OnUpdate();
    EXPECT_EQ(RowIds(), (std::vector<std::string>{"Well", "CarrotUpgradeGiant", "CarrotUpgradeGold"}));
}

TEST_F(ShopUITest, TheSunRowStandsAboveTheSunTabsStoresAndOnNoOtherTab) {
    BuildShop({farm, {CoinType::Sun, {"SunTemple"}}});
    shop->sun = engine::Template("SunRow", [](GameObject&) {});
    shop->OnUpdate();
    GameManager::UIUpdate().Invoke();
    EXPECT_EQ(LiveChildren().size(), 4u);
    ASSERT_TRUE(engine::Interface::Click(TabOf(1).gameObject()).clicked());
    EXPECT_EQ(LiveChildren(), (std::vector<std::string>{"SunRow(Clone)", "Row(Clone)"}));
    ASSERT_TRUE(engine::Interface::Click(TabOf(0).gameObject()).clicked());
    EXPECT_EQ(LiveChildren(), std::vector<std::string>(4, "Row(Clone)"));
}

TEST_F(ShopUITest, TheShopGoesBackToTheDefaultTabWhenTheSelectedCurrencyIsLocked) {
    OpenShop({farm, green});
    ASSERT_TRUE(engine::Interface::Click(TabOf(1).gameObject()).clicked());
    CoinOf(CoinType::Green).unlock = false;  // as after an ascension
    shop->OnUpdate();
    EXPECT_EQ(shop->currentTab, &TabOf(0));
    EXPECT_EQ(RowIds().size(), 4u);
}

// The rebuild marks the new store seen, and the forced refresh that follows every rebuild turns the badge
// off again.
TEST_F(ShopUITest, TheBadgeShowsANewStoreUntilARebuildHasShownIt) {
    BuildShop({farm});
    badge->SetEnabled(false);
    StoreOf("S2").SetIsNew(true);
    shop->OnUpdate();
    shop->NotificationUpdate(false).Forget();
    EXPECT_FALSE(badge->enabled()) << "the refresh starts on a worker";
    Frames(1);
    EXPECT_TRUE(badge->enabled());
    GameManager::UIUpdate().Invoke();
    EXPECT_FALSE(StoreOf("S2").IsNew());
    Frames(1);
    EXPECT_FALSE(badge->enabled());
}

// A refresh gives way to one in progress and to one that lit the badge; a forced one takes the mark over
// and scans by itself, and the refresh it overtook, ending its one-second wait, leaves the mark alone.
TEST_F(ShopUITest, AForcedBadgeRefreshTakesOverTheMarkFromARefreshInProgress) {
    OpenShop({farm});
    Frames(120);  // the rebuild's own refresh is over
    ASSERT_FALSE(shop->IsNotificationUpdating());
    shop->NotificationUpdate(false).Forget();
    Frames(1);
    EXPECT_FALSE(badge->enabled());
    ASSERT_TRUE(shop->IsNotificationUpdating()) << "held for a second after finding nothing";

    StoreOf("S3").SetIsNew(true);
    shop->NotificationUpdate(false).Forget();
    Frames(1);
    EXPECT_FALSE(badge->enabled()) << "gave way to the refresh in progress";
    shop->NotificationUpdate(true).Forget();
    Frames(1);
    EXPECT_TRUE(badge->enabled()) << "forced";

    Frames(70);  // the first refresh's second is over
    EXPECT_TRUE(shop->IsNotificationUpdating()) << "the forced refresh lit the badge and keeps the mark";
    StoreOf("S3").SetIsNew(false);
    shop->NotificationUpdate(false).Forget();
    Frames(1);
    EXPECT_TRUE(badge->enabled()) << "gave way to the refresh that lit the badge";
    shop->NotificationUpdate(true).Forget();
    Frames(1);
    EXPECT_FALSE(badge->enabled());
    Frames(70);
    EXPECT_FALSE(shop->IsNotificationUpdating());
}

TEST_F(ShopUITest, AShopWithoutABadgeNeverTakesTheMark) {
    OpenShop({farm});
    shop->notification = nullptr;
    shop->NotificationUpdate(true).Forget();
    Frames(120);
    shop->NotificationUpdate(true).Forget();
    Frames(1);
    EXPECT_FALSE(shop->IsNotificationUpdating());
}

// Each row's store is bought up to what the coins allow before the next one's turn: the first takes all.
TEST_F(ShopUITest, LevelUpAllBuysRowByRowThenRefreshesTheTexts) {
    OpenShop({farm});
    CoinOf(CoinType::Red).ChangeAmount(55);
    ASSERT_TRUE(engine::Interface::Click(*levelUpAll).clicked());
    EXPECT_EQ(Heard(), std::vector<std::string>{"Success"});
    Frames(30);
    EXPECT_EQ(StoreOf("S1").Level(), 5);
    EXPECT_EQ(StoreOf("S2").Level(), 0);
    EXPECT_EQ(CoinOf(CoinType::Red).Amount(), 5);
    EXPECT_EQ(Row("S1").buttonText->text, "Lv.5");
}

TEST_F(ShopUITest, LevelUpAllOnAHiddenShopDoesNothing) {
    OpenShop({farm});
    CoinOf(CoinType::Red).ChangeAmount(55);
    engine.scene().Find("Canvas/Shop(Clone)")->SetActive(false);
    shop->LevelUpAll();
    Frames(30);
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(StoreOf("S1").Level(), 0);
}

// Stores outlive the shop: neither a list replaced by a second subscription nor the shop's end may leave
// the shop's handler on them.
TEST_F(ShopUITest, TheShopLeavesNoHandlerOnItsStores) {
    BuildShop({farm});
    Store& first = StoreOf("S1");
    Store& second = StoreOf("S2");
    const int before = first.OnUnlockUpdate2.Count();
    shop->Subscribe(1, {"S1"});
    EXPECT_EQ(first.OnUnlockUpdate2.Count(), before + 1);
    shop->Subscribe(1, {"S2"});
    EXPECT_EQ(first.OnUnlockUpdate2.Count(), before);
    EXPECT_EQ(second.OnUnlockUpdate2.Count(), before + 1);
    engine::Destroy(shop->gameObject());
    Frames(1);
    EXPECT_EQ(second.OnUnlockUpdate2.Count(), before);
}

}  // namespace
