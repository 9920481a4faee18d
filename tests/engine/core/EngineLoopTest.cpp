#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Input.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Writes the frame stage it is called from.
class StageSystem : public System {
public:
    Journal* journal = nullptr;
    int steps = 0;
    void FixedStep(float seconds) override {
        EXPECT_FLOAT_EQ(seconds, 0.02f);
        ++steps;
        journal->push_back("physics step");
    }
    void LateFrame(float) override { journal->push_back("late"); }
    void Draw() override { journal->push_back("draw"); }
};

class Updater : public Component {
public:
    Journal* journal = nullptr;

protected:
    void Update() override { journal->push_back("update"); }
    void OnDestroy() override { journal->push_back("destroyed"); }
};

TEST(EngineLoop, EachFrameRunsItsStagesInOrder) {
    HeadlessPlatform platform(0.02f);  // one physics step per frame
    Engine engine(platform);
    Journal journal;
    engine.GetSystem<StageSystem>().journal = &journal;
    GameObject& object = engine.scene().CreateObject("o");
    object.AddComponent<Updater>().journal = &journal;
    auto& component = *object.GetComponent<Updater>();
    component.StartRoutine([&](CancellationToken token) -> Routine {
        co_await NextPhysicsStep(token);
        journal.push_back("physics wait");
        co_await SwitchToMainLoop(token);
        journal.push_back("main loop queue");
        co_await NextFrame(token);
        journal.push_back("frame wait");
        Destroy(object);
    });
    engine.Run(2);
    EXPECT_EQ(journal, (Journal{"physics step", "physics wait", "main loop queue", "update", "late", "draw",
                                "physics step", "update", "frame wait", "late", "destroyed", "draw"}));
}

// Notes each late step under its number.
template <int number>
class NumberedSystem : public System {
public:
    Journal* journal = nullptr;
    void LateFrame(float) override { journal->push_back("late " + std::to_string(number)); }
};

// In its first late step, makes more systems than the list has room for, as a tween's callback does that
// awakes the first button (and with it the click system).
class SystemMaker : public System {
public:
    Journal* journal = nullptr;
    void LateFrame(float) override {
        if (made) return;
        made = true;
        Make<1>();
        Make<2>();
        Make<3>();
        Make<4>();
        Make<5>();
    }

private:
    template <int number>
    void Make() {
        Engine::Current().GetSystem<NumberedSystem<number>>().journal = journal;
    }
    bool made = false;
};

TEST(EngineLoop, ASystemMadeDuringAStepTakesPartFromTheNextStepOn) {
    HeadlessPlatform platform(0.005f);  // no physics step in two frames
    Engine engine(platform);
    Journal journal;
    engine.GetSystem<SystemMaker>().journal = &journal;
    engine.GetSystem<StageSystem>().journal = &journal;
    engine.Run(2);
    EXPECT_EQ(journal,
              (Journal{"late", "draw", "late", "late 1", "late 2", "late 3", "late 4", "late 5", "draw"}));
}

TEST(EngineLoop, TimeFollowsTheFrameTimeAndTheTimeScale) {
    HeadlessPlatform platform(0.1f);
    Engine engine(platform);
    auto& steps = engine.GetSystem<StageSystem>();
    Journal journal;
    steps.journal = &journal;
    engine.RunFrame();
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    EXPECT_EQ(steps.steps, 5);
    Time::SetTimeScale(2);
    engine.RunFrame();
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.2f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_EQ(steps.steps, 15);
    Time::SetTimeScale(0);
    engine.Run(10);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_EQ(steps.steps, 15);  // no physics while time stands still
    EXPECT_EQ(Time::frameCount(), 12);
    EXPECT_NEAR(Time::time(), 0.3, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 1.2, 1e-6);
}

TEST(EngineLoop, AStalledFrameCountsAsAtMostAThirdOfASecond) {
    HeadlessPlatform platform(5.0f);
    Engine engine(platform);
    engine.RunFrame();
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime);
}

TEST(EngineLoop, ScriptedKeysArePressedForOneFrameAndHeldForTheirSpan) {
    HeadlessPlatform platform;
    Engine engine(platform);
    platform.PressKey(2, Key::S);
    platform.HoldKey(Key::D, 2, 3);
    std::vector<std::string> seen;
    for (int frame = 1; frame <= 4; ++frame) {
        engine.RunFrame();
        seen.push_back(std::string(Input::GetKeyDown(Key::S) ? "S" : "-") +
                       (Input::GetKey(Key::D) ? "D" : "-") + (Input::GetKeyDown(Key::D) ? "d" : "-"));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"---", "SDd", "-D-", "---"}));
}

TEST(EngineLoop, AScriptedTouchIsOneFingerForItsSpan) {
    HeadlessPlatform platform;
    Engine engine(platform);
    platform.HoldTouch({100, 200}, 1, 2);
    platform.HoldTouch({300, 200}, 3, 3);
    std::vector<int> counts;
    std::vector<TouchPhase> phases;
    for (int frame = 1; frame <= 4; ++frame) {
        engine.RunFrame();
        counts.push_back(Input::touchCount());
        if (Input::touchCount() > 0) phases.push_back(Input::GetTouch(0).phase);
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(phases,
              (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved}));
    EXPECT_EQ(Input::mousePosition(), (Vector2{300, 200}));
}

// A simulated finger comes through the engine's input, after the platform's own, and is lifted in the first
// frame nobody asks for it.
TEST(EngineLoop, ASimulatedTouchIsThereInTheNextFrameOnlyWhileItIsAskedFor) {
    HeadlessPlatform platform;
    Engine engine(platform);
    Input::SimulateTouch({10, 20});
    engine.RunFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{10, 20}));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::mousePosition(), (Vector2{10, 20}));
    Input::SimulateTouch({30, 20});
    engine.RunFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    engine.RunFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// What a quit waits for: sales that hop to a worker for their credit and come back to the main loop.
struct Hops {
    int started = 0;
    int finished = 0;
    int finishedAtQuit = -1;
    bool quittingSeen = false;  // an Update ran while the quit was under way
};

class Hopper : public Component {
public:
    Hops* hops = nullptr;
    bool everyFrame = false;  // else one hop, in the first frame

protected:
    void Update() override {
        if (Application::isQuitting()) hops->quittingSeen = true;
        if (everyFrame || hops->started == 0) Hop(*hops).Forget();
    }
    void OnApplicationQuit() override { hops->finishedAtQuit = hops->finished; }

private:
    static Task<> Hop(Hops& hops) {
        ++hops.started;
        co_await SwitchToWorker();
        co_await SwitchToMainLoop();
        ++hops.finished;
    }
};

class EngineQuit : public testing::TestWithParam<bool> {
protected:
    EngineQuit() : engine(platform, {.scheduler = {.deterministic = GetParam()}}) {}

    void AddHopper(bool everyFrame) {
        auto& hopper = engine.scene().CreateObject("hopper").AddComponent<Hopper>();
        hopper.hops = &hops;
        hopper.everyFrame = everyFrame;
    }

    HeadlessPlatform platform;
    Engine engine;
    Hops hops;
};

// The hop started in the quit's own frame has not come back when that frame ends.
TEST_P(EngineQuit, AQuitRunsFramesUntilTheWorkUnderWayHasEnded) {
    AddHopper(false);
    platform.RequestQuit(1);
    const std::int64_t frames = engine.Run(10 * Engine::maxQuitFrames);
    EXPECT_FALSE(engine.IsRunning());
    EXPECT_EQ(hops.finishedAtQuit, 1);
    EXPECT_TRUE(hops.quittingSeen);
    EXPECT_GE(frames, 2);
}

// Work that never stops coming cannot hold a quit up beyond its frames; what the last of them started is
// still finished before the components hear of the quit.
TEST_P(EngineQuit, WorkThatKeepsComingHoldsAQuitUpForAtMostItsFrames) {
    AddHopper(true);
    platform.RequestQuit(1);
    const std::int64_t frames = engine.Run(10 * Engine::maxQuitFrames);
    EXPECT_FALSE(engine.IsRunning());
    EXPECT_EQ(frames, 1 + Engine::maxQuitFrames);
    EXPECT_EQ(hops.finishedAtQuit, hops.started);
}

INSTANTIATE_TEST_SUITE_P(Scheduler, EngineQuit, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Deterministic" : "Threaded";
                         });

}  // namespace
}  // namespace engine
