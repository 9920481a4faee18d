#include "engine/backends/browser/FrameWorkTimes.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FrameWorkTimesTest, NoFrameGivesZeros) {
    const FrameWorkSummary summary = FrameWorkTimes().Summary();
    EXPECT_EQ(summary.frames, 0u);
    EXPECT_EQ(summary.mean, 0);
    EXPECT_EQ(summary.max, 0);
    EXPECT_EQ(summary.drawCallsMax, 0u);
}

// Added out of order, as frames come: the percentiles are of the sorted times, each one of them.
TEST(FrameWorkTimesTest, PercentilesAreNearestRankOfTheKeptTimes) {
    FrameWorkTimes times;
    for (int i = 0; i < 100; ++i) {
        const int milliseconds = (i * 37) % 100 + 1;  // 1 to 100, each once
        times.Add(milliseconds, milliseconds % 10);
    }
    const FrameWorkSummary summary = times.Summary();
    EXPECT_EQ(summary.frames, 100u);
    EXPECT_DOUBLE_EQ(summary.mean, 50.5);
    EXPECT_EQ(summary.p50, 50);
    EXPECT_EQ(summary.p95, 95);
    EXPECT_EQ(summary.max, 100);
    EXPECT_DOUBLE_EQ(summary.drawCallsMean, 4.5);
    EXPECT_EQ(summary.drawCallsMax, 9u);

    FrameWorkTimes single;
    single.Add(2.5, 7);
    const FrameWorkSummary one = single.Summary();
    EXPECT_EQ(one.p50, 2.5);
    EXPECT_EQ(one.p95, 2.5);
    EXPECT_EQ(one.max, 2.5);
}

// 700 frames of 1 to 700 ms: the first 100 are gone, their long draw calls with them.
TEST(FrameWorkTimesTest, KeepsOnlyTheLastFrames) {
    FrameWorkTimes times;
    for (int i = 1; i <= 700; ++i) times.Add(i, i <= 100 ? 500 : 3);
    const FrameWorkSummary summary = times.Summary();
    EXPECT_EQ(summary.frames, FrameWorkTimes::kept);
    EXPECT_DOUBLE_EQ(summary.mean, 400.5);
    EXPECT_EQ(summary.p50, 400);
    EXPECT_EQ(summary.max, 700);
    EXPECT_DOUBLE_EQ(summary.drawCallsMean, 3);
    EXPECT_EQ(summary.drawCallsMax, 3u);
}

}  // namespace
}  // namespace engine
