#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/ui/Interface.h"

namespace engine {
namespace {

// A viewport 1420 units tall and a list 2000 units tall hanging from its top, as a shop lays out its rows.
class ScrollRectTest : public ::testing::Test, public UiScene {
protected:
    ScrollRectTest() {
        scroll.content = list.GetHandle<RectTransform>();
        list.SetPivot({0.5f, 1});
        list.SetOffsetMin({0, -2000});
        list.SetOffsetMax({0, 0});
    }

    RectTransform& viewport = Place("Scroll", root, {0, 0}, {1, 1}, {0, 200}, {0, -300});
    ScrollRect& scroll = viewport.gameObject().AddComponent<ScrollRect>();
    RectTransform& list = Place("List", viewport.gameObject(), {0, 1}, {1, 1});
};

TEST_F(ScrollRectTest, TheNormalizedPositionRunsFromTheTopToTheBottomOfTheContent) {
    EXPECT_FLOAT_EQ(scroll.viewportHeight(), 1420);
    EXPECT_FLOAT_EQ(scroll.contentHeight(), 2000);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);

    struct Case {
        float set, read, positionY;
    };
    for (const Case& step : {Case{0, 0, 580}, Case{0.5f, 0.5f, 290}, Case{-1, 0, 580}, Case{2, 1, 0}}) {
        scroll.SetVerticalNormalizedPosition(step.set);
        EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), step.read) << step.set;
        EXPECT_NEAR(scroll.position().y, step.positionY, 1e-3) << step.set;
    }
}

TEST_F(ScrollRectTest, APositionSetIsKeptWhileTheContentGrowsAndShrinks) {
    scroll.SetPosition({0, 400});
    list.SetSizeDelta({0, 3000});  // more rows: the list grows downwards from its top
    EXPECT_EQ(scroll.position(), (Vector2{0, 400}));
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1 - 400.0f / 1580);
    engine.Run(3);
    list.SetSizeDelta({0, 1000});  // shorter than the viewport: nothing to scroll, the position stays
    EXPECT_EQ(scroll.position(), (Vector2{0, 400}));
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_EQ(scroll.position(), (Vector2{0, 400}));
}

TEST_F(ScrollRectTest, RowsScrolledOutOfTheViewportTakeNoTouches) {
    Image& row = Box("Row", list.gameObject(), {0, 1700, 1080, 180});  // the list's lowest row on the screen
    EXPECT_EQ(row.rectTransform()->ScreenRectangle(), (ScreenRect{0, 200 + 1700 - 580, 1080, 180}));
    const Vector2 onRow{540, 1400};
    EXPECT_EQ(Interface::GraphicsAt(onRow).size(), 1u);

    scroll.SetVerticalNormalizedPosition(0);  // the row moves up out of the viewport, over the panel above
    const Vector2 onMovedRow{540, 1400 + 580};
    EXPECT_TRUE(row.rectTransform()->ScreenRectangle().Contains(onMovedRow));
    EXPECT_TRUE(Interface::GraphicsAt(onMovedRow).empty());
    EXPECT_FALSE(Interface::IsOverElement(onMovedRow));
}

}  // namespace
}  // namespace engine
