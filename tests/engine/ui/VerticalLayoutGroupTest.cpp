/*
 * Checks where a vertical layout group puts rows of differing heights, by running a frame and then
 * reading each row's rectangle in its parent. The list is 1000 units high and positions count from
 * its lower edge, so a row touching the top ends at 1000.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// A list 1000 units wide across the top of the canvas holding rows of their own heights.
class VerticalLayoutGroupTest : public ::testing::Test, public UiScene {
protected:
    RectTransform& AddRow(float height) {
        // The row starts 300 wide at the centre of the list; the group is expected to replace both
        // its width and its place, and to keep its height.
        RectTransform& row = Place("Row", list.gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f});
        row.SetSizeDelta({300, height});
        return row;
    }

    // Order matters: the list needs the root from UiScene, and the group needs the list.
    RectTransform& list = Place("List", root, {0, 1}, {0, 1}, {0, -1000}, {1000, 0});
    VerticalLayoutGroup& group = list.gameObject().AddComponent<VerticalLayoutGroup>();
};

TEST_F(VerticalLayoutGroupTest, RowsHangFromTheTopEachAtItsOwnHeightAcrossTheWidth) {
    group.spacing = 10;
    group.paddingTop = 20;
    group.paddingLeft = 5;
    group.paddingRight = 15;
    RectTransform& first = AddRow(180);
    RectTransform& hidden = AddRow(500);
    RectTransform& second = AddRow(100);
    hidden.gameObject().SetActive(false);
    engine.RunFrame();

    const Rect firstRect = first.RectInParent();
    EXPECT_FLOAT_EQ(firstRect.x, 5);
    // The list's 1000 less the paddings of 5 and 15.
    EXPECT_FLOAT_EQ(firstRect.width, 980);
    EXPECT_FLOAT_EQ(firstRect.y + firstRect.height, 1000 - 20);
    EXPECT_FLOAT_EQ(firstRect.height, 180);
    const Rect secondRect = second.RectInParent();
    EXPECT_FLOAT_EQ(secondRect.y + secondRect.height, 1000 - 20 - 180 - 10)
        << "an inactive row takes no place";
    EXPECT_FLOAT_EQ(secondRect.height, 100);
}

TEST_F(VerticalLayoutGroupTest, ARowDestroyedInAFrameGivesItsPlaceAtTheEndOfThatFrame) {
    RectTransform& first = AddRow(180);
    RectTransform& second = AddRow(180);
    engine.RunFrame();
    Destroy(first.gameObject());
    // A single frame must both remove the row and move the second one up to the top.
    engine.RunFrame();
    const Rect rect = second.RectInParent();
    EXPECT_FLOAT_EQ(rect.y + rect.height, 1000);
}

}  // namespace
}  // namespace engine
