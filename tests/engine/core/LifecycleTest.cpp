#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

using testing::AddRecorder;
using Journal = std::vector<std::string>;

class Lifecycle : public ::testing::Test {
protected:
    // The journal since the last call.
    Journal Take() { return std::exchange(journal, {}); }

    Journal journal;  // outlives the engine, whose shutdown still writes to it
    HeadlessPlatform platform;
    Engine engine{platform};
};

TEST_F(Lifecycle, ACallForEveryStageInOrder) {
    GameObject& object = engine.scene().CreateObject("crop");
    AddRecorder(object, journal, "a");
    // No frame has run yet, so both calls come from adding the component.
    EXPECT_EQ(Take(), (Journal{"a Awake", "a OnEnable"}));
    engine.RunFrame();
    EXPECT_EQ(Take(), (Journal{"a Start", "a Update"}));
    engine.RunFrame();
    EXPECT_EQ(Take(), (Journal{"a Update"}));
    object.SetActive(false);
    engine.RunFrame();
    EXPECT_EQ(Take(), (Journal{"a OnDisable"}));
    object.SetActive(true);
    // Only marks the object: OnDisable and OnDestroy follow in the next frame, which no longer
    // updates it although it is active again.
    Destroy(object);
    EXPECT_EQ(Take(), (Journal{"a OnEnable"}));
    engine.RunFrame();
    EXPECT_EQ(Take(), (Journal{"a OnDisable", "a OnDestroy"}));
}

// Spawns a child with its own recorder during its first Update.
class Spawner : public Component {
public:
    Journal* journal = nullptr;

protected:
    void Update() override {
        if (spawned) return;
        // Set so that later frames do not add another child.
        spawned = true;
        AddRecorder(scene().CreateObject("child", &gameObject()), *journal, "child");
    }

private:
    bool spawned = false;
};

TEST_F(Lifecycle, AComponentCreatedDuringAFrameStartsInTheNext) {
    // Setting the journal after AddComponent is early enough, because the spawner first reads it
    // in Update, which needs a frame.
    engine.scene().CreateObject("parent").AddComponent<Spawner>().journal = &journal;
    engine.RunFrame();
    EXPECT_EQ(Take(), (Journal{"child Awake", "child OnEnable"}));
    engine.RunFrame();
    EXPECT_EQ(Take(), (Journal{"child Start", "child Update"}));
}

TEST_F(Lifecycle, NothingWakesUnderAnInactiveParentUntilItIsActivated) {
    GameObject& parent = engine.scene().CreateObject("parent");
    // Switched off before the child exists, so the child is never active until the parent is
    // switched on.
    parent.SetActive(false);
    GameObject& child = engine.scene().CreateObject("child", &parent);
    AddRecorder(child, journal, "child");
    engine.RunFrame();
    EXPECT_TRUE(Take().empty());
    // The child was not switched off itself; the parent's state decides.
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    engine.RunFrame();
    EXPECT_EQ(Take(), (Journal{"child Awake", "child OnEnable", "child Start", "child Update"}));
}

TEST_F(Lifecycle, ADisabledComponentWakesButStartsOnlyOnceEnabled) {
    GameObject& object = engine.scene().CreateObject("crop");
    // Build holds the waking back until its function has returned, so the recorder is already
    // disabled by then and gets no OnEnable. Without Build, AddRecorder would bring both calls at
    // once, as in the first test.
    engine.scene().Build([&] { AddRecorder(object, journal, "a").SetEnabled(false); });
    EXPECT_EQ(Take(), (Journal{"a Awake"}));
    engine.RunFrame();
    EXPECT_TRUE(Take().empty());
    object.GetComponent<testing::Recorder>()->SetEnabled(true);
    engine.RunFrame();
    EXPECT_EQ(Take(), (Journal{"a OnEnable", "a Start", "a Update"}));
}

// Destroys a target during its own Update.
class Destroyer : public Component {
public:
    std::function<void()> act;

protected:
    void Update() override {
        // The action is taken out of act before it is called, so it runs in one Update only.
        if (act) std::exchange(act, nullptr)();
    }
};

TEST_F(Lifecycle, DestroyingDuringTheUpdatesSkipsTheRestOfThatFrameAndEndsWithIt) {
    Scene& scene = engine.scene();
    GameObject& first = scene.CreateObject("first");
    GameObject& second = scene.CreateObject("second");
    GameObject& third = scene.CreateObject("third");
    auto& destroyer = first.AddComponent<Destroyer>();
    AddRecorder(second, journal, "second");
    AddRecorder(third, journal, "third");
    engine.RunFrame();
    // Drops the calls of waking and the first frame, so that the comparison below covers only the
    // frame with the destruction.
    Take();
    Handle<GameObject> secondHandle = second.GetHandle();
    // Objects update in the order they were created, so second is destroyed before its turn and
    // writes no Update, while third carries on. The destroyer itself writes nothing to the
    // journal.
    destroyer.act = [&] {
        Destroy(second);
        Destroy(first);
        EXPECT_FALSE(secondHandle);  // gone at once
        EXPECT_EQ(scene.Find("second"), nullptr);
    };
    engine.RunFrame();
    EXPECT_EQ(Take(), (Journal{"third Update", "second OnDisable", "second OnDestroy"}));
    // Only third and its recorder are left.
    EXPECT_EQ(scene.rootCount(), 1);
    EXPECT_EQ(scene.componentCount(), 1u);
}

TEST_F(Lifecycle, DestroyingAParentDestroysItsChildrenWithIt) {
    Scene& scene = engine.scene();
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent);
    AddRecorder(parent, journal, "parent");
    AddRecorder(child, journal, "child");
    Handle<Component> childComponent = child.GetComponent<testing::Recorder>()->GetHandle();
    Take();
    // The child is destroyed on its own and again with its parent, yet it must hear of it only
    // once, and before the parent does.
    Destroy(child);
    Destroy(parent);
    EXPECT_FALSE(childComponent);
    engine.RunFrame();
    EXPECT_EQ(Take(),
              (Journal{"child OnDisable", "child OnDestroy", "parent OnDisable", "parent OnDestroy"}));
    EXPECT_EQ(scene.rootCount(), 0);
}

TEST_F(Lifecycle, DestroyingOneComponentLeavesItsObject) {
    GameObject& object = engine.scene().CreateObject("crop");
    auto& a = AddRecorder(object, journal, "a");
    AddRecorder(object, journal, "b");
    engine.RunFrame();
    Take();
    Destroy(a);
    // The component is off the object's list at once, although its last calls come only after b's
    // next Update.
    EXPECT_EQ(object.GetComponents<testing::Recorder>().size(), 1u);
    engine.RunFrame();
    EXPECT_EQ(Take(), (Journal{"b Update", "a OnDisable", "a OnDestroy"}));
    EXPECT_FALSE(object.IsDestroyed());
}

TEST_F(Lifecycle, ApplicationEventsReachComponentsAndQuittingEndsTheScene) {
    AddRecorder(engine.scene().CreateObject("crop"), journal, "a");
    // The first number is the frame in which the event arrives. Events come before that frame's
    // Update, so frame 2 gives Focus off, Pause on and then Update; the pause does not stop the
    // updates.
    platform.SetFocus(2, false);
    platform.SetPause(2, true);
    platform.SetFocus(3, true);
    platform.RequestQuit(3);
    engine.Run(10);
    EXPECT_EQ(Take(),
              (Journal{"a Awake", "a OnEnable", "a Start", "a Update", "a Focus off", "a Pause on",
                       "a Update", "a Focus on", "a Update", "a Quit", "a OnDisable", "a OnDestroy"}));
    EXPECT_FALSE(engine.IsRunning());
    // Run was allowed 10 frames, but the quit asked for in frame 3 ends it there, as no work is
    // under way.
    EXPECT_EQ(Time::frameCount(), 3);
}

// A turn of the phone is heard before the frame's Update reads the screen, once however it came (the
// platform's poll or the program between frames); setting the same screen again is no change.
TEST_F(Lifecycle, AScreenChangeIsHeardOnceBeforeTheFramesUpdate) {
    AddRecorder(engine.scene().CreateObject("camera"), journal, "a");
    engine.RunFrame();
    Take();
    platform.ResizeScreen(2, 1920, 1080);
    engine.RunFrame();
    EXPECT_EQ(Take(), (Journal{"a Screen", "a Update"}));
    Screen::SetSize(1920, 1080);
    engine.RunFrame();
    EXPECT_EQ(Take(), (Journal{"a Update"}));
    Screen::SetSafeArea({0, 0, 1800, 1080});
    Screen::SetSize(1920, 1080);  // the whole screen safe again: a second change before the frame
    engine.RunFrame();
    EXPECT_EQ(Take(), (Journal{"a Screen", "a Update"}));
    Screen::SetSafeArea({0, 0, 1920, 1080});
    engine.RunFrame();
    EXPECT_EQ(Take(), (Journal{"a Update"}));
}

}  // namespace
}  // namespace engine
