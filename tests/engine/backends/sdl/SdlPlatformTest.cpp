#include "engine/backends/sdl/SdlPlatform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backends/sdl/SdlEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

struct ClickCount {
    int clicks = 0;
    void Note() { ++clicks; }
};

// A 540 x 960 window under SDL's dummy video driver, with a canvas on it (half a pixel a reference unit): a
// button at the left edge, one in the middle, and a scroll area at the top whose list is taller than it.
// Every input reaches the platform as an SDL event pushed onto SDL's queue.
class SdlPlatformTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    SdlPlatformTest() {
        auto opened = SdlPlatform::Open({.width = 540, .height = 960, .software = true, .paced = false});
        if (auto* problem = std::get_if<std::string>(&opened)) ADD_FAILURE() << *problem;
        platform = std::move(std::get<std::unique_ptr<SdlPlatform>>(opened));
        engine = std::make_unique<Engine>(*platform);
        Screen::SetSize(540, 960);
        GameObject& root = engine->scene().CreateObject("Canvas");
        AddCanvas(root);
        edge = &MakeButton(root, {0, 800, 200, 200}, edgeClicks);
        middle = &MakeButton(root, {440, 800, 200, 200}, middleClicks);
        RectTransform& viewport = Place(root, {0, 1400, 1080, 400});
        scroll = &viewport.gameObject().AddComponent<ScrollRect>();
        scroll->viewport = viewport.GetHandle<RectTransform>();
        RectTransform& list = Place(viewport.gameObject(), {0, -1600, 1080, 2000});
        list.gameObject().AddComponent<Image>();
        scroll->content = list.GetHandle<RectTransform>();
        listButton = &list.gameObject().AddComponent<Button>();
        listButton->onClick.Add({&listClicks, &ClickCount::Note});
        engine->RunFrame();
    }
    ~SdlPlatformTest() override {
        engine.reset();
        platform.reset();
    }

    RectTransform& Place(GameObject& parent, Rect area) {
        GameObject& object = engine->scene().CreateObject("Box", &parent);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetOffsetMin({area.x, area.y});
        rect.SetOffsetMax({area.x + area.width, area.y + area.height});
        return rect;
    }
    Button& MakeButton(GameObject& parent, Rect area, ClickCount& count) {
        GameObject& object = Place(parent, area).gameObject();
        object.AddComponent<Image>();
        auto& button = object.AddComponent<Button>();
        button.onClick.Add({&count, &ClickCount::Note});
        return button;
    }
    // The window pixel over a screen point, as the window is now.
    Vector2 WindowPixel(Vector2 screen) const { return platform->letterbox().ToWindow(screen); }
    Vector2 CentreOf(const Button& button) const {
        const ScreenRect area = button.GetComponent<RectTransform>()->ScreenRectangle();
        return {area.x + area.width / 2, area.y + area.height / 2};
    }
    void ClickWindow(Vector2 windowPixel) {
        sdl_events::PushMouseButton(windowPixel, true);
        sdl_events::PushMouseButton(windowPixel, false);
        engine->Run(2);
    }
    void PushWindowEvent(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = id;
        event.window.windowID = SDL_GetWindowID(platform->window());
        SDL_PushEvent(&event);
    }
    void PushFinger(Uint32 type, Vector2 windowPixel) {
        int width = 0, height = 0;
        SDL_GetWindowSize(platform->window(), &width, &height);
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = 7;
        event.tfinger.x = (windowPixel.x + 0.5f) / static_cast<float>(width);
        event.tfinger.y = (windowPixel.y + 0.5f) / static_cast<float>(height);
        SDL_PushEvent(&event);
    }
    void PushTouchMadeMouse(Uint32 type, Vector2 windowPixel) {
        SDL_Event event{};
        event.type = type;
        event.button.which = SDL_TOUCH_MOUSEID;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(windowPixel.x);
        event.button.y = static_cast<int>(windowPixel.y);
        SDL_PushEvent(&event);
    }

    std::unique_ptr<SdlPlatform> platform;
    std::unique_ptr<Engine> engine;
    ClickCount edgeClicks, middleClicks, listClicks;
    Button* edge = nullptr;
    Button* middle = nullptr;
    Button* listButton = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(SdlPlatformTest, AMouseClickAtAButtonsWindowPixelsClicksIt) {
    ClickWindow(WindowPixel(CentreOf(*middle)));
    ClickWindow(WindowPixel(CentreOf(*edge)));
    EXPECT_EQ(middleClicks.clicks, 1);
    EXPECT_EQ(edgeClicks.clicks, 1);
}

TEST_F(SdlPlatformTest, ALetterboxedWindowMapsClicksOntoTheScreenAndABarClickDoesNothing) {
    SDL_SetWindowSize(platform->window(), 800, 900);
    engine->RunFrame();
    ASSERT_GT(platform->letterbox().offset.x, 100);
    EXPECT_EQ(Screen::width(), 540);  // the screen stays as it opened
    ClickWindow(WindowPixel(CentreOf(*middle)));
    ClickWindow(WindowPixel(CentreOf(*edge)));
    ClickWindow({50, WindowPixel(CentreOf(*edge)).y});  // in the left bar, level with the edge button
    EXPECT_EQ(middleClicks.clicks, 1);
    EXPECT_EQ(edgeClicks.clicks, 1);
}

TEST_F(SdlPlatformTest, AFingerIsATouchAndTheMouseEventsMadeFromItAreIgnored) {
    const Vector2 at = WindowPixel(CentreOf(*middle));
    PushFinger(SDL_FINGERDOWN, at);
    PushTouchMadeMouse(SDL_MOUSEBUTTONDOWN, at);
    engine->RunFrame();
    EXPECT_EQ(Input::touchCount(), 1);
    PushFinger(SDL_FINGERUP, at);
    PushTouchMadeMouse(SDL_MOUSEBUTTONUP, at);
    engine->Run(2);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(middleClicks.clicks, 1);
}

TEST_F(SdlPlatformTest, APressThatMovesMoreThanTenPixelsScrollsAndClicksNothing) {
    const Vector2 start = WindowPixel({270, 800});  // on the list, in the scroll area
    const float before = scroll->position().y;
    sdl_events::PushMouseButton(start, true);
    engine->RunFrame();
    sdl_events::PushMouseMotion({start.x, start.y - 8});  // 8 pixels: still a press
    engine->RunFrame();
    EXPECT_EQ(scroll->position().y, before);
    sdl_events::PushMouseMotion({start.x, start.y - 40});  // up the window: the list follows
    engine->RunFrame();
    sdl_events::PushMouseButton({start.x, start.y - 40}, false);
    engine->Run(2);
    EXPECT_GT(scroll->position().y, before);
    EXPECT_EQ(listClicks.clicks, 0);

    ClickWindow(start);  // a press that stays is a click
    EXPECT_EQ(listClicks.clicks, 1);
}

TEST_F(SdlPlatformTest, TheWheelScrollsTheAreaUnderThePointer) {
    sdl_events::PushMouseMotion(WindowPixel({270, 800}));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    wheel.wheel.preciseY = -2;
    SDL_PushEvent(&wheel);
    const float before = scroll->position().y;
    engine->RunFrame();
    EXPECT_GT(scroll->position().y, before);  // turned towards the player: further down the list
}

TEST_F(SdlPlatformTest, FocusMinimiseRestoreAndCloseReachTheApplication) {
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    engine->RunFrame();
    EXPECT_FALSE(engine->isFocused());
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    engine->RunFrame();
    EXPECT_TRUE(engine->isPaused());
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    engine->RunFrame();
    EXPECT_FALSE(engine->isPaused());
    EXPECT_TRUE(engine->isFocused());
    EXPECT_FALSE(engine->IsQuitting());
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    engine->RunFrame();
    EXPECT_TRUE(engine->IsQuitting());
}

TEST_F(SdlPlatformTest, KeysPressTheEnginesKeys) {
    sdl_events::PushKey(Key::S, true);
    engine->RunFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::S));
    sdl_events::PushKey(Key::S, false);
    engine->RunFrame();
    EXPECT_TRUE(Input::GetKeyUp(Key::S));
    EXPECT_FALSE(Input::GetKey(Key::S));
}

}  // namespace
}  // namespace engine
