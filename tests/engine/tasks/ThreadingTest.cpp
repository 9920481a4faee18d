#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "FrameDriver.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"

namespace engine {
namespace {

using testing::FrameDriver;

TEST(Threading, AHopToAWorkerAndBackRunsEachHalfOnItsThread) {
    FrameDriver loop;
    std::thread::id main = std::this_thread::get_id();
    std::thread::id onWorker;
    std::thread::id back;
    auto hop = [&]() -> Task<> {
        co_await SwitchToWorker();
        onWorker = std::this_thread::get_id();
        co_await SwitchToMainLoop();
        back = std::this_thread::get_id();
    };
    Task<> running = hop();
    while (!running.IsDone()) loop.Frame();
    EXPECT_NE(onWorker, main);
    EXPECT_EQ(back, main);
}

TEST(Threading, AFrameWaitMadeOnAWorkerResumesOnTheMainLoop) {
    FrameDriver loop;
    std::thread::id resumedOn;
    auto waiter = [&]() -> Task<> {
        co_await SwitchToWorker();
        co_await NextFrame();
        resumedOn = std::this_thread::get_id();
    };
    Task<> running = waiter();
    while (!running.IsDone()) loop.Frame();
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

// The worker holds its end until the awaiter is suspended on it; a task that has already ended would hand its
// result to the calling thread instead.
TEST(Threading, AwaitingATaskThatEndsOnAWorkerGoesOnThere) {
    FrameDriver loop;
    std::atomic<bool> awaited{false};
    auto onWorker = [&]() -> Task<std::thread::id> {
        co_await SwitchToWorker();
        while (!awaited) std::this_thread::yield();
        co_return std::this_thread::get_id();
    };
    std::thread::id finishedOn;
    std::thread::id continuedOn;
    auto awaiter = [&]() -> Task<> {
        finishedOn = co_await onWorker();
        continuedOn = std::this_thread::get_id();
    };
    Task<> running = awaiter();
    awaited = true;
    while (!running.IsDone()) loop.Frame();
    EXPECT_NE(finishedOn, std::this_thread::get_id());
    EXPECT_EQ(continuedOn, finishedOn);
}

// A task that has already ended on the main loop when a worker awaits it: the worker's code after the await
// is main-loop code, so it goes on there.
TEST(Threading, AWorkerAwaitingATaskThatEndedOnTheMainLoopGoesOnThere) {
    FrameDriver loop;
    std::atomic<bool> done{false};
    std::thread::id continuedOn;
    auto endsOnMain = []() -> Task<int> {
        co_await SwitchToMainLoop();
        co_return 7;
    };
    auto awaiter = [&]() -> Task<> {
        co_await SwitchToWorker();
        Task<int> ended = endsOnMain();
        while (!ended.IsDone()) std::this_thread::yield();
        EXPECT_EQ(co_await std::move(ended), 7);
        continuedOn = std::this_thread::get_id();
        done = true;
    };
    Task<> running = awaiter();
    for (int frame = 0; frame < 100000 && !done; ++frame) loop.Frame();
    EXPECT_EQ(continuedOn, std::this_thread::get_id());
}

// Many tasks that cross threads while their Task objects are dropped or awaited from both sides: every one
// ends exactly once, and none is lost.
TEST(Threading, ThousandsOfTasksCrossingThreadsAllFinishExactlyOnce) {
    FrameDriver loop{{.workerThreads = 4}};
    std::atomic<int> finished{0};
    auto work = [&](int i) -> Task<int> {
        co_await SwitchToWorker();
        if (i % 3 == 0) co_await SwitchToMainLoop();
        co_return i;
    };
    std::atomic<long long> sum{0};
    auto consumer = [&](int i) -> Task<> {
        sum += co_await work(i);
        co_await SwitchToWorker();
        ++finished;
    };
    constexpr int count = 5000;
    for (int i = 0; i < count; ++i) consumer(i).Forget();
    for (int frame = 0; frame < 100000 && finished.load() < count; ++frame) {
        loop.Frame();
        loop.scheduler.Workers().WaitIdle();
    }
    EXPECT_EQ(finished.load(), count);
    EXPECT_EQ(sum.load(), static_cast<long long>(count) * (count - 1) / 2);
}

TEST(Threading, TheDeterministicBarrierLetsAFrameSeeEveryWorkerResultPostedBeforeIt) {
    FrameDriver loop{{.deterministic = true}};
    std::vector<int> arrived;
    for (int i = 0; i < 200; ++i) {
        loop.scheduler.Workers().Post(
            [&, i] { loop.scheduler.Post([&arrived, i] { arrived.push_back(i); }); });
    }
    loop.Frame();
    ASSERT_EQ(arrived.size(), 200u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(arrived[i], i);
}

}  // namespace
}  // namespace engine
