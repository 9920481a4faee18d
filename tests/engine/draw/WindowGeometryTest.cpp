#include "engine/draw/WindowGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

// A panel's nine pieces meet on whole window pixels whatever the panel's size and the window's scale: pieces
// that ended and began inside one pixel left a seam of the background through a coin counter.
namespace engine {
namespace {

TEST(WindowGeometryTest, TheNineSlicePiecesOfAPanelMeetOnWholePixels) {
    struct Case {
        ScreenRect rect;
        float borderScale;
        int windowWidth, windowHeight;
    };
    const Case cases[] = {
        {{543, 1834, 261.5f, 78}, 1, 540, 960},                   // half scale: edges at quarter pixels
        {{-9.43f, 1744.8f, 296.37f, 88.4f}, 1.133f, 1080, 1920},  // a counter in its pulse
        {{100, 100, 400, 300}, 1, 1080, 1920},                    // already whole: unchanged
    };
    for (const Case& panel : cases) {
        const Letterbox box(1080, 1920, panel.windowWidth, panel.windowHeight);
        NineSliceCommand slice;
        slice.rect = panel.rect;
        slice.borders = {32, 32, 32, 32};
        slice.borderScale = panel.borderScale;
        const NineSliceGrid grid = NineSliceOnWindow(slice, box);
        const ScreenRect area = box.ToWindow(panel.rect);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(grid.x[i], std::round(grid.x[i])) << i;
            EXPECT_EQ(grid.y[i], std::round(grid.y[i])) << i;
        }
        EXPECT_NEAR(grid.x[0], area.x, 0.5f);
        EXPECT_NEAR(grid.x[3], area.x + area.width, 0.5f);
        EXPECT_NEAR(grid.y[3], area.y + area.height, 0.5f);
        for (int column = 0; column < 2; ++column)
            EXPECT_EQ(grid.Piece(column, 1).x + grid.Piece(column, 1).width, grid.Piece(column + 1, 1).x);
    }
}

}  // namespace
}  // namespace engine
