/*
 * Feeds pointer events to the tracker poll by poll and checks the touches it writes into the input
 * state. A touch lasts from Down to Up, and its phase tells what happened to it since the last
 * poll.
 */
#include "engine/platform/PointerTracker.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class PointerTrackerTest : public ::testing::Test {
protected:
    // One poll: the events, then the frame's touches.
    template <typename Events>
    void Poll(Events events) {
        // The order matters: BeginPoll opens a new round, so that phases describe this poll's
        // events alone, and WriteTouches must come last to include them.
        tracker.BeginPoll();
        events();
        tracker.WriteTouches(input);
    }

    PointerTracker tracker;
    Input::State input;
};

TEST_F(PointerTrackerTest, ATouchBeginsThenStandsStillThenMoves) {
    Poll([&] { tracker.Down(7, {10, 20}); });
    ASSERT_EQ(input.touches.size(), 1u);
    EXPECT_EQ(input.touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.touches[0].fingerId, 7);
    Poll([] {});
    EXPECT_EQ(input.touches[0].phase, TouchPhase::Stationary);
    Poll([&] { tracker.Moved(7, {12, 20}); });
    EXPECT_EQ(input.touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input.pointer, (Vector2{12, 20}));
    // A released touch leaves the list in the same poll; no further phase is shown for it.
    Poll([&] { tracker.Up(7); });
    EXPECT_TRUE(input.touches.empty());
}

// Dropping the touch at Up would hide a quick tap from the game altogether, so it stays for one
// frame as Began.
TEST_F(PointerTrackerTest, ATapWithinOnePollIsShownForOneFrame) {
    Poll([&] {
        tracker.Down(1, {5, 5});
        tracker.Up(1);
    });
    ASSERT_EQ(input.touches.size(), 1u);
    EXPECT_EQ(input.touches[0].phase, TouchPhase::Began);
    Poll([] {});
    EXPECT_TRUE(input.touches.empty());
}

TEST_F(PointerTrackerTest, TouchesKeepTheOrderTheyWentDownInAndAPointerDownTwiceCountsOnce) {
    Poll([&] {
        tracker.Down(9, {1, 1});
        tracker.Down(3, {2, 2});
        // Finger 9 is already down, so this changes neither its place in the order nor its
        // position, which stays (1, 1).
        tracker.Down(9, {5, 5});
    });
    ASSERT_EQ(input.touches.size(), 2u);
    EXPECT_EQ(input.touches[0].fingerId, 9);
    EXPECT_EQ(input.touches[0].position, (Vector2{1, 1}));
    EXPECT_EQ(input.touches[1].fingerId, 3);
    Poll([&] { tracker.Up(9); });
    ASSERT_EQ(input.touches.size(), 1u);
    EXPECT_EQ(input.touches[0].fingerId, 3);
    Poll([&] { tracker.UpAll(); });
    EXPECT_TRUE(input.touches.empty());
}

}  // namespace
}  // namespace engine
