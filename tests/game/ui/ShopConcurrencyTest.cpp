#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

#include "ShopTest.h"
#include "game/ui/RefreshMark.h"

namespace {

constexpr int threads = 8;
constexpr int rounds = 200;

TEST(RefreshMarkTest, OfManyThreadsTakingTheFreeMarkAtOnceExactlyOneGetsIt) {
    for (int round = 0; round < rounds; ++round) {
        RefreshMark mark;
        std::atomic<int> taken{0};
        std::latch start(threads);
        std::vector<std::jthread> takers;
        for (int i = 0; i < threads; ++i) {
            takers.emplace_back([&] {
                // Holds the threads until all eight have arrived, so that they race for the mark.
                // The latch count has to equal the number of threads, or they would wait forever.
                start.arrive_and_wait();
                if (mark.TryTake()) ++taken;
            });
        }
        // Destroying the jthreads joins them, so the count is final when it is read.
        takers.clear();
        ASSERT_EQ(taken.load(), 1) << "round " << round;
    }
}

TEST(RefreshMarkTest, OnlyTheTicketThatHoldsTheMarkFreesIt) {
    RefreshMark mark;
    const RefreshMark::Ticket overtaken = *mark.TryTake();
    const RefreshMark::Ticket forced = mark.Take();
    // A stale release must change nothing, or a refresh that was overtaken would free the mark
    // under the forced one.
    mark.Release(overtaken);
    EXPECT_TRUE(mark.IsHeld());
    EXPECT_FALSE(mark.TryTake());
    mark.Release(forced);
    EXPECT_FALSE(mark.IsHeld());
}

// The shop on four free-running workers: the worker part of its badge refreshes runs while the main loop
// plays frames, rebuilds, and destroys the shop.
class ShopConcurrency : public game::testing::ShopTest {
protected:
    ShopConcurrency() : ShopTest({.workerThreads = 4}) {
        // Stores go into the catalogue before the game starts. S1 is added last, which makes it
        // the one First() returns.
        AddStore("S2", 99999);
        AddStore("S1", 99999);
        StartGame();
    }

    Store& First() { return *RunRecords::Current().shops.back(); }

    void FireRefreshes(bool forced) {
        // Forget lets the refreshes run on without anyone awaiting them, so they overlap with each
        // other and with the frames.
        for (int i = 0; i < threads; ++i) shop->NotificationUpdate(false).Forget();
        shop->NotificationUpdate(forced).Forget();
    }
    // Every worker part has run and its main-loop part with it.
    void Settle() {
        // The order matters: the workers must finish first, so that the frame can run the
        // main-loop parts they hand over.
        engine.scheduler().WaitIdle();
        Frames(1);
    }
};

TEST_F(ShopConcurrency, BurstsOfRefreshesLeaveTheBadgeAsTheLastForcedOneFoundIt) {
    OpenShop({{CoinType::Red, {"S1", "S2"}}});
    Store& store = First();
    for (int round = 0; round < rounds; ++round) {
        store.SetIsNew(round % 2 == 0);
        FireRefreshes(round % 5 == 0);
        if (round % 20 == 0) GameManager::UIUpdate().Invoke();
        Frames(1);
    }
    // Both values are tried, so whatever state the bursts left, at least one of them needs a real
    // change of the badge.
    for (bool isNew : {true, false}) {
        store.SetIsNew(isNew);
        shop->NotificationUpdate(true).Forget();
        Settle();
        EXPECT_EQ(badge->enabled(), isNew);
    }
}

TEST_F(ShopConcurrency, AShopDestroyedWhileItsRefreshesRunLeavesNothingBehind) {
    for (int round = 0; round < 50; ++round) {
        OpenShop({{CoinType::Red, {"S1", "S2"}}});
        First().SetIsNew(true);
        FireRefreshes(true);
        // Two parents up from the content is the root of the whole screen, destroyed while
        // refreshes may still be on the workers.
        engine::Destroy(*shop->gameObject().parent()->parent());
        Frames(1);
    }
    Settle();
    // Zero after 50 shops shows that each one removed its handler from the store, which outlives
    // them.
    EXPECT_EQ(First().OnUnlockUpdate2.Count(), 0);
}

}  // namespace
