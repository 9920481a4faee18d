/*
 * Pins down the frame, step and order in which each kind of wait resumes. A coroutine lambda
 * starts at once, records something after its wait, and FrameDriver then advances frames or
 * physics steps one at a time around the expected moment. The time passed to Frame is already
 * scaled, so a zero stands for a paused game. The closures and the locals they capture are
 * declared in the test so that they last as long as the waits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameDriver.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"

namespace engine {
namespace {

using testing::FrameDriver;

TEST(Wait, FramesResumeOnTheFrameTheyCountTo) {
    FrameDriver loop;
    std::vector<std::int64_t> resumedAt;
    auto waiter = [&](int frames) -> Task<> {
        co_await WaitFrames(frames);
        resumedAt.push_back(loop.frame);
    };
    loop.Frame();  // frame 1
    // Asked for in frame 1, a wait of 2 frames resumes in frame 3.
    Task<> two = waiter(2);
    Task<> zero = waiter(0);
    EXPECT_EQ(resumedAt, std::vector<std::int64_t>{1});  // 0 frames goes on at once
    loop.Frames(2);
    EXPECT_EQ(resumedAt, (std::vector<std::int64_t>{1, 3}));
}

TEST(Wait, SecondsCountScaledGameTimeFromTheNextFrame) {
    struct Case {
        float deltaTime;  // a frame of 1/60 s under the time scale
        int framesToResume;
    };
    // One second is 60 frames of 1/60 s, or 30 frames when the time scale doubles the step to 2/60
    // s.
    const Case cases[] = {{1.0f / 60.0f, 60}, {2.0f / 60.0f, 30}};
    for (const Case& c : cases) {
        FrameDriver loop;
        bool resumed = false;
        auto waiter = [&]() -> Task<> {
            co_await WaitSeconds(1.0);
            resumed = true;
        };
        loop.Frame(c.deltaTime);
        Task<> running = waiter();  // waits from within frame 1, which does not count
        // Stops one frame short: 59 steps of 1/60 s have not reached the second, and the next step
        // must.
        loop.Frames(c.framesToResume - 1, c.deltaTime);
        EXPECT_FALSE(resumed) << c.deltaTime;
        loop.Frame(c.deltaTime);
        EXPECT_TRUE(resumed) << c.deltaTime;
    }
}

TEST(Wait, SecondsHoldWhileTheTimeScaleIsZero) {
    FrameDriver loop;
    bool resumed = false;
    auto waiter = [&]() -> Task<> {
        co_await WaitSeconds(0.5);
        resumed = true;
    };
    Task<> running = waiter();
    // Frames pass but no game time does, so a wait counted in frames or real time would wrongly
    // end here.
    loop.Frames(1000, 0.0f);
    EXPECT_FALSE(resumed);
    // Half a second is 30 frames of 1/60 s, so 31 leave one to spare.
    loop.Frames(31);
    EXPECT_TRUE(resumed);
}

TEST(Wait, AConditionIsTestedEveryFrameFromTheNextOne) {
    FrameDriver loop;
    int tests = 0;
    bool open = true;
    bool resumed = false;
    auto waiter = [&]() -> Task<> {
        co_await WaitUntil([&] {
            ++tests;
            return open;
        });
        resumed = true;
    };
    Task<> running = waiter();
    // The condition is true already, but asking for the wait neither tests it nor goes on.
    EXPECT_EQ(tests, 0);
    open = false;
    loop.Frames(3);
    // One test in each of the three frames, all of them finding it closed.
    EXPECT_EQ(tests, 3);
    open = true;
    loop.Frame();
    EXPECT_TRUE(resumed);
}

TEST(Wait, APhysicsWaitResumesAfterTheNextStepAndNotBefore) {
    FrameDriver loop;
    int resumes = 0;
    auto waiter = [&]() -> Task<> {
        co_await NextPhysicsStep();
        ++resumes;
        co_await NextPhysicsStep();
        ++resumes;
    };
    Task<> running = waiter();
    // Frame does not run the physics waits; only PhysicsStep does, so any number of frames leaves
    // the task waiting.
    loop.Frames(5);
    EXPECT_EQ(resumes, 0);
    loop.PhysicsStep();
    EXPECT_EQ(resumes, 1);  // the wait made during the step waits for the following one
    loop.PhysicsStep();
    EXPECT_EQ(resumes, 2);
}

TEST(Wait, ContinuationsResumeInTheOrderTheyWaited) {
    FrameDriver loop;
    std::vector<std::string> order;
    // The name is taken by value because it is used after the wait, when the caller's argument no
    // longer exists.
    auto frameWaiter = [&](std::string name) -> Task<> {
        co_await NextFrame();
        order.push_back(name);
    };
    auto queueWaiter = [&](std::string name) -> Task<> {
        co_await SwitchToMainLoop();
        order.push_back(name);
    };
    // Started alternately, so the result shows both the order of the two groups and the order
    // within each.
    Task<> a = frameWaiter("frame a");
    Task<> b = queueWaiter("queue b");
    Task<> c = frameWaiter("frame c");
    Task<> d = queueWaiter("queue d");
    loop.Frame();
    // The update step's queue runs before the frame waits, each in the order of waiting.
    EXPECT_EQ(order, (std::vector<std::string>{"queue b", "queue d", "frame a", "frame c"}));
}

TEST(Wait, AnAwaiterResumesAsSoonAsTheTaskItAwaitsEnds) {
    FrameDriver loop;
    std::vector<std::string> order;
    auto inner = [&]() -> Task<> {
        co_await NextFrame();
        order.push_back("inner ends");
    };
    auto outer = [&]() -> Task<> {
        co_await inner();
        order.push_back("outer goes on");
    };
    auto later = [&]() -> Task<> {
        co_await NextFrame();
        order.push_back("next waiter");
    };
    Task<> first = outer();
    Task<> second = later();
    loop.Frame();
    // Both frame waits are due in the same frame, but the end of inner resumes outer directly,
    // ahead of the waiter queued behind it.
    EXPECT_EQ(order, (std::vector<std::string>{"inner ends", "outer goes on", "next waiter"}));
}

}  // namespace
}  // namespace engine
