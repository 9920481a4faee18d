#include <gtest/gtest.h>

#include <optional>

#include "GameTest.h"
#include "game/core/ActionRegistry.h"
#include "game/crops/EventStore.h"

namespace {

// An event store bought from its row, with an action that counts how often `purchased` ran (the binding ends
// with the fixture's game context).
class EventStoreTest : public game::testing::GameTest {
protected:
    EventStoreTest() : red(AddCoin(CoinType::Red)), store(definitions.Keep(InterestEvent())) {
        red.Load("0", true);
        ActionRegistry::Bind("GetDiamond", [this](const ActionCall::Argument&) { ++purchases; });
        store.Load(0, false);
    }

    static EventStoreDef InterestEvent() {
        EventStoreDef def;
        def.id = "InterestEvent";
        def.coinType = CoinType::Red;
        def.costRule = CostRule::Growing(10, 0);
        def.maxLevel = 10;
        def.modType = ModStore::ModType::Event;
        def.purchased = {{"GetDiamond", std::int64_t{5}}};
        return def;
    }

    Coin& red;
    EventStore store;
    int purchases = 0;
};

TEST_F(EventStoreTest, EverySingleLevelPurchaseRunsPurchasedButLevelUpAllDoesNot) {
    Give(red, 100);
    ASSERT_TRUE(store.IsAbleToLevelUp(true));
    EXPECT_EQ(purchases, 1);
    ASSERT_TRUE(store.IsAbleToLevelUp(true));
    EXPECT_EQ(purchases, 2);
    std::optional<bool> bought;
    // The lambda captures nothing and takes its references as parameters, since the closure dies
    // with this statement while the coroutine may still be suspended. `bought` stays empty until
    // the task ends, so an unfinished task also fails the test.
    [](EventStore& store, std::optional<bool>& bought)
        -> engine::Task<> { bought = co_await store.LevelUpToMax(); }(store, bought).Forget();
    Frames(12);
    EXPECT_EQ(bought, true);
    EXPECT_EQ(store.Level(), 10);
    EXPECT_EQ(purchases, 2);
}

}  // namespace
