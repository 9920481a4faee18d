/*
 * Drives component routines on an engine with a headless platform and checks when they run, where
 * they resume and when they end. Tests start a coroutine lambda through StartRoutine, step the
 * main loop with Run, then read locals or fields that the coroutine wrote. Time passes only
 * through Run, so the frame counts in the expectations are exact. Guard objects inside the
 * coroutine and a weak pointer to a capture show when the coroutine's state is torn down, which a
 * plain counter could not show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/tasks/Waits.h"

namespace engine {
namespace {

// Blinks every frame through a routine that writes into the component itself.
class Blinker : public Component {
public:
    int blinks = 0;
    // Points at a flag outside the component, because the test reads it after the component is
    // gone. Null means that nobody wants the report.
    bool* endedQuietly = nullptr;

protected:
    void Start() override {
        StartRoutine([this](CancellationToken token) -> Routine {
            // The guard lives in the coroutine frame. The loop below has no exit of its own, so
            // this destructor can run only when the routine is ended from outside.
            struct Guard {
                bool* ended;
                ~Guard() {
                    if (ended) *ended = true;
                }
            } guard{endedQuietly};
            while (true) {
                // The wait comes before the count, so the frame that runs Start adds nothing.
                co_await NextFrame(token);
                ++blinks;
            }
        });
    }
};

TEST(Routine, ARoutineEndsWithItsComponentAndNeverTouchesItAfterwards) {
    HeadlessPlatform platform;
    Engine engine(platform);
    bool ended = false;
    GameObject& object = engine.scene().CreateObject("lamp");
    auto& blinker = object.AddComponent<Blinker>();
    blinker.endedQuietly = &ended;
    // The first frame runs Start and reaches the wait; frames two, three and four each add one
    // blink, which makes 3.
    engine.Run(4);
    EXPECT_EQ(blinker.blinks, 3);
    Destroy(object);
    engine.Run(3);  // the component's memory is gone after the first of these frames
    EXPECT_TRUE(ended);
}

TEST(Routine, ARoutineRunsAtOnceUpToItsFirstWait) {
    HeadlessPlatform platform;
    Engine engine(platform);
    auto& component = engine.scene().CreateObject("o").AddComponent<Component>();
    std::vector<std::string> trace;
    // StartRoutine runs the body up to its first wait before it returns, so "begins" is in the
    // trace though no frame has run yet.
    component.StartRoutine([&](CancellationToken token) -> Routine {
        trace.push_back("begins");
        co_await WaitFrames(2, token);
        trace.push_back("two frames later");
    });
    EXPECT_EQ(trace, std::vector<std::string>{"begins"});
    engine.Run(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"begins", "two frames later"}));
}

// A lambda routine's captures live in the lambda, outside the coroutine frame: they must last as long as the
// routine and no longer.
TEST(Routine, ItsCapturesLiveUntilTheRoutineEnds) {
    HeadlessPlatform platform;
    Engine engine(platform);
    auto& component = engine.scene().CreateObject("o").AddComponent<Component>();
    auto captured = std::make_shared<std::string>("kept");
    std::weak_ptr<std::string> watch = captured;
    std::string seen;
    // Moving the pointer into the capture leaves the lambda as the only owner, so the weak pointer
    // expires exactly when the lambda is released.
    component.StartRoutine([captured = std::move(captured), &seen](CancellationToken token) -> Routine {
        co_await WaitFrames(2, token);
        seen = *captured;
    });
    // One of the two awaited frames has passed: the routine is suspended and still needs its
    // capture for the line after the wait.
    engine.Run(1);
    EXPECT_FALSE(watch.expired());
    engine.Run(1);
    EXPECT_EQ(seen, "kept");
    EXPECT_TRUE(watch.expired());
}

// A task that waits at a gate of the main loop and then ends on a worker.
Task<> EndsOnAWorkerAfterTheGate(const bool& gateOpen) {
    // The gate is held by reference and read again while the task waits, so the caller's variable
    // must outlive the wait.
    co_await WaitUntil([&gateOpen] { return gateOpen; });
    co_await SwitchToWorker();
}

TEST(Routine, AfterAwaitingATaskThatEndsOnAWorkerARoutineGoesOnOnTheMainLoop) {
    HeadlessPlatform platform;
    Engine engine(platform, {.scheduler = {.deterministic = true}});
    auto& component = engine.scene().CreateObject("o").AddComponent<Component>();
    bool gateOpen = true;
    // Starts at a value the test does not expect, so a routine that never got past its await would
    // fail the check too.
    Executor continuedOn = Executor::Elsewhere;
    component.StartRoutine([&](CancellationToken) -> Routine {
        co_await EndsOnAWorkerAfterTheGate(gateOpen);
        continuedOn = detail::CurrentExecutor();
    });
    engine.Run(3);
    EXPECT_EQ(continuedOn, Executor::MainLoop);
}

// The routine passes no token: its promise alone must keep it from running on after its component is gone.
TEST(Routine, ARoutineWhoseComponentIsDestroyedDuringAnAwaitRunsNoFurtherLine) {
    HeadlessPlatform platform;
    Engine engine(platform, {.scheduler = {.deterministic = true}});
    GameObject& object = engine.scene().CreateObject("o");
    auto& component = object.AddComponent<Component>();
    // The gate stays shut until the component is destroyed, so the routine is sure to be suspended
    // inside the awaited task at that moment.
    bool gateOpen = false;
    int linesAfter = 0;
    bool ended = false;
    component.StartRoutine([&](CancellationToken) -> Routine {
        struct Guard {
            bool& ended;
            ~Guard() { ended = true; }
        } guard{ended};
        co_await EndsOnAWorkerAfterTheGate(gateOpen);
        ++linesAfter;
        co_await NextFrame();
        ++linesAfter;
    });
    engine.Run(1);
    Destroy(object);
    gateOpen = true;
    // With the gate now open the task could finish and resume its caller; these frames give it the
    // time to do so.
    engine.Run(4);
    EXPECT_EQ(linesAfter, 0);
    EXPECT_TRUE(ended);
}

TEST(Routine, ARoutineStartedOnADestroyedComponentDoesNotRun) {
    HeadlessPlatform platform;
    Engine engine(platform);
    GameObject& object = engine.scene().CreateObject("o");
    auto& component = object.AddComponent<Component>();
    // No frame runs between this and StartRoutine, so the component is marked as destroyed but its
    // reference can still be used.
    Destroy(object);
    bool ran = false;
    component.StartRoutine([&](CancellationToken) -> Routine {
        ran = true;
        co_return;
    });
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace engine
