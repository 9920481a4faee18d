#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/context/TypedSlots.h"

namespace engine {
namespace {

struct TestSlots;

// Each value writes its name into a shared record when it goes.
std::vector<std::string>* ended = nullptr;
template <int N>
struct Ending {
    ~Ending() {
        if (ended) ended->push_back("state " + std::to_string(N));
    }
};

TEST(TypedSlots, EachTypeHasOneValueAndTheLaterTypesGoFirst) {
    std::vector<std::string> record;
    ended = &record;
    {
        TypedSlots<TestSlots, 8> slots;
        slots.Get<Ending<1>>();
        slots.Get<Ending<2>>();
        slots.Get<int>() = 7;
        EXPECT_EQ(slots.Get<int>(), 7);
        EXPECT_EQ(&slots.Get<Ending<1>>(), &slots.Get<Ending<1>>());
    }
    ended = nullptr;
    EXPECT_EQ(record, (std::vector<std::string>{"state 2", "state 1"}));
}

// Threads that ask for a new slot together all get the one value that was kept.
TEST(TypedSlots, ThreadsAskingTogetherShareOneValue) {
    for (int round = 0; round < 50; ++round) {
        TypedSlots<TestSlots, 8> slots;
        std::atomic<bool> go{false};
        std::vector<std::atomic<int>*> seen(8, nullptr);
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            threads.emplace_back([&, i] {
                while (!go) std::this_thread::yield();
                std::atomic<int>& value = slots.Get<std::atomic<int>>();
                ++value;
                seen[i] = &value;
            });
        }
        go = true;
        for (std::thread& thread : threads) thread.join();
        for (std::atomic<int>* value : seen) EXPECT_EQ(value, seen[0]);
        EXPECT_EQ(seen[0]->load(), 8);
    }
}

}  // namespace
}  // namespace engine
