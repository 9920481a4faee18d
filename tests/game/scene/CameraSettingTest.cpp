#include <gtest/gtest.h>

#include <algorithm>

#include "GameSceneTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// The field is 18 x 30 units inside its walls, the designer's view 32 units high; the field picture is 540 x
// 960 pixels at 32 a unit (16.875 x 30 units).
class CameraSettingTest : public game::testing::GameSceneTest {
protected:
    CameraSettingTest() {
        catalogue->scene.fieldHalfWidth = 9;
        catalogue->scene.fieldHalfHeight = 15;
        catalogue->scene.cameraOrthographicSize = 16;
    }

    static float ViewHeight() { return 2 * engine::Camera::main()->orthographicSize; }
    static float ViewWidth() {
        return ViewHeight() * static_cast<float>(engine::Screen::width()) /
               static_cast<float>(engine::Screen::height());
    }

    // The whole field is in view, and the background covers the whole view with one scale both ways, no
    // larger than covering needs.
    void ExpectFitted(const std::string& screen) {
        EXPECT_GE(ViewWidth(), 18 - 1e-4f) << screen;
        EXPECT_GE(ViewHeight(), 30) << screen;
        const engine::Transform& background = engine.scene().Find("Background")->transform();
        const engine::Vector2 picture =
            background.gameObject().GetComponent<engine::SpriteRenderer>()->sprite->size();
        const engine::Vector3 scale = background.localScale();
        EXPECT_FLOAT_EQ(scale.x, scale.y) << screen;
        EXPECT_FLOAT_EQ(scale.z, 1) << screen;
        EXPECT_GE(scale.x * picture.x, ViewWidth() - 1e-3f) << screen;
        EXPECT_GE(scale.y * picture.y, ViewHeight() - 1e-3f) << screen;
        EXPECT_FLOAT_EQ(std::min(scale.x * picture.x / ViewWidth(), scale.y * picture.y / ViewHeight()), 1)
            << screen;
    }
};

// On the field's own shape the view is the designer's, exactly: the same seeded runs as ever.
TEST_F(CameraSettingTest, TheDesignersViewStaysWhereTheFieldFitsInIt) {
    Start();
    EXPECT_EQ(engine::Camera::main()->orthographicSize, 16.0f);
    EXPECT_FLOAT_EQ(engine.scene().Find("Background")->transform().localScale().x, 32.0f / 30);
    ExpectFitted("1080x1920");
}

TEST_F(CameraSettingTest, ATallPhoneSeesTheWholeFieldFromTheStart) {
    engine::Screen::SetSize(1170, 2532);
    engine::Screen::SetSafeArea({0, 102, 1170, 2328});  // a notch and a home bar
    Start();
    EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, 9.0f * 2532 / 1170);
    ExpectFitted("1170x2532");
}

// Each change of the screen refits the view and the soil in the frame that hears of it.
TEST_F(CameraSettingTest, EveryScreenChangeRefitsTheViewAndTheBackground) {
    struct Case {
        int width;
        int height;
        float orthographicSize;
    };
    const Case cases[] = {
        {1170, 2532, 9.0f * 2532 / 1170},  // 19.5 : 9, the field's width decides
        {1080, 2400, 20},                  // 20 : 9
        {1440, 1080, 16},                  // 4 : 3 held sideways: the designer's view holds the field
        {2520, 1080, 16},                  // 21 : 9 held sideways
        {1536, 2048, 16},                  // 3 : 4, a tablet upright
        {1080, 1920, 16},                  // and back
    };
    Start();
    Frames(1);
    for (const Case& c : cases) {
        const std::string screen = std::to_string(c.width) + "x" + std::to_string(c.height);
        engine::Screen::SetSize(c.width, c.height);
        Frames(1);
        EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, c.orthographicSize) << screen;
        ExpectFitted(screen);
    }
}

}  // namespace
