/*
 * Maps points and rectangles between the game's screen and a window of another shape. The
 * constructor fixes one scale and offset, which the conversions both ways share, and each
 * conversion flips y.
 */
#include "engine/platform/Letterbox.h"

#include <algorithm>

namespace engine {

Letterbox::Letterbox(int screenWidth, int screenHeight, int windowWidth, int windowHeight)
    : screenWidth(std::max(screenWidth, 1)), screenHeight(std::max(screenHeight, 1)) {
    // The smaller ratio fits both ways: a 1080 x 1920 screen in a 1000 x 960 window gets min(0.93,
    // 0.5) = 0.5, a picture 540 wide and an offset of 230 at the sides.
    scale = std::min(static_cast<float>(windowWidth) / static_cast<float>(this->screenWidth),
                     static_cast<float>(windowHeight) / static_cast<float>(this->screenHeight));
    offset = {(static_cast<float>(windowWidth) - scale * static_cast<float>(this->screenWidth)) / 2,
              (static_cast<float>(windowHeight) - scale * static_cast<float>(this->screenHeight)) / 2};
}

// A window pixel stands for its centre, so the top row of the window is still on the screen.
std::optional<Vector2> Letterbox::ToScreen(Vector2 windowPixel) const {
    // A window without width or height gives scale 0, which the lines below would divide by.
    if (!(scale > 0)) return std::nullopt;
    const Vector2 screen{(windowPixel.x + 0.5f - offset.x) / scale,
                         static_cast<float>(screenHeight) - (windowPixel.y + 0.5f - offset.y) / scale};
    const ScreenRect whole{0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    if (!whole.Contains(screen)) return std::nullopt;
    return screen;
}

Vector2 Letterbox::ToWindow(Vector2 screenPixel) const {
    return {offset.x + screenPixel.x * scale,
            offset.y + (static_cast<float>(screenHeight) - screenPixel.y) * scale};
}

ScreenRect Letterbox::ToWindow(const ScreenRect& rect) const {
    // With y up, a rectangle's top edge is y + height.
    const Vector2 topLeft = ToWindow(Vector2{rect.x, rect.y + rect.height});
    return {topLeft.x, topLeft.y, rect.width * scale, rect.height * scale};
}

ScreenRect Letterbox::Picture() const {
    return ToWindow(ScreenRect{0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)});
}

}  // namespace engine
