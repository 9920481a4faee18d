#include "engine/backends/browser/CanvasScreen.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CanvasScreen, APortraitCanvasIsTheScreenAndItsInsetsAreCountedFromTheBottom) {
    // A phone with a notch above and the home bar below.
    const CanvasScreen screen(780, 1688, {.top = 94, .right = 0, .bottom = 68, .left = 0});
    EXPECT_EQ(screen.width, 780);
    EXPECT_EQ(screen.height, 1688);
    EXPECT_EQ(screen.safeArea, (ScreenRect{0, 68, 780, 1526}));
    EXPECT_FLOAT_EQ(screen.letterbox.scale, 1);
}

TEST(CanvasScreen, AWideCanvasShowsAPortraitScreenBetweenBarsThatTakeTheInsetsTheyCover) {
    // A phone on its side: the notch's inset on the left lies in the bar, the top inset does not.
    const CanvasScreen screen(2532, 1170, {.top = 30, .right = 0, .bottom = 0, .left = 141});
    EXPECT_EQ(screen.width, 878);  // 3:4 of the height
    EXPECT_EQ(screen.height, 1170);
    EXPECT_FLOAT_EQ(screen.letterbox.offset.x, 827);
    EXPECT_EQ(screen.safeArea, (ScreenRect{0, 0, 878, 1140}));
}

TEST(CanvasScreen, ACanvasWithNoSizeYetIsOnePixel) {
    const CanvasScreen screen(0, 0, {});
    EXPECT_EQ(screen.width, 1);
    EXPECT_EQ(screen.height, 1);
    EXPECT_EQ(screen.safeArea, (ScreenRect{0, 0, 1, 1}));
}

}  // namespace
}  // namespace engine
