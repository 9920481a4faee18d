/*
 * Checks that a cancelled wait ends by throwing OperationCanceled into the waiting task, for each
 * kind of wait in one table. Observe turns the ending of a wait into a word that the tests
 * compare. Cancellation is tried in three ways: while the wait is pending, before it begins, and
 * through destruction of the scheduler.
 */
#include <gtest/gtest.h>

#include <functional>
#include <latch>
#include <string>

#include "FrameDriver.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"

namespace engine {
namespace {

using testing::FrameDriver;

struct WaitKind {
    std::string name;
    std::function<Task<>(CancellationToken)> wait;
};

// The long waits and the condition that is never true cannot finish within the single frame a test
// runs, so only cancellation can end them.
const WaitKind waitKinds[] = {
    {"worker", [](CancellationToken token) -> Task<> { co_await SwitchToWorker(token); }},
    {"main loop", [](CancellationToken token) -> Task<> { co_await SwitchToMainLoop(token); }},
    {"frames", [](CancellationToken token) -> Task<> { co_await WaitFrames(100, token); }},
    {"seconds", [](CancellationToken token) -> Task<> { co_await WaitSeconds(100, token); }},
    {"condition", [](CancellationToken token) -> Task<> { co_await WaitUntil([] { return false; }, token); }},
    {"physics", [](CancellationToken token) -> Task<> { co_await NextPhysicsStep(token); }},
};

// Runs one wait inside a task and says how it ended.
Task<> Observe(const WaitKind& kind, CancellationToken token, std::string& outcome) {
    try {
        co_await kind.wait(token);
        outcome = "resumed";
    } catch (const OperationCanceled&) {
        outcome = "canceled";
    }
}

TEST(Cancellation, EveryWaitEndsAsCanceledByTheNextFrame) {
    for (const WaitKind& kind : waitKinds) {
        FrameDriver loop{{.deterministic = true}};
        // Keep the only worker busy so that the worker hop is still waiting when the token fires.
        std::latch release(1);
        // The job holds the worker until the latch is counted down.
        loop.scheduler.Workers().Post([&] { release.wait(); });
        CancellationSource source;
        std::string outcome = "waiting";
        Task<> observed = Observe(kind, source.Token(), outcome);
        // Cancelling comes before the release, so the worker hop finds its token already cancelled
        // when it gets its turn.
        source.Cancel();
        release.count_down();
        loop.Frame(0.0f);  // time scale 0: a cancelled physics wait must not need a step
        EXPECT_EQ(outcome, "canceled") << kind.name;
    }
}

TEST(Cancellation, AWaitWithAnAlreadyCanceledTokenEndsAtOnce) {
    FrameDriver loop;
    for (const WaitKind& kind : waitKinds) {
        CancellationSource source;
        source.Cancel();
        std::string outcome = "waiting";
        Task<> observed = Observe(kind, source.Token(), outcome);
        // No frame has run: the exception was thrown and caught before Observe returned.
        EXPECT_EQ(outcome, "canceled") << kind.name;
    }
}

TEST(Cancellation, ShuttingDownEndsEveryPendingWaitAsCanceled) {
    // Declared outside the block because the waits write their outcome through references while
    // the driver is being destroyed.
    std::string outcomes[std::size(waitKinds)];
    {
        FrameDriver loop;
        for (std::size_t i = 0; i < std::size(waitKinds); ++i) {
            outcomes[i] = "waiting";
            if (waitKinds[i].name == "worker") continue;  // a worker hop always ends by itself
            // The empty token is never cancelled, so the ending must come from the shutdown.
            Observe(waitKinds[i], {}, outcomes[i]).Forget();
        }
    }
    for (std::size_t i = 0; i < std::size(waitKinds); ++i) {
        if (waitKinds[i].name == "worker") continue;
        EXPECT_EQ(outcomes[i], "canceled") << waitKinds[i].name;
    }
}

}  // namespace
}  // namespace engine
