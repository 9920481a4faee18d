#include <gtest/gtest.h>

#include "GameSceneTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"

namespace {

// The field picture (540 x 960 pixels at 32 a unit: 16.875 x 30 units) under a camera that shows 32 units of
// height fills that height, and as much width as the safe area's aspect gives it.
class CameraSettingTest : public game::testing::GameSceneTest {};

TEST_F(CameraSettingTest, TheBackgroundFillsTheViewForTheSafeArea) {
    struct Case {
        int width;
        int height;
        engine::ScreenRect safeArea;
        float scaleX;
    };
    const Case cases[] = {
        {1080, 1920, {0, 0, 1080, 1920}, 32.0f / 1920 * 1080 / 16.875f},    // 9 : 16, the picture's own shape
        {1170, 2532, {0, 102, 1170, 2328}, 32.0f / 2328 * 1170 / 16.875f},  // a notch and a home bar
        {1920, 1080, {0, 0, 1920, 1080}, 32.0f / 1080 * 1920 / 16.875f},    // held sideways
    };
    catalogue->scene.cameraOrthographicSize = 16;
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        engine::Screen::SetSafeArea(c.safeArea);
        Start();
        const engine::Vector3 scale = engine.scene().Find("Background")->transform().localScale();
        EXPECT_FLOAT_EQ(scale.x, c.scaleX) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(scale.y, 32.0f / 30) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(scale.z, 1) << c.width << "x" << c.height;
    }
}

}  // namespace
