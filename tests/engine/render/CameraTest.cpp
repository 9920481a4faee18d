/*
 * Cameras are checked for converting between screen pixels and world units and for which of them
 * counts as the main one, and Screen for its size and safe area. The camera reads the size held by
 * Screen, which is static state shared by the tests, so it has to be set before converting and
 * reset afterwards.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
protected:
    // Without this, a size set here would carry over to the Screen test below, which expects to
    // start at 1080 x 1920.
    ~CameraTest() override { Screen::Reset(); }

    Camera& AddCamera(const char* name) { return engine.scene().CreateObject(name).AddComponent<Camera>(); }

    // Declared before the engine that is built on it, so it is also destroyed after it.
    HeadlessPlatform platform;
    Engine engine{platform};
};

TEST_F(CameraTest, ScreenCornersAndCentreMapToTheEdgesOfTheView) {
    // 1000 x 2000 pixels under an orthographic size of 5: a 5 x 10 unit view, 200 pixels per unit.
    Screen::SetSize(1000, 2000);
    Camera& camera = AddCamera("Main Camera");
    camera.orthographicSize = 5;
    // Centred on (3, -1), the view runs in x from 3 - 2.5 = 0.5 to 5.5 and in y from -1 - 5 = -6
    // to 4.
    camera.transform().SetLocalPosition({3, -1, -10});

    struct Case {
        const char* where;
        Vector3 screen;
        Vector3 world;
    };
    for (const Case& point :
         {Case{"bottom left", {0, 0, 0}, {0.5f, -6, 0}}, Case{"bottom right", {1000, 0, 0}, {5.5f, -6, 0}},
          Case{"top left", {0, 2000, 0}, {0.5f, 4, 0}}, Case{"top right", {1000, 2000, 0}, {5.5f, 4, 0}},
          Case{"centre", {500, 1000, 0}, {3, -1, 0}}}) {
        SCOPED_TRACE(point.where);
        // The added z, here and in the way back below, shows that depth is ignored and comes out
        // as 0.
        const Vector3 world = camera.ScreenToWorldPoint(point.screen + Vector3{0, 0, 7});
        EXPECT_FLOAT_EQ(world.x, point.world.x);
        EXPECT_FLOAT_EQ(world.y, point.world.y);
        EXPECT_EQ(world.z, 0);
        const Vector3 screen = camera.WorldToScreenPoint(point.world + Vector3{0, 0, 3});
        EXPECT_NEAR(screen.x, point.screen.x, 1e-3f);
        EXPECT_NEAR(screen.y, point.screen.y, 1e-3f);
        EXPECT_EQ(screen.z, 0);
    }
}

TEST_F(CameraTest, MainIsTheFirstCameraThatIsActiveAndEnabled) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = AddCamera("first");
    Camera& second = AddCamera("second");
    Camera& third = AddCamera("third");
    EXPECT_EQ(Camera::main(), &first);

    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &third);
    // The order of creation decides, not the order of enabling, so the first camera takes over
    // again.
    first.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &first);

    Destroy(first.gameObject());
    // A destroyed object stops counting at once, before the next frame runs.
    EXPECT_EQ(Camera::main(), &third);
    engine.RunFrame();
    EXPECT_EQ(Camera::main(), &third);
    // This destroys the component alone; the second camera's object is still inactive, so no
    // camera is left.
    Destroy(third);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(Screen, ANewSizeMakesTheWholeScreenSafeAndIsAtLeastOnePixel) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::safeArea(), (ScreenRect{0, 0, 1080, 1920}));

    Screen::SetSafeArea({0, 60, 1080, 1800});
    EXPECT_EQ(Screen::safeArea(), (ScreenRect{0, 60, 1080, 1800}));
    // A new size discards the safe area set before it.
    Screen::SetSize(1920, 1080);
    EXPECT_EQ(Screen::safeArea(), (ScreenRect{0, 0, 1920, 1080}));

    // Zero and negative sizes are both raised to 1.
    Screen::SetSize(0, -4);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
    Screen::Reset();
    EXPECT_EQ(Screen::width(), 1080);
}

}  // namespace
}  // namespace engine
