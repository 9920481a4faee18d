#include <gtest/gtest.h>

#include <string>

#include "HudSceneTest.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/RunRecords.h"
#include "game/save/PlayerData.h"
#include "game/ui/NextGoal.h"

namespace {

using game::testing::HudSceneTest;

// The test catalogue's Green unlock (500 Red) beside two more: Yellow (300 Green), on sale once Green is
// bought, and Purple (5 Earth), the cheapest of all but in a coin that stays locked.
class NextGoalTest : public HudSceneTest {
protected:
    void SetUp() override {
        catalogue->gameData.shops[0].name = "Green coins";
        AddUnlock("YellowCoinUnlock", "Yellow coins", CoinType::Green, 300, "GreenCoinUnlock");
        AddUnlock("PurpleCoinUnlock", "Purple coins", CoinType::Earth, 5, "");
        HudSceneTest::SetUp();
        goal = &AddGoal();
        Frames(2);
    }

    void AddUnlock(const char* id, const char* name, CoinType coin, std::int64_t cost, const char* after) {
        StoreDef& store = catalogue->gameData.shops.emplace_back();
        store.id = id;
        store.name = name;
        store.coinType = coin;
        store.costRule = CostRule::Growing(cost, 0.0f);
        store.maxLevel = 1;
        store.unlockFlagID = after;
        store.unlockFlagScore = 1;
    }

    // The goal line as designers lay it out: "Panel" with "Text" and "Bar/Fill".
    NextGoal& AddGoal() {
        engine::GameObject& root = Child(*canvas, "NextGoal", {0, 0.1f}, {1, 0.15f});
        engine::GameObject& panel = Child(root, "Panel", {0, 0}, {1, 1});
        Child(panel, "Text", {0, 0.5f}, {1, 1}).AddComponent<engine::Text>();
        Child(Child(panel, "Bar", {0, 0}, {1, 0.5f}), "Fill", {0, 0}, {0, 1});
        return root.AddComponent<NextGoal>();
    }

    static Store& StoreOf(const std::string& id) {
        for (Store* store : RunRecords::Current().ShopStores()) {
            if (store->def.id == id) return *store;
        }
        throw std::runtime_error("no store " + id);
    }

    std::string Line() const { return goal->panel->activeSelf() ? goal->text->text : "<hidden>"; }
    float Progress() const { return goal->fill->anchorMax().x; }

    NextGoal* goal = nullptr;
};

TEST_F(NextGoalTest, TheGoalIsTheCheapestUnlockOnSaleInAnOpenCoinAndFollowsItsCoin) {
    EXPECT_EQ(Line(), "Green coins: 500 Red") << "Yellow is not on sale yet, Purple costs a locked coin";
    Coin& red = *RunRecords::Current().FindCoin(CoinType::Red);
    for (const auto& [held, progress] :
         {std::pair{250, 0.5f}, std::pair{0, 0.0f}, std::pair{500, 1.0f}, std::pair{5000, 1.0f}}) {
        red.ChangeAmount(held);
        EXPECT_FLOAT_EQ(Progress(), progress) << held;
    }

    PlayerData::SetFlag("EarthCoinUnlocker", 1);
    GameManager::UIUpdate().Invoke();
    EXPECT_EQ(Line(), "Purple coins: 5 Earth") << "open now, and cheaper than Green, though listed after it";
}

TEST_F(NextGoalTest, ABoughtGoalGivesWayToTheNextAndTheLineHidesWhenNoneIsLeft) {
    ASSERT_TRUE(StoreOf("GreenCoinUnlock").IsAbleToLevelUp(true));
    Frames(2);
    EXPECT_EQ(Line(), "Yellow coins: 300 Green");
    EXPECT_FLOAT_EQ(Progress(), 0.0f) << "no Green held yet";

    Coin& green = *RunRecords::Current().FindCoin(CoinType::Green);
    green.ChangeAmount(300);
    ASSERT_TRUE(StoreOf("YellowCoinUnlock").IsAbleToLevelUp(true));
    Frames(2);
    EXPECT_EQ(Line(), "<hidden>") << "Purple's coin is still locked";
}

}  // namespace
