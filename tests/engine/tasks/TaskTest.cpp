/*
 * Pins down how a Task starts, finishes, passes on its result or error, and behaves when nobody
 * awaits it. The bodies run at once up to their first wait, and FrameDriver then advances the
 * frames that resume them. Errors go to the awaiter, or to the log when the task was forgotten,
 * which LogCapture makes visible.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FrameDriver.h"
#include "engine/services/Log.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"

namespace engine {
namespace {

using testing::FrameDriver;

// The coroutine keeps only a reference to trace, so the vector has to outlive the whole run of the
// body.
Task<int> AnswerAfterFrames(int frames, std::vector<std::string>& trace) {
    trace.push_back("body starts");
    co_await WaitFrames(frames);
    trace.push_back("body resumes");
    co_return 42;
}

TEST(Task, RunsEagerlyUpToItsFirstWaitThenDeliversItsResult) {
    FrameDriver loop;
    std::vector<std::string> trace;
    int result = 0;
    // A coroutine lambda reads its captures from the closure object, so the closure is kept in a
    // variable that outlives the run.
    auto consumer = [&]() -> Task<> {
        result = co_await AnswerAfterFrames(1, trace);
        trace.push_back("consumer resumes");
    };
    Task<> running = consumer();
    EXPECT_EQ(trace, std::vector<std::string>{"body starts"});
    EXPECT_FALSE(running.IsDone());
    loop.Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"body starts", "body resumes", "consumer resumes"}));
    EXPECT_EQ(result, 42);
    EXPECT_TRUE(running.IsDone());
}

TEST(Task, AwaitingAFinishedTaskGoesOnWithoutSuspending) {
    FrameDriver loop;
    std::vector<std::string> trace;
    // Waiting for 0 frames does not suspend, so the body has already run to its end here.
    Task<int> finished = AnswerAfterFrames(0, trace);
    ASSERT_TRUE(finished.IsDone());
    int result = 0;
    auto consumer = [&]() -> Task<> { result = co_await std::move(finished); };
    Task<> running = consumer();
    EXPECT_TRUE(running.IsDone());
    EXPECT_EQ(result, 42);
}

TEST(Task, DroppingATaskLetsItsBodyRunToTheEnd) {
    FrameDriver loop;
    std::vector<std::string> trace;
    { Task<int> dropped = AnswerAfterFrames(2, trace); }
    // The Task object is gone by now, yet the second frame still resumes the body.
    loop.Frames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"body starts", "body resumes"}));
}

// The message is taken by value so that it lives in the coroutine across the wait, after the
// caller's argument is gone.
Task<int> FailAfterAFrame(std::string message) {
    co_await NextFrame();
    throw std::runtime_error(message);
}

TEST(Task, AnErrorReachesTheAwaiter) {
    FrameDriver loop;
    std::string caught;
    auto consumer = [&]() -> Task<> {
        try {
            co_await FailAfterAFrame("harvest failed");
        } catch (const std::runtime_error& error) {
            caught = error.what();
        }
    };
    Task<> running = consumer();
    loop.Frame();
    EXPECT_EQ(caught, "harvest failed");
}

TEST(Task, AnErrorEscapingAForgottenTaskIsLoggedWithItsMessage) {
    LogCapture log;
    FrameDriver loop;
    FailAfterAFrame("the sale was lost").Forget();
    Task<int> failsAtOnce = [](std::string message) -> Task<int> {
        throw std::runtime_error(message);
        // Never reached, but co_return makes the lambda a coroutine; without it the exception
        // would leave the call itself and not be stored in the task.
        co_return 0;
    }("before any wait");
    failsAtOnce.Forget();
    loop.Frame();
    auto errors = log.Lines();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].level, Log::Level::Error);
    // The task started second fails before any frame runs, so its error is logged first.
    EXPECT_NE(errors[0].message.find("before any wait"), std::string::npos);
    EXPECT_NE(errors[1].message.find("the sale was lost"), std::string::npos);
}

TEST(Task, AForgottenTaskEndedByCancellationLogsNothing) {
    LogCapture log;
    FrameDriver loop;
    CancellationSource source;
    // The closure is destroyed at the end of this statement, so the token is passed as a
    // parameter, which the coroutine keeps, and not captured.
    [](CancellationToken token) -> Task<> { co_await WaitFrames(10, token); }(source.Token()).Forget();
    source.Cancel();
    // One frame of the 10 is enough, because the cancellation ends the wait.
    loop.Frame();
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Task, AnAwaitedErrorIsNotLoggedAgainWhenTheTaskIsDropped) {
    LogCapture log;
    FrameDriver loop;
    auto consumer = []() -> Task<> {
        try {
            co_await FailAfterAFrame("seen by the awaiter");
        } catch (const std::runtime_error&) {
        }
    };
    // The consumer catches the error, so neither the failed inner task nor the forgotten outer one
    // has anything to log.
    consumer().Forget();
    loop.Frame();
    EXPECT_TRUE(log.Lines().empty());
}

// Each link awaits the next; the deepest one waits a frame, then every link resumes its awaiter in turn.
Task<int> Chain(int depth) {
    if (depth == 0) {
        co_await NextFrame();
        co_return 0;
    }
    // Each link adds 1 to the result below it: Chain(2) gives 1 + (1 + 0) = 2.
    co_return 1 + co_await Chain(depth - 1);
}

TEST(Task, AChainOfAwaitedTasksHandsItsResultUpThroughEveryLink) {
    FrameDriver loop;
    // Bodies start at once, so this call descends through all 1001 of them, down to depth 0,
    // before it returns.
    Task<int> chain = Chain(1000);
    EXPECT_FALSE(chain.IsDone());
    int result = -1;
    auto consumer = [&]() -> Task<> { result = co_await std::move(chain); };
    Task<> running = consumer();
    // The deepest link waits for one frame, and the whole chain must finish within it.
    loop.Frame();
    EXPECT_EQ(result, 1000);
}

}  // namespace
}  // namespace engine
