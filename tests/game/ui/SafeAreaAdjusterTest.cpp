#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/SafeAreaAdjuster.h"

namespace {

// The panel, stretched over its anchors, covers exactly the safe area of the screen, notch or not.
TEST(SafeAreaAdjusterTest, ThePanelCoversTheSafeArea) {
    struct Case {
        int width;
        int height;
        engine::ScreenRect safeArea;
    };
    const Case cases[] = {
        {1080, 1920, {0, 0, 1080, 1920}},
        {1170, 2532, {0, 102, 1170, 2328}},   // a notch at the top, a home bar at the bottom
        {2532, 1170, {141, 63, 2250, 1107}},  // the same phone held sideways
    };
    for (const Case& c : cases) {
        engine::HeadlessPlatform platform;
        engine::Engine engine(platform);
        engine::Screen::SetSize(c.width, c.height);
        engine::Screen::SetSafeArea(c.safeArea);
        engine::GameObject& canvas = engine.scene().CreateObject("Canvas");
        engine::AddCanvas(canvas);
        engine::GameObject& panel = engine.scene().CreateObject("SafeAreaPanel", &canvas);
        auto& rect = panel.AddComponent<engine::RectTransform>();
        rect.SetAnchorMin({0.25f, 0.25f});
        rect.SetAnchorMax({0.75f, 0.75f});
        rect.SetOffsetMin({0, 0});  // the panel stretches over its anchors, as the scene makes it
        rect.SetOffsetMax({0, 0});
        panel.AddComponent<SafeAreaAdjuster>();
        engine.RunFrame();
        const engine::ScreenRect shown = rect.ScreenRectangle();
        EXPECT_NEAR(shown.x, c.safeArea.x, 0.01) << c.width << "x" << c.height;
        EXPECT_NEAR(shown.y, c.safeArea.y, 0.01) << c.width << "x" << c.height;
        EXPECT_NEAR(shown.width, c.safeArea.width, 0.01) << c.width << "x" << c.height;
        EXPECT_NEAR(shown.height, c.safeArea.height, 0.01) << c.width << "x" << c.height;
    }
}

// A turn of the phone moves the notch: the panel follows the new safe area from the frame that hears of it.
TEST(SafeAreaAdjusterTest, ThePanelFollowsTheSafeAreaAfterATurn) {
    engine::HeadlessPlatform platform;
    engine::Engine engine(platform);
    engine::Screen::SetSize(1170, 2532);
    engine::Screen::SetSafeArea({0, 102, 1170, 2328});
    engine::GameObject& canvas = engine.scene().CreateObject("Canvas");
    engine::AddCanvas(canvas);
    engine::GameObject& panel = engine.scene().CreateObject("SafeAreaPanel", &canvas);
    auto& rect = panel.AddComponent<engine::RectTransform>();
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    panel.AddComponent<SafeAreaAdjuster>();
    engine.RunFrame();
    const engine::ScreenRect sideways{141, 63, 2250, 1107};
    engine::Screen::SetSize(2532, 1170);
    engine::Screen::SetSafeArea(sideways);
    engine.RunFrame();
    const engine::ScreenRect shown = rect.ScreenRectangle();
    EXPECT_NEAR(shown.x, sideways.x, 0.01);
    EXPECT_NEAR(shown.y, sideways.y, 0.01);
    EXPECT_NEAR(shown.width, sideways.width, 0.01);
    EXPECT_NEAR(shown.height, sideways.height, 0.01);
}

}  // namespace
