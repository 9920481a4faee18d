#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/tasks/GuardedCache.h"

namespace engine {
namespace {

// The interleaving that a sale on a worker and a purchase on the main loop can produce, played in order: the
// inputs change and the cache is emptied while a computation from the old inputs is under way.
TEST(GuardedCache, AValueComputedAcrossAnEmptyingIsNotKept) {
    GuardedCache<int> cache;
    int level = 1;
    const int seen = cache.Get([&] {
        const int read = level;
        level = 2;
        cache.Empty();
        return read;
    });
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(cache.Get([&] { return level; }), 2);
}

TEST(GuardedCache, AValueIsComputedOnceUntilEmptied) {
    GuardedCache<int> cache;
    int computations = 0;
    auto compute = [&] { return ++computations; };
    EXPECT_EQ(cache.Get(compute), 1);
    EXPECT_EQ(cache.Get(compute), 1);
    cache.Empty();
    EXPECT_EQ(cache.Get(compute), 2);
}

// Readers on several threads while another empties it: under ThreadSanitizer this shows the locking, and the
// last value read after the last change is the last input.
TEST(GuardedCache, ReadersOnThreadsAndAnEmptierNeverLeaveAStaleValue) {
    GuardedCache<int> cache;
    std::atomic<int> input{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> readers;
    for (int i = 0; i < 4; ++i) {
        readers.emplace_back([&] {
            while (!stop) (void)cache.Get([&] { return input.load(); });
        });
    }
    for (int change = 1; change <= 2000; ++change) {
        input = change;
        cache.Empty();
    }
    stop = true;
    for (auto& reader : readers) reader.join();
    EXPECT_EQ(cache.Get([&] { return input.load(); }), 2000);
}

}  // namespace
}  // namespace engine
