/*
 * Checks which thread or executor a task continues on when it hops between the main loop and the
 * workers, and that no task is lost on the way. The thread running the test plays the main loop by
 * calling Frame, and Scheduler::WaitIdle lets the workers catch up between frames. A parameterised
 * test covers the combinations of awaiter, finishing executor and timing, and the last tests add
 * load and the deterministic mode.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <ostream>
#include <string>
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
    // The second hop can finish only inside a Frame call, which this thread makes.
    EXPECT_EQ(back, main);
}

TEST(Threading, AFrameWaitMadeOnAWorkerResumesOnTheMainLoop) {
    FrameDriver loop;
    std::thread::id resumedOn;
    auto waiter = [&]() -> Task<> {
        co_await SwitchToWorker();
        // The wait is requested on a worker, but frame waits are resumed by Frame, so the body
        // changes thread here without an explicit hop.
        co_await NextFrame();
        resumedOn = std::this_thread::get_id();
    };
    Task<> running = waiter();
    while (!running.IsDone()) loop.Frame();
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

// How a task is awaited: from which executor, where the task ends, and whether it has ended before the
// awaiter arrives. Code after the await runs where the task ended, in every case.
struct ContinuationCase {
    const char* name;
    Executor awaiterOn;
    Executor taskEndsOn;
    bool endsBeforeTheAwait;

    // GoogleTest finds this by argument lookup and prints the case's name in place of its raw
    // bytes.
    friend void PrintTo(const ContinuationCase& example, std::ostream* out) { *out << example.name; }
};

class Continuation : public ::testing::TestWithParam<ContinuationCase> {};

// Holds at the gate (a condition of the main loop), then ends on `executor`.
Task<> EndsOnAfterTheGate(Executor executor, const bool& gateOpen) {
    // The condition is tested during a frame even when the gate is already open, so the task needs
    // at least one frame. The flag is held by reference and must outlive the task.
    co_await WaitUntil([&gateOpen] { return gateOpen; });
    // The gate resumes on the main loop, so only an ending on a worker needs a hop.
    if (executor == Executor::Workers) co_await SwitchToWorker();
}

TEST_P(Continuation, CodeAfterTheAwaitRunsOnTheExecutorThatFinishedTheTask) {
    const ContinuationCase& example = GetParam();
    FrameDriver loop;
    // The frame opens the gate and may post a hop to a worker; WaitIdle then lets that job finish
    // before the task is looked at again.
    auto settle = [&] {
        loop.Frame();
        loop.scheduler.WaitIdle();
    };
    bool gateOpen = example.endsBeforeTheAwait;
    Task<> task = EndsOnAfterTheGate(example.taskEndsOn, gateOpen);
    if (example.endsBeforeTheAwait) {
        // The limit of 10 rounds turns a task that never ends into a failed assertion instead of
        // an endless loop.
        for (int frame = 0; frame < 10 && !task.IsDone(); ++frame) settle();
        ASSERT_TRUE(task.IsDone());
    }
    // Both are atomic because the awaiter may write them on a worker while this thread reads them.
    std::atomic<bool> arrived{false};
    std::atomic<Executor> continuedOn{Executor::Elsewhere};
    auto awaiter = [&]() -> Task<> {
        if (example.awaiterOn == Executor::Workers) co_await SwitchToWorker();
        arrived = true;
        co_await std::move(task);
        continuedOn = detail::CurrentExecutor();
    };
    Task<> running = awaiter();
    // No frame runs here, so a closed gate stays closed while an awaiter that hops to a worker
    // gets as far as the await.
    loop.scheduler.WaitIdle();
    ASSERT_TRUE(arrived);
    EXPECT_EQ(task.IsDone(), example.endsBeforeTheAwait);
    // A plain bool is enough: it is set on this thread, and the condition reads it on this thread
    // during a frame.
    gateOpen = true;
    for (int frame = 0; frame < 10 && !running.IsDone(); ++frame) settle();
    ASSERT_TRUE(running.IsDone());
    EXPECT_EQ(continuedOn.load(), example.taskEndsOn);
}

// Two awaiter executors, two finishing executors and two timings give 8 cases. The names become
// parts of test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Threading, Continuation,
    ::testing::Values(
        ContinuationCase{"MainAwaitsWorkerStillRunning", Executor::MainLoop, Executor::Workers, false},
        ContinuationCase{"MainAwaitsWorkerEnded", Executor::MainLoop, Executor::Workers, true},
        ContinuationCase{"WorkerAwaitsMainStillRunning", Executor::Workers, Executor::MainLoop, false},
        ContinuationCase{"WorkerAwaitsMainEnded", Executor::Workers, Executor::MainLoop, true},
        ContinuationCase{"MainAwaitsMainStillRunning", Executor::MainLoop, Executor::MainLoop, false},
        ContinuationCase{"MainAwaitsMainEnded", Executor::MainLoop, Executor::MainLoop, true},
        ContinuationCase{"WorkerAwaitsWorkerStillRunning", Executor::Workers, Executor::Workers, false},
        ContinuationCase{"WorkerAwaitsWorkerEnded", Executor::Workers, Executor::Workers, true}),
    [](const ::testing::TestParamInfo<ContinuationCase>& info) { return std::string(info.param.name); });

// Many tasks that cross threads while their Task objects are dropped or awaited from both sides: every one
// ends exactly once, and none is lost.
TEST(Threading, ThousandsOfTasksCrossingThreadsAllFinishExactlyOnce) {
    FrameDriver loop{{.workerThreads = 4}};
    std::atomic<int> finished{0};
    auto work = [&](int i) -> Task<int> {
        co_await SwitchToWorker();
        // Every third task (0, 3, 6 and so on) ends on the main loop and the others on a worker,
        // so the consumers resume from both sides.
        if (i % 3 == 0) co_await SwitchToMainLoop();
        co_return i;
    };
    std::atomic<long long> sum{0};
    // The forgotten coroutines use this closure and the one in work, so both must stay alive until
    // finished reaches count.
    auto consumer = [&](int i) -> Task<> {
        sum += co_await work(i);
        co_await SwitchToWorker();
        ++finished;
    };
    constexpr int count = 5000;
    for (int i = 0; i < count; ++i) consumer(i).Forget();
    for (int frame = 0; frame < 100000 && finished.load() < count; ++frame) {
        loop.Frame();
        loop.scheduler.WaitIdle();
    }
    EXPECT_EQ(finished.load(), count);
    // The numbers 0 to 4999 add up to 5000 * 4999 / 2 = 12497500, so a wrong or repeated result
    // shows even when the count is right.
    EXPECT_EQ(sum.load(), static_cast<long long>(count) * (count - 1) / 2);
}

TEST(Threading, TheDeterministicBarrierLetsAFrameSeeEveryWorkerResultPostedBeforeIt) {
    FrameDriver loop{{.deterministic = true}};
    std::vector<int> arrived;
    for (int i = 0; i < 200; ++i) {
        // Each job runs on a worker and posts a second one back to the main loop; i is copied at
        // both steps because the loop moves on.
        loop.scheduler.Workers().Post(
            [&, i] { loop.scheduler.Post([&arrived, i] { arrived.push_back(i); }); });
    }
    // A single frame must wait for all 200 worker jobs and then run what they posted, in the order
    // it was posted.
    loop.Frame();
    ASSERT_EQ(arrived.size(), 200u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(arrived[i], i);
}

}  // namespace
}  // namespace engine
