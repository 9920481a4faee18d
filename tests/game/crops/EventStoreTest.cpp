/*
 * Checks when an event store runs its `purchased` action: a one-level purchase runs it, buying up
 * to the maximum does not. The counter bound to the action is compared after each step.
 */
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
    EventStoreTest() : red(AddCoin(CoinType::Red)) {
        red.Load("0", true);
        ActionRegistry::Bind("GetDiamond", [this](const ActionCall::Argument&) { ++purchases; });
        store.id = "InterestEvent";
        store.coinType = CoinType::Red;
        store.costRule = CostRule::Growing(10, 0);
        store.maxLevel = 10;
        store.modType = ModStore::ModType::Event;
        store.purchased = {{"GetDiamond", std::int64_t{5}}};
        store.Load(0, false);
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
