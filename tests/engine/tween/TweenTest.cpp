/*
 * Runs tweens on a real engine over a headless platform whose frames last 1/60 s, so durations
 * turn into exact frame counts: 0.2 s is 12 frames and 0.1 s is 6. A test starts tweens on the
 * shared object, advances with engine.Run, then compares the transform and the frame numbers its
 * callbacks logged. Landing values are compared exactly, values on the way with a tolerance.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

using Frames = std::vector<std::int64_t>;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

// Notes the scale its object had when the scene got round to destroying it, at the end of the frame.
class ScaleAtDestroy : public Component {
public:
    // Must be set before the object is destroyed, because OnDestroy writes through it unchecked.
    Vector3* seen = nullptr;

protected:
    void OnDestroy() override { *seen = transform().localScale(); }
};

class TweenTest : public ::testing::Test {
protected:
    Vector3 scale() const { return object.transform().localScale(); }
    Vector3 position() const { return object.transform().localPosition(); }
    // A callback that notes the frame it ran in.
    std::function<void()> Note(Frames& frames) {
        // The log is captured by reference, so it has to outlive any tween that may still call
        // back.
        return [&frames] { frames.push_back(Time::frameCount()); };
    }

    // Declaration order matters: the engine is built on the platform, and the object comes from
    // the engine's scene.
    HeadlessPlatform platform{1.0f / 60.0f};
    Engine engine{platform};
    // Once a frame has carried out a Destroy, this reference must not be used, nor scale() and
    // position(), which go through it.
    GameObject& object = engine.scene().CreateObject("panel");
};

TEST_F(TweenTest, ScaleLandsExactlyOnItsEndValueOnItsLastFrameThenCallsBackOnce) {
    object.transform().SetLocalScale({0.3f, 0.3f, 1});
    const Vector3 end{1.7f, 0.1f, 1};  // 0.3 + (0.1 - 0.3) * 1 rounds away from 0.1
    Frames completed;
    Vector3 scaleInCallback;
    Tween::Scale(object, end, 0.2f).OnComplete([&] {
        completed.push_back(Time::frameCount());
        scaleInCallback = scale();
    });

    engine.Run(6);  // half the time; the default ease, OutQuad, is three quarters of the way there
    // OutQuad at 0.5 is 0.75, so x is 0.3 + 1.4 * 0.75 = 1.35 and y is 0.3 - 0.2 * 0.75 = 0.15.
    ExpectNear(scale(), {1.35f, 0.15f, 1});
    engine.Run(5);
    EXPECT_TRUE(completed.empty());
    EXPECT_NE(scale(), end);
    engine.Run(1);
    // The end value is written before the callback runs, so a callback can rely on the final
    // scale.
    EXPECT_EQ(scaleInCallback, end);
    EXPECT_EQ(completed, Frames{12});

    // Running on shows that the ended tween neither writes nor calls back again.
    engine.Run(10);
    EXPECT_EQ(scale(), end);
    EXPECT_EQ(completed, Frames{12});
}

TEST_F(TweenTest, RunsOnScaledTime) {
    struct Case {
        float timeScale;
        std::int64_t frames;
    };
    // A frame advances a tween by 1/60 s times the scale, so 0.2 s takes 12 frames at 1, 6 at 2
    // and 24 at 0.5.
    for (const Case& c : {Case{1, 12}, Case{2, 6}, Case{0.5f, 24}}) {
        SCOPED_TRACE(c.timeScale);
        Time::SetTimeScale(c.timeScale);
        Frames completed;
        Tween::Scale(object, {2, 2, 2}, 0.2f).OnComplete(Note(completed));
        // The frame count carries on from case to case, so completion is measured from here.
        std::int64_t started = Time::frameCount();
        engine.Run(c.frames);
        EXPECT_EQ(completed, Frames{started + c.frames});
        // Back to the starting scale, so that the next case has a real change to make.
        object.transform().SetLocalScale(Vector3::One());
    }
}

TEST_F(TweenTest, TimeScaleZeroHoldsATweenUntilTimeRunsAgain) {
    Frames completed;
    Tween::LocalMove(object, {4, 0, 0}, 0.2f).OnComplete(Note(completed));
    engine.Run(3);
    Vector3 held = position();
    Time::SetTimeScale(0);
    engine.Run(100);
    EXPECT_EQ(position(), held);
    EXPECT_TRUE(completed.empty());

    Time::SetTimeScale(1);
    engine.Run(9);
    EXPECT_EQ(position(), (Vector3{4, 0, 0}));
    // 3 frames before the pause, 100 held and 9 after it: the held frames count as frames but not
    // as tween time.
    EXPECT_EQ(completed, Frames{112});
}

TEST_F(TweenTest, ACallbackChainsTheNextTweenFromTheFollowingFrame) {
    const Vector3 grown{1.2f, 1.2f, 1.2f};
    Frames shrunk;
    Tween::Scale(object, grown, 0.1f, Ease::OutBack).OnComplete([&] {
        Tween::Scale(object, Vector3::One(), 0.1f, Ease::InBack).OnComplete(Note(shrunk));
    });
    engine.Run(6);
    EXPECT_EQ(scale(), grown);  // the shrink was started in this step; it takes its first one next frame
    engine.Run(6);
    // Starting one frame after frame 6, the shrink takes its 6 steps in frames 7 to 12.
    EXPECT_EQ(scale(), Vector3::One());
    EXPECT_EQ(shrunk, Frames{12});
}

TEST_F(TweenTest, DestroyingTheObjectDropsItsTweensWithoutTouchingIt) {
    Vector3 seen;
    object.AddComponent<ScaleAtDestroy>().seen = &seen;
    Frames completed;
    Tween::Scale(object, {3, 3, 3}, 0.2f).OnComplete(Note(completed));
    Tween::LocalMove(object, {3, 3, 3}, 0.2f).OnComplete(Note(completed));
    engine.Run(3);
    Vector3 before = scale();

    Destroy(object);
    engine.Run(20);
    // The object lives on until the end of the frame, yet its tweens take no further step in it:
    // the scale seen at destruction is the one from before Destroy.
    EXPECT_EQ(seen, before);
    EXPECT_TRUE(completed.empty());
}

TEST_F(TweenTest, ACallbackMayDestroyTheObjectOfTheTweensAfterIt) {
    Frames completed;
    // Both tweens are due in frame 6. The scale was started first, so its callback destroys the
    // object before the move gets its turn, and the move must then drop out without calling back.
    Tween::Scale(object, {2, 2, 2}, 0.1f).OnComplete([&] { Destroy(object); });
    Tween::LocalMove(object, {2, 2, 2}, 0.1f).OnComplete(Note(completed));
    engine.Run(10);
    EXPECT_TRUE(completed.empty());
}

TEST_F(TweenTest, KillStopsOneTweenWhereItIsWithoutItsCallback) {
    Frames scaled;
    Frames moved;
    Tween scaling = Tween::Scale(object, {2, 2, 2}, 0.2f).OnComplete(Note(scaled));
    Tween moving = Tween::LocalMove(object, {5, 0, 0}, 0.2f).OnComplete(Note(moved));
    engine.Run(3);
    scaling.Kill();
    // Read after Kill, 3 frames into 12, so the scale must stay at this partial value rather than
    // jump to the end or back to the start.
    Vector3 stopped = scale();
    engine.Run(20);
    EXPECT_EQ(scale(), stopped);
    EXPECT_TRUE(scaled.empty());
    EXPECT_EQ(position(), (Vector3{5, 0, 0}));
    EXPECT_EQ(moved, Frames{12});

    // Handles to ended tweens, and to none, do nothing.
    scaling.Kill();
    moving.Kill();
    // A callback added after the end is dropped, neither run at once nor kept for later; the log
    // still holds only frame 12.
    moving.OnComplete(Note(moved));
    Tween().OnComplete(Note(moved)).Kill();
    engine.Run(1);
    EXPECT_EQ(moved, Frames{12});
}

TEST_F(TweenTest, KillAllStopsEveryTweenOnOneObjectOnly) {
    GameObject& other = engine.scene().CreateObject("other");
    Frames completed;
    Tween::Scale(object, {2, 2, 2}, 0.1f).OnComplete(Note(completed));
    Tween::LocalMoveY(object, 2, 0.1f).OnComplete(Note(completed));
    Tween::Scale(other, {2, 2, 2}, 0.1f).OnComplete(Note(completed));
    engine.Run(2);
    Vector3 stoppedScale = scale();
    Vector3 stoppedPosition = position();
    Tween::KillAll(object);
    engine.Run(10);
    EXPECT_EQ(scale(), stoppedScale);
    EXPECT_EQ(position(), stoppedPosition);
    EXPECT_EQ(other.transform().localScale(), (Vector3{2, 2, 2}));
    // Three tweens share this log, so the single entry shows that only the one on the other object
    // finished.
    EXPECT_EQ(completed, Frames{6});
}

TEST_F(TweenTest, LocalMoveYLeavesXAndZToOthers) {
    object.transform().SetLocalPosition({3, 1, 5});
    Tween::LocalMoveY(object, 4, 0.2f, Ease::Linear);
    engine.Run(6);
    // Linear at half time: 1 + (4 - 1) * 0.5 = 2.5.
    ExpectNear(position(), {3, 2.5f, 5});
    object.transform().SetLocalPosition({7, position().y, 5});  // something else slides it sideways meanwhile
    engine.Run(6);
    // The 7 survives because the tween writes only y; one that wrote back the whole starting
    // position would return x to 3.
    EXPECT_EQ(position(), (Vector3{7, 4, 5}));
}

TEST_F(TweenTest, ANonPositiveDurationCompletesAtTheNextStep) {
    for (float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        object.transform().SetLocalPosition({});
        Frames completed;
        Tween::LocalMove(object, {1, 2, 3}, duration).OnComplete(Note(completed));
        // Even without a duration nothing moves inside the call itself; the change waits for the
        // next engine step.
        EXPECT_EQ(position(), Vector3{});
        engine.Run(2);
        EXPECT_EQ(position(), (Vector3{1, 2, 3}));
        // Two frames ran and the tween ended in the first, one before the current count.
        EXPECT_EQ(completed, Frames{Time::frameCount() - 1});
    }
}

TEST_F(TweenTest, SeveralTweensOnOnePropertyAllRunAndTheLaterOneWritesLast) {
    Frames completed;
    Tween::Scale(object, {2, 2, 2}, 0.2f).OnComplete(Note(completed));
    Tween::Scale(object, {3, 3, 3}, 0.1f).OnComplete(Note(completed));
    engine.Run(6);
    // The first tween is only at 1 + 0.75 = 1.75 in this frame, but the second one writes after
    // it.
    EXPECT_EQ(scale(), (Vector3{3, 3, 3}));
    engine.Run(6);
    // From frame 7 the first tween writes alone, so the scale falls back from 3 and ends on 2.
    EXPECT_EQ(scale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(completed, (Frames{6, 12}));
}

}  // namespace
}  // namespace engine
