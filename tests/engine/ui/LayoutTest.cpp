#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

void ExpectNear(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

// Lets a screen rectangle be compared with the same braced numbers as one in its parent.
void ExpectNear(ScreenRect actual, Rect expected) {
    ExpectNear(Rect{actual.x, actual.y, actual.width, actual.height}, expected);
}

// Reads what was really written to the object, so it can be compared with the position
// RectTransform works out.
Vector2 TransformPosition(const RectTransform& rect) {
    const Vector3 position = rect.gameObject().transform().localPosition();
    return {position.x, position.y};
}

class LayoutTest : public ::testing::Test, public UiScene {};

TEST_F(LayoutTest, AnchorsOffsetsAndPivotPlaceTheRectangleInItsParent) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, offsetMin, offsetMax;
        Rect rect;  // in the canvas, 1080 x 1920, pivot at its centre
        Vector2 anchoredPosition, sizeDelta, localPosition;
    };
    // In the first case the corners are (10, 20) and (1080 - 30, 1920 - 40), giving 1040 x 1860.
    // The size delta is offsetMax - offsetMin = (-40, -60), and the pivot lies at (530, 950),
    // which is (-10, -10) from the canvas centre. The second case tells the positions apart: the
    // anchored one is measured from the anchors, so it is (0, 0), the local one from the parent's
    // pivot, so it is (540, 960).
    const Case cases[] = {
        {"stretched with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {10, 20},
         {-30, -40},
         {10, 20, 1040, 1860},
         {-10, -10},
         {-40, -60},
         {-10, -10}},
        {"in the top right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-200, -100},
         {0, 0},
         {880, 1820, 200, 100},
         {0, 0},
         {200, 100},
         {540, 960}},
        {"centred, pivot at its bottom",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0},
         {-150, -50},
         {150, 250},
         {390, 910, 300, 300},
         {0, -50},
         {300, 300},
         {0, -50}},
        {"a bar across the top",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, -300},
         {0, 0},
         {0, 1620, 1080, 300},
         {0, 0},
         {0, 300},
         {0, 960}},
    };
    for (const Case& layout : cases) {
        SCOPED_TRACE(layout.name);
        RectTransform& rect = Place(layout.name, root, layout.anchorMin, layout.anchorMax);
        rect.SetPivot(layout.pivot);
        rect.SetOffsetMin(layout.offsetMin);
        rect.SetOffsetMax(layout.offsetMax);

        ExpectNear(rect.RectInParent(), layout.rect);
        ExpectNear(rect.ScreenRectangle(), layout.rect);  // one pixel per unit
        ExpectNear(rect.anchoredPosition(), layout.anchoredPosition);
        ExpectNear(rect.sizeDelta(), layout.sizeDelta);
        ExpectNear(rect.localPosition(), layout.localPosition);
        ExpectNear(TransformPosition(rect), layout.localPosition);
        // The offsets must come back as set, although pivot, anchored position and size delta are
        // all read from the same layout.
        ExpectNear(rect.offsetMin(), layout.offsetMin);
        ExpectNear(rect.offsetMax(), layout.offsetMax);
    }
}

TEST_F(LayoutTest, ANestedRectangleFollowsItsParentsPlaceScaleAndTheCanvasScale) {
    Screen::SetSize(540, 960);  // half the reference: half a pixel per unit
    RectTransform& panel = Place("Panel", root, {0, 0}, {1, 0.5f});
    panel.SetPivot(
        {0, 0});  // before the offsets: a new pivot keeps the anchored position, moving the rectangle
    panel.SetOffsetMin({100, 100});
    panel.SetOffsetMax({-100, -100});
    RectTransform& badge = Place("Badge", panel.gameObject(), {1, 1}, {1, 1});
    badge.SetPivot({1, 1});
    badge.SetOffsetMin({-80, -40});
    badge.SetOffsetMax({0, 0});

    // The anchors span 1080 x 960 units, and 100 comes off each side.
    ExpectNear(panel.RectInParent(), {100, 100, 880, 760});
    ExpectNear(badge.RectInParent(), {800, 720, 80, 40});
    // Parent places add up before the canvas scale applies: (100 + 800) * 0.5 = 450 and (100 +
    // 720) * 0.5 = 410.
    ExpectNear(badge.ScreenRectangle(), {450, 410, 40, 20});

    // The panel shrinks towards its pivot, the lower left corner, which therefore stays at (100,
    // 100).
    panel.gameObject().transform().SetLocalScale({0.5f, 0.5f, 1});
    ExpectNear(panel.RectInParent(), {100, 100, 440, 380});
    // Unchanged, because a rectangle in its parent is given in the parent's own unscaled units.
    ExpectNear(badge.RectInParent(), {800, 720, 80, 40});
    // Both scales now apply: x is (100 + 800 * 0.5) * 0.5 = 250, and the width is 80 * 0.5 * 0.5 =
    // 20.
    ExpectNear(badge.ScreenRectangle(), {250, 230, 20, 10});

    panel.SetOffsetMax({-180, -100});  // the parent narrows: the badge keeps to its right edge
    // The panel is now 1080 - 100 - 180 = 800 units wide inside, so the badge starts at 800 - 80 =
    // 720.
    ExpectNear(badge.RectInParent(), {720, 720, 80, 40});
    // The child's Transform has followed the parent's new size without a frame in between.
    ExpectNear(TransformPosition(badge), badge.localPosition());
}

TEST_F(LayoutTest, TheCanvasScaleMakesTheMatchedReferenceSideFillTheScreen) {
    struct Case {
        int width, height;
        Canvas::Match match;
        float scale;
        Vector2 size;  // the screen in reference units
    };
    const Case cases[] = {
        {1080, 1920, Canvas::Match::Width, 1, {1080, 1920}},
        {540, 960, Canvas::Match::Width, 0.5f, {1080, 1920}},
        {1080, 2400, Canvas::Match::Width, 1, {1080, 2400}},               // a taller phone: more room below
        {1080, 2400, Canvas::Match::Height, 1.25f, {864, 1920}},           // ... or narrower rows
        {1536, 2048, Canvas::Match::Width, 1536.0f / 1080, {1080, 1440}},  // a tablet
        {1080, 2400, Canvas::Match::Shorter, 1, {1080, 2400}},             // portrait: as Width
        {1920, 1080, Canvas::Match::Shorter, 1, {1920, 1080}},             // landscape: the height is 1080
        {960, 540, Canvas::Match::Shorter, 0.5f, {1920, 1080}},
        {1920, 1080, Canvas::Match::Width, 1920.0f / 1080, {1080, 607.5f}},  // ... not 1080 wide
    };
    RectTransform& full = Place("Full", root, {0, 0}, {1, 1});
    for (const Case& screen : cases) {
        SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
        Screen::SetSize(screen.width, screen.height);
        canvas.match = screen.match;
        EXPECT_NEAR(canvas.scaleFactor(), screen.scale, 1e-5);
        ExpectNear(canvas.size(), screen.size);
        ExpectNear(full.ScreenRectangle(),
                   {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)});
    }
}

TEST_F(LayoutTest, ANewScreenSizeMovesTheTransformsOfAnchoredObjectsInTheNextFrame) {
    RectTransform& bar = Place("Bar", root, {0, 1}, {1, 1}, {0, -300}, {0, 0});
    engine.RunFrame();
    // The middle of the bar is at 1920 - 150 = 1770, which is 810 above the canvas centre at 960.
    ExpectNear(TransformPosition(bar), {0, 810});

    Screen::SetSize(1080, 2400);
    engine.RunFrame();
    // On the taller screen the middle is at 2250 and the centre at 1200, so the bar moves although
    // its offsets stay the same.
    ExpectNear(TransformPosition(bar), {0, 1050});
    ExpectNear(bar.RectInParent(), {0, 2100, 1080, 300});
}

TEST_F(LayoutTest, TweensOfLocalPositionAndScaleMoveTheRectangle) {
    RectTransform& popup = Place("Popup", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, -100}, {200, 100});
    Tween::LocalMoveY(popup.gameObject(), -500, 0.5f, Ease::OutExpo);
    int completed = 0;
    Tween::Scale(popup.gameObject(), {2, 2, 1}, 0.5f).OnComplete([&] { ++completed; });
    engine.Run(30);

    EXPECT_EQ(completed, 1);
    // The tween writes the Transform, and the layout has to take that position over instead of
    // putting the old one back.
    ExpectNear(popup.localPosition(), {0, -500});
    ExpectNear(popup.anchoredPosition(), {0, -500});
    // The pivot is now at (540, 960 - 500) = (540, 460), and 400 x 200 doubled is 800 x 400 around
    // it, so the corner is at (140, 260).
    ExpectNear(popup.RectInParent(), {140, 260, 800, 400});
    ExpectNear(popup.ScreenRectangle(), {140, 260, 800, 400});

    popup.SetSizeDelta({200, 100});  // a later layout change keeps where the tween left it
    // The tweened scale holds as well: 200 x 100 doubles to 400 x 200 around the same pivot.
    ExpectNear(popup.RectInParent(), {340, 360, 400, 200});
    ExpectNear(TransformPosition(popup), {0, -500});
}

}  // namespace
}  // namespace engine
