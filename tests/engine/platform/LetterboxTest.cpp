/*
 * Checks how a fixed screen is scaled and centred in a window of another shape, and how points map
 * between the two. Window y runs down and screen y runs up, so the conversions flip it. A window
 * point in the bars has no screen point, which ToScreen reports as an empty optional.
 */
#include "engine/platform/Letterbox.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Case {
    const char* name;
    int windowWidth;
    int windowHeight;
    float scale;
    Vector2 offset;
};

// A 540 x 960 screen in windows of other shapes.
TEST(Letterbox, ScalesByTheLargestFactorThatFitsAndCentres) {
    // The scale is the smaller of the two ratios. For 800 x 900, 800 / 540 is about 1.48 and 900 /
    // 960 is 0.9375, so the picture is 506.25 wide with bars of 146.875.
    const Case cases[] = {
        {"same size", 540, 960, 1, {0, 0}},
        {"wider: bars left and right", 800, 900, 0.9375f, {(800 - 506.25f) / 2, 0}},
        {"taller: bars above and below", 540, 1200, 1, {0, 120}},
        {"twice as large", 1080, 1920, 2, {0, 0}},
    };
    for (const Case& each : cases) {
        const Letterbox box(540, 960, each.windowWidth, each.windowHeight);
        EXPECT_FLOAT_EQ(box.scale, each.scale) << each.name;
        EXPECT_FLOAT_EQ(box.offset.x, each.offset.x) << each.name;
        EXPECT_FLOAT_EQ(box.offset.y, each.offset.y) << each.name;
    }
}

TEST(Letterbox, MapsWindowPixelsOntoTheScreenAndTheBarsOntoNothing) {
    const Letterbox box(540, 960, 800, 900);
    // ToScreen takes the pixel's centre, half a pixel further on: (400 - 146.875) / 0.9375 = 270.
    const std::optional<Vector2> middle = box.ToScreen({399.5f, 449.5f});
    ASSERT_TRUE(middle);
    EXPECT_NEAR(middle->x, 270, 0.01);
    EXPECT_NEAR(middle->y, 480, 0.01);
    EXPECT_FALSE(box.ToScreen({50, 450}));   // the left bar
    EXPECT_FALSE(box.ToScreen({790, 450}));  // the right bar
    const std::optional<Vector2> topLeft = box.ToScreen({box.offset.x, 0});
    ASSERT_TRUE(topLeft);  // the top row is on the screen, y near its height
    EXPECT_GT(topLeft->y, 959);
}

TEST(Letterbox, WindowPixelsOfScreenPointsMapBack) {
    const Letterbox box(540, 960, 800, 900);
    for (const Vector2 point : {Vector2{10, 10}, Vector2{270, 480}, Vector2{530, 950}}) {
        const Vector2 window = box.ToWindow(point);
        const std::optional<Vector2> back = box.ToScreen({std::floor(window.x), std::floor(window.y)});
        ASSERT_TRUE(back);
        // Flooring loses up to one window pixel, which is 1 / 0.9375, about 1.07 screen units;
        // hence 1.1.
        EXPECT_NEAR(back->x, point.x, 1.1);
        EXPECT_NEAR(back->y, point.y, 1.1);
    }
    EXPECT_EQ(box.Picture(), (ScreenRect{box.offset.x, 0, 506.25f, 900}));
}

}  // namespace
}  // namespace engine
